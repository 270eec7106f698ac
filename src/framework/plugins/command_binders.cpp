/*
 * Resolves a provider, looks up the named command on it at the moment of execution and runs it.
 * Nothing is cached between runs, so a changed name or provider takes effect on the next one.
 */
#include "framework/plugins/command_binders.h"

#include "engine/scene/log.h"
#include "framework/plugins/object_registry.h"

namespace framework::plugins {

engine::Tracked* ZuvCammandBinder::CmdProvider() const {
    if (auto* pushed = _CmdProvider.get()) return pushed;
    auto* registry = ObjectRegistor::CmdObjsResistor();
    auto* provider = registry ? registry->GetInstance<ICammandProvider>(ModelType) : nullptr;
    // ICammandProvider is not itself Tracked, so this casts across to the object's other base; it
    // gives null for no provider or one that is not Tracked.
    return dynamic_cast<engine::Tracked*>(provider);
}

void ZuvCammandBinder::Execute() {
    engine::Tracked* provider = CmdProvider();
    if (!provider) return;
    // An unknown command is passed over silently here, while the bridge logs a warning.
    if (auto command = CammandsExt::GetCammand(*provider, cmdMemberName)) command();
}

void ZuvCommandBridge::Execute(std::string_view name) {
    engine::Tracked* provider = _commandProvider.get();
    if (!provider) return;
    if (auto command = CammandsExt::GetCammand(*provider, name)) {
        command();
    } else {
        engine::log::Warning("{} : Command doesn't exist!", name);
    }
}

DEFINE_COMPONENT(ZuvCammandBinder);
DEFINE_COMPONENT(ZuvClickEvtBinder);
DEFINE_COMPONENT(ZuvCommandBridge);

}  // namespace framework::plugins
