#pragma once
// Tea in two kinds: a tap on a kind's source starts it brewing in the first
// free pot; a tap on done tea pours it into the first empty cup, and a tap
// on a cup serves it to a customer who ordered that kind. There are as many
// cups as pots; tea left in a pot burns.

#include "stores/LvDouGao/stations/lv_dou_gao_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"

namespace lvdougao {
namespace GameEvent = gamecore::GameEvent;

class DoneZhuCha;

class MakeZhuCha : public kit::StationWithPlates<DoneZhuCha> {
    COMPONENT(MakeZhuCha, kit::StationWithPlates<DoneZhuCha>)

public:
    engine::Ref<engine::Object> srcT1, srcT2;
    FIELDS(srcT1, srcT2)

    kit::StationPlan Describe() const override;
    // A pot's tea of `kind` into the first cup that takes it; false when none did.
    bool OnRequestOut(ZhuChaType kind);

protected:
    void OnStart() override;
};

// One pot, posed by the kind it brews.
class MakeZhuChaItem : public kit::PosedCooker {
    COMPONENT(MakeZhuChaItem, kit::PosedCooker)

public:
    engine::Ref<kit::JiQiScaleAnim> rootScaleAnim;
    FIELDS(rootScaleAnim)

    kit::Recipe Describe() const override;
    ZhuChaType curType() const { return ZhuChaType(kind); }

protected:
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override { return {}; }
    engine::Routine Making() override;
    void OnTapDone() override;
};

// A kind of tea shown by its picture, in a cup and in the bubble.
class ZhuChaTypesRoot : public engine::Component {
    COMPONENT(ZhuChaTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> t1, t2;
    FIELDS(t1, t2)

    ZhuChaType type = ZhuChaType::None;

    void SetType(ZhuChaType aType);
};

class DoneZhuCha : public kit::HeldPlate, public ZhuChaInterFace {
    COMPONENT(DoneZhuCha, kit::HeldPlate)

public:
    engine::Ref<engine::Object> tapImage;  // catches touches only while the cup holds tea
    engine::Ref<ZhuChaTypesRoot> cha;
    FIELDS(tapImage, cha)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_ZhuCha); }
    ZhuChaConfig GetConfig() const override { return {cha ? cha->type : ZhuChaType::None}; }
    bool HasFood() const override { return cha && cha->type != ZhuChaType::None; }

    bool AddCha(MakeZhuCha& make, ZhuChaType type);
    void Reset() override;

protected:
    void OnStart() override;
};

class NeedZhuCha : public kit::PricedOptionsNeed<DoneZhuCha> {
    COMPONENT(NeedZhuCha, kit::PricedOptionsNeed<DoneZhuCha>)

public:
    engine::Ref<ZhuChaTypesRoot> cha;
    FIELDS(cha)

    kit::OrderPlan Describe() const override;

protected:
    void ShowOptions() override;
};

// The two teas' sources; the second opens with its flag.
KIT_KIND_SOURCE(SrcZhuChaT1, GameEvent::Tap_Src_ZhuCha, ZhuChaType::T1, gamecore::FoodType::ZhuCha, "");
KIT_KIND_SOURCE(SrcZhuChaT2, GameEvent::Tap_Src_ZhuCha, ZhuChaType::T2, gamecore::FoodType::ZhuCha,
                "zhuChaT2IsOpen");

}  // namespace lvdougao
