#pragma once
// Skewers: a tap on the skewers lays them on the first idle grill place; a
// tap on the done skewers moves them onto the first empty plate, where a
// wisp of heat may rise. A tap on the plate serves it; skewers left on the
// grill burn. The grill rack's grade opens the places and their plates, and
// lifts the boards that cover them.

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"

namespace xinjiang {

class DoneKaoChuan;

class MakeKaoChuan : public kit::StationWithPlates<DoneKaoChuan> {
    COMPONENT(MakeKaoChuan, kit::StationWithPlates<DoneKaoChuan>)

public:
    std::vector<engine::Ref<engine::Object>> boardItemsRoot;
    engine::Ref<engine::Object> srcKaoChuan;  // the lesson points at it
    FIELDS(boardItemsRoot, srcKaoChuan)

    kit::StationPlan Describe() const override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

class MakeKaoChuanItem : public kit::PosedCooker {
    COMPONENT(MakeKaoChuanItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
};

// The heat rising from fresh skewers. While one lives it answers that it
// does, hidden or not, so no second plate shows another.
class KaoChuanHouQiAnim : public gamecore::GameEventBehaviour {
    COMPONENT(KaoChuanHouQiAnim, gamecore::GameEventBehaviour)

protected:
    void OnCreate() override;
};

class DoneKaoChuan : public kit::FoodPlate {
    COMPONENT(DoneKaoChuan, kit::FoodPlate)

public:
    engine::Ref<engine::Object> kaoChuan;
    engine::Ref<framework::ExternalPrefab> houQiAnim;
    FIELDS(kaoChuan, houQiAnim)

    std::string GetSendFoodNotifyID() const override;
    bool AddKaoChuan();
    void Reset() override;

protected:
    const engine::Ref<engine::Object>& Food() const override { return kaoChuan; }
};

class NeedKaoChuan : public kit::PricedNeed {
    COMPONENT(NeedKaoChuan, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

KIT_TAP_SOURCE(SrcKaoChuan);

}  // namespace xinjiang
