#pragma once
// Stir-fried beef rice noodles. A tap on the noodles starts the empty wok;
// a tap on the done wok tips the noodles onto every empty plate at once, and
// the wok is free again. Noodles left in the wok burn. The wok's grade sets
// its plates and its time, and the noodles' grade how they look and pay.

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"

namespace changfen {

class DoneNiuHe;

class MakeNiuHe : public kit::StationWithPlates<DoneNiuHe> {
    COMPONENT(MakeNiuHe, kit::StationWithPlates<DoneNiuHe>)

public:
    engine::Ref<engine::Object> srcNiuHe;  // the lessons point at it
    FIELDS(srcNiuHe)

    kit::StationPlan Describe() const override;
    // The wok's noodles onto every empty plate; false when none was empty.
    bool OnRequestOut();

protected:
    void OnStart() override;
};

class MakeNiuHeItem : public kit::PosedCooker {
    COMPONENT(MakeNiuHeItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    void OnStart() override;
    kit::CookPoses NamePoses() const override;
};

class DoneNiuHe : public kit::FoodPlate {
    COMPONENT(DoneNiuHe, kit::FoodPlate)

public:
    engine::Ref<engine::Object> niuHe;
    FIELDS(niuHe)

    std::string GetSendFoodNotifyID() const override;
    bool AddNiuHe() { return LandFood(); }

protected:
    const engine::Ref<engine::Object>& Food() const override { return niuHe; }
};

class NeedNiuHe : public kit::PricedNeed {
    COMPONENT(NeedNiuHe, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

KIT_TAP_SOURCE(SrcNiuHe);

}  // namespace changfen
