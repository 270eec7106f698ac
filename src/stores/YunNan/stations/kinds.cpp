#include "stores/YunNan/stations/kinds.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace yunnan {

void ShowKind(engine::Object& root, const std::vector<engine::Ref<engine::Object>>& pictures, int kind) {
    for (size_t i = 0; i < pictures.size(); ++i) SetShown(pictures[i], int(i) + 1 == kind);
    root.SetActive(kind != 0);
}

void GuoQiaoMiXianTypesRoot::SetType(GuoQiaoMiXianType kind) {
    type = kind;
    ShowKind(object(), {t1, t2}, int(kind));
}

void BoLuoFanTypesRoot::SetType(BoLuoFanType kind) {
    type = kind;
    ShowKind(object(), {t1, t2, t3}, int(kind));
}

DEFINE_COMPONENT(GuoQiaoMiXianTypesRoot);
DEFINE_COMPONENT(BoLuoFanTypesRoot);

}  // namespace yunnan
