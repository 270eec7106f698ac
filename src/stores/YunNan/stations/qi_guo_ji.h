#pragma once
// Steam-pot chicken: a tap on the chicken puts it into the first empty steam
// pot, a tap on the mushrooms adds them to the first pot that holds chicken,
// and the pot steams under its lid. A tap on the done pot moves the chicken
// onto the first empty plate, where the goji berries may go on; a tap on the
// plate serves it to a customer who ordered it with or without them. Chicken
// left in its pot burns; a double tap throws it away.

#include "stores/YunNan/stations/items.h"
#include "stores/YunNan/stations/steam_lid.h"
#include "stores/YunNan/stations/topped_dish.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"

#include "engine/scene/enum_names.h"

namespace yunnan {
namespace GameEvent = gamecore::GameEvent;

class DoneQiGuoJi;

class MakeQiGuoJi : public kit::StationWithPlates<DoneQiGuoJi> {
    COMPONENT(MakeQiGuoJi, kit::StationWithPlates<DoneQiGuoJi>)

public:
    engine::Ref<engine::Object> srcJi, srcJun, srcP1;
    FIELDS(srcJi, srcJun, srcP1)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;
};

NAMED_ENUM(MakeQiGuoJiStep, int, Wait_Ji = 0, Wait_Jun = 1, Cooking = 2, Done = 3, Hu = 4)

// One steam pot: chicken, then mushrooms, then the steaming.
class MakeQiGuoJiItem : public kit::StepCooker {
    COMPONENT(MakeQiGuoJiItem, kit::StepCooker)

public:
    engine::Ref<engine::Object> skeletonAnim, chicken, mushrooms, cooked;
    engine::Ref<QiGuoJiGaiZi> gaiZi;
    engine::Ref<kit::JiQiScaleAnim> rootScaleAnim;
    FIELDS(skeletonAnim, chicken, mushrooms, cooked, gaiZi, rootScaleAnim)

    MakeQiGuoJiStep curStep() const;
    bool TryAddJi() { return curState == kit::CommonMakeState::Reset && CheckFill(); }
    bool TryAddJun() { return TryAdd("jun"); }
    void RestoreMake() override;

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
    void OnTaken(std::string_view ingredient) override;
};

class DoneQiGuoJi : public ToppedDishPlate {
    COMPONENT(DoneQiGuoJi, ToppedDishPlate)

public:
    engine::Ref<engine::Object> qiGuoJi;
    FIELDS(qiGuoJi)

    std::string GetSendFoodNotifyID() const override {
        return std::string(GameEvent::Request_Send_Qi_Guo_Ji);
    }
    bool AddJi(MakeQiGuoJi& make);

protected:
    const engine::Ref<engine::Object>& Food() const override { return qiGuoJi; }
};

class NeedQiGuoJi : public kit::PricedMarkedNeed<DoneQiGuoJi> {
    COMPONENT(NeedQiGuoJi, kit::PricedMarkedNeed<DoneQiGuoJi>)

public:
    engine::Ref<engine::Object> p1;
    FIELDS(p1)

    kit::OrderPlan Describe() const override {
        return {.sendEvent = std::string(GameEvent::Request_Send_Qi_Guo_Ji), .price = kQiGuoJiPrice};
    }

protected:
    std::vector<kit::MarkedOption> Marks() const override {
        return {{config.haveP1, &p1, kQiGuoJiP1Price.Now()}};
    }
};

KIT_TAP_SOURCE(SrcQiGuoJi);
KIT_TAP_SOURCE(SrcQiGuoJiJun);
KIT_TAP_SOURCE(SrcQiGuoJiP1);

}  // namespace yunnan
