#pragma once
// Pictures that show one kind of a dish at a time: the soup in a bowl of
// noodles, the rice in a pineapple. The root shows only while a kind does.

#include "stores/YunNan/stations/yun_nan_config.h"

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace yunnan {

class GuoQiaoMiXianTypesRoot : public engine::Component {
    COMPONENT(GuoQiaoMiXianTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> t1, t2;
    GuoQiaoMiXianType type = GuoQiaoMiXianType::None;
    FIELDS(t1, t2)

    void SetType(GuoQiaoMiXianType kind);
};

class BoLuoFanTypesRoot : public engine::Component {
    COMPONENT(BoLuoFanTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> t1, t2, t3;
    BoLuoFanType type = BoLuoFanType::None;
    FIELDS(t1, t2, t3)

    void SetType(BoLuoFanType kind);
};

}  // namespace yunnan
