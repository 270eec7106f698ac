#include "framework/core/zuv_object.h"

#include "framework/core/zuv_behaviour.h"
#include "framework/plugins/object_registry.h"

namespace framework {

void ZuvRegistObject::Register() {
    if (BelongsInObjectRegistor(*this)) plugins::ObjectRegistor::CmdObjsResistor()->AddInstance(*this);
}

}  // namespace framework
