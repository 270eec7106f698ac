#pragma once
// Binders that a binding context serves: the context holds one model and one
// command provider, relays the model's messages to the binders listed in it
// and gives its command binders the provider's commands.

#include "framework/plugins/binding_info.h"
#include "framework/plugins/command.h"
#include "framework/plugins/label_writer.h"
#include "framework/plugins/model_binders.h"
#include "framework/plugins/observable.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace framework::plugins {

// What a binding context and its binders share: a model that can be read and
// given, and a handler of its messages.
class IBindingElement {
public:
    virtual ~IBindingElement() = default;
    virtual IObservableModel* Model() const = 0;
    virtual void SetModel(IObservableModel* value) = 0;
    virtual void OnBindingMessage(const ObservableMessage& message) = 0;
};

class BindingBase : public engine::Component, public IBindingElement {
    COMPONENT(BindingBase, engine::Component)

public:
    bool DebugMode = false;
    std::string BinderName;
    FIELDS(DebugMode, BinderName)
    bool IsApplicationQuit = false;

    IObservableModel* Model() const override { return _model.get(); }
    // The binder follows the model through its context, not by itself.
    void SetModel(IObservableModel* value) override;
    // The model's value; without a model a warning and none.
    Value GetValue(const std::string& memberName) const;
    Value GetValue(const std::string& memberName, const Value& argument) const;

    void OnBindingMessage(const ObservableMessage& message) override;
    virtual void OnModelChanged();
    void OnBindingRefresh() { OnModelChanged(); }
    // The binder's BindingInfo fields, in field order.
    const std::vector<BindingInfo*>& GetBindingInfos();
    void DebugInfo();

protected:
    void OnEnable() override { Trace("OnEnable"); }
    void OnDisable() override {
        if (!IsApplicationQuit) Trace("OnDisable");
    }
    virtual void BeforeModelChanged() {}
    virtual void Init() = 0;

private:
    void Trace(std::string_view step) const;
    bool Live() const { return _model.get() && enabled(); }

    ModelRef _model;
    std::vector<BindingInfo*> _infoCache;
    bool collected_ = false;
};

class CammandBinder : public BindingBase {
    COMPONENT(CammandBinder, BindingBase)

public:
    BindingInfo CmdBinding{"Cammand"};
    FIELDS(CmdBinding)

    const std::string& Cammand() const { return CmdBinding.MemberName; }
    // Adds a command to the handler; dropping the connection takes it out again.
    [[nodiscard]] engine::Connection AddHandler(const plugins::Cammand& command);
    virtual void Execute() { _CmdHandler(); }
    void OnBindingMessage(const ObservableMessage&) override {}

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override { _CmdHandler.Clear(); }
    void Init() override;

private:
    bool IsInit = false;
    engine::Signal<> _CmdHandler;
};

class ClieckEvtBinder : public CammandBinder, public engine::PointerClickHandler {
    COMPONENT(ClieckEvtBinder, CammandBinder)

public:
    void OnPointerClick(engine::PointerEvent&) override { Execute(); }
};

// A binder with no binding of its own, for code that reads the model itself.
class CustomBinder : public BindingBase {
    COMPONENT(CustomBinder, BindingBase)

protected:
    void Init() override {}
};

class TextBinder : public BindingBase {
    COMPONENT(TextBinder, BindingBase)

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

private:
    bool IsInit = false;
    LabelWriter writer_;
};

// One call of a template-made event: a method, without arguments, on the
// components of an object.
struct EventCall {
    engine::Ref<engine::Object> target;
    std::string method;
    STRUCT_FIELDS(EventCall, target, method)
};

// Fires its event when the member it follows changes: the calls set in the
// template, then the code listening to `fired`.
class KestrowEventBinder : public BindingBase {
    COMPONENT(KestrowEventBinder, BindingBase)

public:
    std::vector<EventCall> eventAction;
    BindingInfo EventBinding{"event"};
    FIELDS(eventAction, EventBinding)
    engine::Signal<> fired;

protected:
    void OnCreate() override { Init(); }
    void Init() override;

private:
    void Fire();
    bool IsInit = false;
    ChangeWatch _oldValue;
};

class BindingContext : public engine::Component, public IBindingElement {
    COMPONENT(BindingContext, engine::Component)

public:
    std::string ModelNamespace;
    std::string ModelFullName;
    std::string ModelType;
    std::string CmdFullName;
    std::string CmdTypeName;
    std::vector<engine::Ref<BindingBase>> BinderLst;
    FIELDS(ModelNamespace, ModelFullName, ModelType, CmdFullName, CmdTypeName, BinderLst)

    // Every model and provider class, sorted by short name, and their namespaces.
    static const std::vector<const ClassInfo*>& ModelTypes();
    static const std::vector<std::string>& NameSpaces();
    const ClassInfo* GetDataType() const;
    const ClassInfo* GetCmdType() const;
    const ClassInfo* DataType() const { return _dataType; }
    void SetDataType(const ClassInfo* type);
    const ClassInfo* CmdType() const { return _cmdType; }
    void SetCmdType(const ClassInfo* type);

    IObservableModel* Model() const override { return _BindingModel.get(); }
    void SetModel(IObservableModel* value) override;
    // The context hears its model through RelayBindingUpdate.
    void OnBindingMessage(const ObservableMessage&) override {}
    engine::Tracked* CmdProvider() const { return _CmdProvider.get(); }
    void SetCmdProvider(ICammandProvider* value);
    const std::vector<engine::Ref<CammandBinder>>& CmdBinderLst() const { return cmdBinders_; }

    void RelayBindingUpdate(const ObservableMessage& message);

protected:
    void OnCreate() override;
    void OnDestroy() override { relay_.Disconnect(); }

private:
    const ClassInfo* _dataType = nullptr;
    const ClassInfo* _cmdType = nullptr;
    ModelRef _BindingModel;
    engine::Ref<engine::Tracked> _CmdProvider;
    std::vector<engine::Ref<CammandBinder>> cmdBinders_;
    engine::Connection relay_;
    std::vector<engine::Connection> commands_;  // the provider's commands in the command binders
};

}  // namespace framework::plugins
