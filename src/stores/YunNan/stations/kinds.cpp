/*
 * Switches a dish's picture to one kind, keeping the kind in type and passing its number to
 * ShowKindIn with the pictures in order.
 */
#include "stores/YunNan/stations/kinds.h"

#include "gameplay/kit/kinds.h"

namespace yunnan {

void GuoQiaoMiXianTypesRoot::SetType(GuoQiaoMiXianType kind) {
    type = kind;
    kit::ShowKindIn(object(), int(kind), t1, t2);
}

void BoLuoFanTypesRoot::SetType(BoLuoFanType kind) {
    type = kind;
    kit::ShowKindIn(object(), int(kind), t1, t2, t3);
}

DEFINE_COMPONENT(GuoQiaoMiXianTypesRoot);
DEFINE_COMPONENT(BoLuoFanTypesRoot);

}  // namespace yunnan
