#pragma once
// Grilled tofu: a tap on the tofu puts a piece on the first free grill; done,
// it waits for a tap that moves it to the first empty plate, and burns if it
// waits too long. A tap on the sauce pours it straight onto the first plate
// holding tofu without sauce, and a plate with both is served by a tap. The
// grades of the grill and plate items open the grills and plates, the middle
// one alone at first; the tofu and the sauce set the look and the price.

#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_plate.h"

#include "engine/render/sprite.h"

namespace malatang {

class DoneKaoDouFu;

class MakeKaoDouFu : public kit::StationWithPlates<DoneKaoDouFu> {
    COMPONENT(MakeKaoDouFu, kit::StationWithPlates<DoneKaoDouFu>)

public:
    engine::Ref<engine::Object> srcDouFu, srcJiang;
    FIELDS(srcDouFu, srcJiang)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;
};

class MakeKaoDouFuItem : public kit::PosedCooker {
    COMPONENT(MakeKaoDouFuItem, kit::PosedCooker)

public:
    engine::Ref<engine::Object> smokeStandby;
    FIELDS(smokeStandby)

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    void OnStart() override;
    kit::CookPoses NamePoses() const override;
    engine::Routine Making() override;
    void OnKaoHu() override;
    void OnRevived() override;
};

class DoneKaoDouFu : public kit::ToppedPlate {
    COMPONENT(DoneKaoDouFu, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> douFu, jiang, smokeDone;
    FIELDS(douFu, jiang, smokeDone)

    std::string GetSendFoodNotifyID() const override;
    bool IsCanSend() const { return Holds(douFu) && Holds(jiang); }
    bool IsWhole() const override { return IsCanSend(); }
    bool AddDouFu();
    bool AddJiang();

protected:
    const engine::Ref<engine::Object>& Base() const override { return douFu; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override { return {jiang, smokeDone}; }
};

// A sauce picture: one of nine, by the grades of the sauce (row) and the tofu (column).
class KaoDouFuJiangImage : public engine::Component {
    COMPONENT(KaoDouFuJiangImage, engine::Component)

public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    FIELDS(sprites)

protected:
    void OnCreate() override;
};

class NeedKaoDouFu : public kit::PricedNeed {
    COMPONENT(NeedKaoDouFu, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
    int GetFoodPrice() const override;
};

KIT_TAP_SOURCE(SrcKaoDouFu);
KIT_TAP_SOURCE(SrcKaoDouFuJiang);

}  // namespace malatang
