#pragma once
// Steamed cakes: one tap slides the steamer's lid shut over raw cakes, the
// machine steams, and when the lid slides open a cake stands in every empty
// place. Cakes never burn.

#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/tap_item.h"

#include "actions/node.h"

#include <glm/vec2.hpp>

namespace mixian {

// The steamer itself: its tap area, the lid and the raw cakes seen while it steams.
class BaBaMachine : public kit::TapItem {
    COMPONENT(BaBaMachine, kit::TapItem)

public:
    static constexpr glm::vec2 kLidOpen{60, 40};

    engine::Ref<engine::Object> gaiZi;
    engine::Ref<engine::Object> shengBaBaRoot;
    std::vector<engine::Ref<engine::Object>> shengBaBaList;
    FIELDS(gaiZi, shengBaBaRoot, shengBaBaList)

    glm::vec2 gaiZiTargetPos{0};

    void StartMake(float animTime);
    void MakeDone(float animTime);
    void ResetState();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void MoveLid(glm::vec2 to, float seconds);
    std::unique_ptr<actions::CCNode> actionNode;
};

class MakeBaBa : public kit::BatchStation {
    COMPONENT(MakeBaBa, kit::BatchStation)

public:
    engine::Ref<BaBaMachine> machine;
    engine::Ref<engine::Object> smokeMake;
    FIELDS(machine, smokeMake)

    kit::BatchPlan Describe() const override;
    void Reset() override;

protected:
    void OnStart() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
};

class DoneBaBa : public kit::BatchFood {
    COMPONENT(DoneBaBa, kit::BatchFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedBaBa : public kit::PricedNeed {
    COMPONENT(NeedBaBa, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace mixian
