/*
 * Gates ingredient sources twice: once at start, when CheckIsUnlock decides whether the object is
 * active, and again at each press, when CanCook and isCanTap decide whether OnTap runs.
 * SrcTapEvent and SrcKindTap turn that OnTap into an event for its handlers, while the free
 * functions answer from GameLogic's current level or game and give false when there is none.
 */
#include "gameplay/kit/src_base.h"

#include "gamecore/level/store_level.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace kit {

void SrcBase::OnStart() {
    object().SetActive(CheckIsUnlock());
    if (!hintEvent.empty()) AnswerWith(*this, hintEvent, &SrcBase::OnHintTap);
}

bool SrcBase::OnHintTap() {
    // While the prop serves by itself it taps the dishes over and over; the source stays still.
    if (hintTapAnim && !gameplay::GameLogic::Is(&gameplay::GameLogic::isAutoSend)) hintTapAnim->Play(1);
    return true;
}

void SrcBase::OnPointerDown(engine::PointerEvent&) {
    if (!CanCook() || !isCanTap) return;
    if (playTapAudio) PlayOnce(kTapSound);
    OnTap();
}

bool IsDishOpen(int foodType) {
    const gamecore::GameLevel* level = gameplay::GameLogic::CurrentLevel();
    if (!level) return false;
    auto& open = level->openFoodTypes;
    return std::find(open.begin(), open.end(), gamecore::FoodType(foodType)) != open.end();
}

bool CanCook() {
    auto* game = gameplay::GameLogic::current();
    return game && game->isCanCooking();
}

bool IsFlagOn(std::string_view flag) {
    // The cast gives null both for no level and for a level that is not a StoreLevel, so either
    // reads as flag off.
    auto* level = dynamic_cast<const gamecore::StoreLevel*>(gameplay::GameLogic::CurrentLevel());
    return level && level->Flag(flag);
}

void SrcTapEvent::OnStart() {
    auto events = gamecore::GameEvent::All();
    if (std::find(events.begin(), events.end(), tapEvent) == events.end())
        engine::log::Error("{} on {}: unknown tap event \"{}\"", GetClass().name, object().Path(), tapEvent);
    SrcBase::OnStart();
}

bool SrcTapEvent::CheckIsUnlock() const {
    return (dish == gamecore::FoodType::None || IsDishOpen(int(dish))) && (flag.empty() || IsFlagOn(flag));
}

void SrcTapEvent::OnTap() {
    // With the default -1 the event carries no payload; 0 is already sent as data.
    if (tapData < 0)
        ExecHandlers(tapEvent);
    else
        ExecHandlers(tapEvent, tapData);
}

// Sends -1 as a kind too, where SrcTapEvent would leave it out.
void SrcKindTap::OnTap() { ExecHandlers(tapEvent, tapData); }

DEFINE_COMPONENT(SrcBase);
DEFINE_COMPONENT(SrcTapEvent);
DEFINE_COMPONENT(SrcKindTap);

}  // namespace kit
