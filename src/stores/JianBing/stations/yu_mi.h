/*
 * Fits corn into the shared kitchen kit. The station lists its pots, each pot boils as a routine
 * and puts the corn in, and the corn is offered through the same event that the order names as its
 * own. The source, the food and the order share no pointers here, only event names.
 */
#pragma once
// Corn: boiled in a pot, lifted out when done and served from the pot with a
// tap. The pot's look follows the grade of the corn.

#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/cooker_food.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

namespace jianbing {
namespace GameEvent = gamecore::GameEvent;

class MakeYuMi : public kit::Station {
    COMPONENT(MakeYuMi, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> yuMiRoots;
    engine::Ref<engine::Object> srcYuMi;
    FIELDS(yuMiRoots, srcYuMi)

    kit::StationPlan Describe() const override;

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return yuMiRoots; }
};

class MakeYuMiItem : public kit::Cooker {
    COMPONENT(MakeYuMiItem, kit::Cooker)

public:
    engine::Ref<engine::Object> guoStatic;
    engine::Ref<engine::Object> guoAnimation;
    std::shared_ptr<const engine::Template> yuMiTemplate;
    FIELDS(guoStatic, guoAnimation, yuMiTemplate)

    kit::Recipe Describe() const override {
        return {.cookSeconds = kBoilSeconds, .sounds = kit::kBoilSounds, .doneHook = "OnYuMiDone"};
    }
    // Both ways of cooking hide the still pot, so the shared reset alone is not enough: this one
    // shows it again and resets the boiling clips.
    void RestoreMake() override;

protected:
    engine::Routine Making() override;
    // The state is Done before the lift has run, so Done alone does not mean that the corn is in
    // the pot.
    engine::Routine DoMakeInstant() override;
};

class DoneYuMi : public kit::CookerFood {
    COMPONENT(DoneYuMi, kit::CookerFood)

public:
    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_YuMi); }
};

class NeedYuMi : public kit::PricedNeed {
    COMPONENT(NeedYuMi, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

KIT_TAP_SOURCE(SrcYuMi);

}  // namespace jianbing
