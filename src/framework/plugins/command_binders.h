#pragma once
// Binders that run a provider's commands: a click binder runs the command
// named in its template, a bridge runs one named at run time.

#include "framework/plugins/command.h"
#include "framework/plugins/model_binders.h"

#include "engine/input/pointer_event.h"

namespace framework::plugins {

// A provider handle that reads as none once the provider is gone.
class ProviderRef {
public:
    ProviderRef() = default;
    explicit ProviderRef(ICammandProvider* provider) : tracked_(dynamic_cast<engine::Tracked*>(provider)) {}
    engine::Tracked* get() const { return tracked_.get(); }

private:
    engine::Ref<engine::Tracked> tracked_;
};

class ZuvCammandBinder : public ZuvBindingContext, public IZuvCmdBinding {
    COMPONENT(ZuvCammandBinder, ZuvBindingContext)

public:
    std::string cmdMemberName;  // the command's name
    FIELDS(cmdMemberName)

    std::string_view BindingBaseType() const override { return "ICammandProvider"; }
    const std::string& Cammand() const { return cmdMemberName; }
    void SetCammand(std::string name) { cmdMemberName = std::move(name); }

    // The pushed provider, else the registry's provider for ModelType.
    engine::Tracked* CmdProvider() const override;
    void SetCmdProvider(ICammandProvider* provider) { _CmdProvider = ProviderRef(provider); }
    // Runs the command when the provider has it; does nothing otherwise.
    virtual void Execute();

private:
    ProviderRef _CmdProvider;
};

class ZuvClickEvtBinder : public ZuvCammandBinder, public engine::PointerClickHandler {
    COMPONENT(ZuvClickEvtBinder, ZuvCammandBinder)

public:
    void OnPointerClick(engine::PointerEvent&) override { Execute(); }
};

class ZuvCommandBridge : public engine::Component {
    COMPONENT(ZuvCommandBridge, engine::Component)

public:
    void SetCommandProvider(ICammandProvider* provider) { _commandProvider = ProviderRef(provider); }
    // Runs the provider's command of that name; warns when it has none.
    void Execute(std::string_view name);

private:
    ProviderRef _commandProvider;
};

}  // namespace framework::plugins
