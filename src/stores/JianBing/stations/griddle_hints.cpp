/*
 * Moves the scenery around the griddle. Two of the components listen for the step change on the
 * bus, one turning it into a tween direction and the other into a hint for a single step. The
 * smoke ignores steps and restarts its sequence each time it is enabled.
 */
#include "stores/JianBing/stations/griddle_hints.h"

#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace jianbing {
namespace GameEvent = gamecore::GameEvent;
using Step = MakeJianBingStep;

namespace {

// The pointer form of any_cast gives null for a payload of another type, so such an event is
// skipped instead of throwing.
const Step* StepOf(const gamecore::EventPayload& payload) { return std::any_cast<Step>(&payload); }

}  // namespace

void MakeJianBingStepAnim::OnCreate() {
    AddHandler(GameEvent::Make_Jian_Bing_Step_Change, [this](const gamecore::EventPayload& payload) {
        const Step* now = StepOf(payload);
        if (!now || !anim) return false;
        anim->SetEnabled(true);
        anim->Play(std::find(steps.begin(), steps.end(), *now) != steps.end());
        return false;
    });
}

void MakeJianBingHintAnim::OnStart() {
    // Past its limit a hint never subscribes: on level 102 a topping hint stays still while the
    // others still follow their step.
    if (!InLevelsUpTo(step == Step::Add_Pei_Liao ? kLastToppingHintLevel : kLastHintLevel)) return;
    FollowStep(GameEvent::Make_Jian_Bing_Step_Change, step, [this] {
        return step == Step::Add_Mian_Tuan && ExecHandlers(GameEvent::Is_Jian_Bing_Add_MianTuan_Step);
    });
}

void JianBingSmokeMake::OnCreate() { animTimeScale = kGriddleSpeed.Now(); }

void JianBingSmokeMake::OnEnable() {
    for (auto* item : {&item1, &item2, &item3, &item4})
        if (*item) (*item)->SetActive(false);
    // Ends a sequence cut short by a disable, so its late puffs cannot mix with the new one.
    StopAllRoutines();
    StartRoutine(Puffs());
}

engine::Routine JianBingSmokeMake::Puffs() {
    for (auto* item : {&item1, &item2, &item3, &item4}) {
        co_await engine::Wait(kPuffGap / animTimeScale);
        if (*item) (*item)->SetActive(true);
    }
}

DEFINE_COMPONENT(MakeJianBingStepAnim);
DEFINE_COMPONENT(MakeJianBingHintAnim);
DEFINE_COMPONENT(JianBingSmokeMake);

}  // namespace jianbing
