#include "framework/core/zuv_behaviour.h"

#include "framework/plugins/member_access.h"
#include "framework/plugins/object_registry.h"

namespace framework {

void ZuvBehaviour::OnDestroy() { ExtendReleaseList::DisposeReleaseList(*this); }

bool BelongsInObjectRegistor(const engine::Tracked& object) {
    const plugins::ClassInfo* cls = plugins::ClassOf(object);
    return cls && plugins::ReflectionExt::HasAttribute<plugins::ObjectRegistAttribute>(*cls) &&
           plugins::ObjectRegistor::CmdObjsResistor();
}

void ZuvRegistBehaviour::RegisterToObjectRegistor() {
    if (!BelongsInObjectRegistor(*this)) return;
    registerState_ = true;
    plugins::ObjectRegistor::CmdObjsResistor()->AddInstance(*this);
}

void ZuvRegistBehaviour::UnRegisterFromObjectRegistor() {
    if (!registerState_ || !BelongsInObjectRegistor(*this)) return;
    registerState_ = false;
    plugins::ObjectRegistor::CmdObjsResistor()->RemoveInstance(*this);
}

void ZuvRegistBehaviour::OnCreate() { RegisterToObjectRegistor(); }

void ZuvRegistBehaviour::OnDestroy() {
    UnRegisterFromObjectRegistor();
    ZuvBehaviour::OnDestroy();
}

DEFINE_COMPONENT(ZuvBehaviour);
DEFINE_COMPONENT(ZuvRegistBehaviour);

}  // namespace framework
