#pragma once
// View-side binders on template objects. A model binder follows named members
// of a model, pushed by code or found in the model registry under ModelType,
// and shows them; a command binder runs a named command of its provider.

#include "framework/plugins/binding_info.h"
#include "framework/plugins/label_writer.h"
#include "framework/plugins/observable.h"

#include "engine/scene/component.h"

namespace framework::plugins {

// Names the model or provider class that a binder is meant for.
class ZuvBindingContext : public engine::Component {
    COMPONENT(ZuvBindingContext, engine::Component)

public:
    std::string ModelNamespace;
    std::string ModelFullName;  // matched against a pushed model's class and its bases
    std::string ModelType;      // the registry key: the class's short name
    FIELDS(ModelNamespace, ModelFullName, ModelType)

    // The interface the named class must implement.
    virtual std::string_view BindingBaseType() const { return "IObservableModel"; }
};

// A model handle that reads as none once the model is gone.
class ModelRef {
public:
    ModelRef() = default;
    explicit ModelRef(IObservableModel* model);
    IObservableModel* get() const { return tracked_ ? model_ : nullptr; }
    bool operator==(const ModelRef& other) const { return get() == other.get(); }

private:
    engine::Ref<engine::Tracked> tracked_;
    IObservableModel* model_ = nullptr;
};

// What a model binder offers to the code that serves it: its model and its
// handler of the model's messages.
class IZuvBindingElement {
public:
    virtual ~IZuvBindingElement() = default;
    virtual IObservableModel* Model() const = 0;
    virtual void OnBindingMessage(const ObservableMessage& message) = 0;
};

// What a command binder offers: the provider whose command it runs.
class IZuvCmdBinding {
public:
    virtual ~IZuvCmdBinding() = default;
    virtual engine::Tracked* CmdProvider() const = 0;
};

class ZuvModelBinder : public ZuvBindingContext, public IZuvBindingElement {
    COMPONENT(ZuvModelBinder, ZuvBindingContext)

public:
    std::string BinderName;
    bool DebugMode = false;
    FIELDS(BinderName, DebugMode)
    bool IsApplicationQuit = false;

    // The pushed model, else the registry's model for ModelType; may be none.
    IObservableModel* Model() const override;
    void SetModel(IObservableModel* value);
    // Subscribes to the current model, once.
    void InitModel();
    Value GetValue(const std::string& memberName) const;
    Value GetValue(const std::string& memberName, const Value& argument) const;

    void OnBindingMessage(const ObservableMessage& message) override;
    virtual void OnModelChanged();
    void OnBindingRefresh() { OnModelChanged(); }
    const std::vector<BindingInfo*>& GetBindingInfos();

protected:
    void OnCreate() override { InitModel(); }
    void OnStart() override;
    void OnDestroy() override { subscription_.Disconnect(); }

    virtual void BeforeModelChanged() {}
    virtual void Init() = 0;
    virtual void RegisterBindingInfos() = 0;
    // Builds the binding list from the given bindings, in order.
    void SetBindingInfos(std::vector<BindingInfo*> bindings) { _infoCache = std::move(bindings); }

private:
    void Subscribe(IObservableModel& model);

    ModelRef _model;
    std::vector<BindingInfo*> _infoCache;
    engine::Connection subscription_;
};

// Shows a model member in a label: its text, its colour and its font.
class ZuvTextBinder : public ZuvModelBinder {
    COMPONENT(ZuvTextBinder, ZuvModelBinder)

public:
    BindingInfo LabelBinding{"Label"};
    BindingInfo ColorBinding{"Color"};
    BindingInfo FontBinding{"Font", BindingFilter::Properties};
    std::string FormatString;
    FIELDS(LabelBinding, ColorBinding, FontBinding, FormatString)

    engine::Graphic* Label() const { return writer_.label(); }

protected:
    void OnCreate() override { Init(); }
    void Init() override;
    void RegisterBindingInfos() override { SetBindingInfos({&LabelBinding, &ColorBinding, &FontBinding}); }

private:
    bool IsInit = false;
    LabelWriter writer_;
};

// Asks its object's components to "PlayAnim" when the member it follows
// changes; the first value after each enabling is only remembered.
class ZuvKestrowEventBinder : public ZuvModelBinder {
    COMPONENT(ZuvKestrowEventBinder, ZuvModelBinder)

public:
    BindingInfo EventBinding{"event"};
    FIELDS(EventBinding)

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override { Init(); }
    void OnDisable() override { IsInit = false; }
    void Init() override;
    void RegisterBindingInfos() override { SetBindingInfos({&EventBinding}); }

private:
    bool IsInit = false;
    ChangeWatch _oldValue;
};

}  // namespace framework::plugins
