#pragma once
// Grilled fish: a tap on the fish puts one on the first free grill, where it
// grills and then waits, done, until a tap moves it onto the first empty
// plate; from the day the herbs are offered a tap on them tops the first
// plain fish on a plate. A tap on the plate serves it to a customer who
// ordered the fish with or without the herbs as it is. Fish left on the
// grill burns; a double tap throws it away, and one on a plate throws the
// plate's fish away.

#include "stores/YunNan/stations/items.h"
#include "stores/YunNan/stations/topped_dish.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"

namespace yunnan {
namespace GameEvent = gamecore::GameEvent;

class DoneKaoYu;

class MakeKaoYu : public kit::StationWithPlates<DoneKaoYu> {
    COMPONENT(MakeKaoYu, kit::StationWithPlates<DoneKaoYu>)

public:
    // The one plate of the first grade stands where the grill's fish is
    // easiest to reach from the counter's edge.
    static constexpr glm::vec3 kGradeOnePlateAt{-494.6f, -56, 0};

    engine::Ref<engine::Object> srcYu, srcP1, luParticle;
    FIELDS(srcYu, srcP1, luParticle)

    kit::StationPlan Describe() const override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

// One grill: the fish grills for the grill's time, then waits done for a
// plate until it burns.
class MakeKaoYuItem : public kit::StepCooker {
    COMPONENT(MakeKaoYuItem, kit::StepCooker)

public:
    engine::Ref<engine::Object> skeletonAnim, rawFish, grilledFish, smokeStart;
    engine::Ref<kit::JiQiScaleAnim> rootScaleAnim;
    FIELDS(skeletonAnim, rawFish, grilledFish, smokeStart, rootScaleAnim)

    // The puff of the fish meeting the grill goes with the fish.
    void RestoreMake() override;

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
};

class DoneKaoYu : public ToppedDishPlate {
    COMPONENT(DoneKaoYu, ToppedDishPlate)

public:
    engine::Ref<engine::Object> kaoYu;
    FIELDS(kaoYu)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_Kao_Yu); }
    bool AddKaoYu() { return LandDish(); }

protected:
    const engine::Ref<engine::Object>& Food() const override { return kaoYu; }
};

class NeedKaoYu : public kit::PricedMarkedNeed<DoneKaoYu> {
    COMPONENT(NeedKaoYu, kit::PricedMarkedNeed<DoneKaoYu>)

public:
    engine::Ref<engine::Object> p1;
    FIELDS(p1)

    kit::OrderPlan Describe() const override {
        return {.sendEvent = std::string(GameEvent::Request_Send_Kao_Yu), .price = kKaoYuPrice};
    }

protected:
    std::vector<kit::MarkedOption> Marks() const override {
        return {{config.haveP1, &p1, kKaoYuP1Price.Now()}};
    }
};

KIT_TAP_SOURCE(SrcKaoYu);
KIT_TAP_SOURCE(SrcKaoYuP1);

}  // namespace yunnan
