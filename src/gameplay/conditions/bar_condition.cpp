/*
 * Keeps a running count and shows it as text, as a gliding bar and as a bouncing icon. Each change
 * goes through OnValueChange, which sets the text at once, tells the subclass through OnCounted
 * and then lets a routine bring the bar up. Every value the glide or the final jump shows is
 * passed to OnBarShows. The end of the level cuts the glide short.
 */
#include "gameplay/conditions/bar_condition.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/conditions/level_flow.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"
#include "framework/core/string_util.h"

#include <algorithm>
#include <string>

namespace gameplay {

void BarConditionBase::OnStart() {
    if (curValueText) curValueText->SetText("0");
    if (curProcess) {
        curProcess->fillAmount = 0;
        // Read before ShowBar moves the bar: this is the place of the full bar, from which each
        // later position is worked out.
        curProcessInitPosX = curProcess->rect()->anchoredPosition().x;
        ShowBar(0);
    }
    actionNode_ = std::make_unique<actions::CCNode>();
    Listen(gamecore::GameEvent::Game_End, &BarConditionBase::OnLevelEnd);
}

void BarConditionBase::OnDestroy() {
    if (actionNode_) actionNode_->StopAllActions();
    CancelInvokes();
    LevelConditionBase::OnDestroy();
}

void BarConditionBase::OnValueChange(int delta) {
    curValue += delta;
    if (curValueText) curValueText->SetText(framework::StringUtil::GroupDigits(curValue));
    OnCounted();
    // Only one glide may run, since each writes curProcessValue. The next one starts from wherever
    // the bar stands now.
    StopRoutine(barAnim_);
    // Once the level is over the result is on its way: the bar shows the count
    // at once, so that it never shows fewer stars than the result gives.
    if (level_flow::HasEnded())
        ShowCountAtOnce();
    else
        barAnim_ = StartRoutine(AnimateBar(curValue));
    PlayIconAnim();
}

bool BarConditionBase::OnLevelEnd(const gamecore::EventPayload&) {
    StopRoutine(barAnim_);
    ShowCountAtOnce();
    return false;
}

void BarConditionBase::ShowCountAtOnce() {
    // The bar is never pulled back here: if it shows 12 and the count is 10, it stays at 12.
    curProcessValue = std::max(curProcessValue, float(curValue));
    ShowBar(curProcessValue);
    OnBarShows(curProcessValue);
}

engine::Routine BarConditionBase::AnimateBar(int target) {
    // From 10 to 25 the step is 15 / 30 = 0.5 a frame. For a target below the shown value the step
    // is negative, and the min below then lands on the target in the first pass.
    const float step = (float(target) - curProcessValue) / kBarFrames;
    for (;;) {
        curProcessValue = std::min(curProcessValue + step, float(target));
        ShowBar(curProcessValue);
        OnBarShows(curProcessValue);
        // Tested after showing, so that OnBarShows also gets the exact target.
        if (curProcessValue >= float(target)) co_return;
        co_await engine::NextFrame();
    }
}

void BarConditionBase::ShowBar(float value) {
    if (!curProcess) return;
    int length = BarLength();
    // A length of 0 gives an empty bar instead of a division by zero, and a count beyond the
    // length stays at full.
    float fill = length > 0 ? std::min(value / float(length), 1.0f) : 0;
    curProcess->fillAmount = fill;
    engine::RectTransform& bar = *curProcess->rect();
    glm::vec2 at = bar.anchoredPosition();
    // With a fill of 0.75 and a width of 200, the bar sits 0.25 * 200 = 50 left of its full place.
    bar.SetAnchoredPosition({curProcessInitPosX - (1 - fill) * BarWidth(), at.y});
}

float BarConditionBase::BarWidth() const { return curProcess ? curProcess->rect()->sizeDelta().x : 0; }

void BarConditionBase::PlayIconAnim() {
    if (!animIcon || !actionNode_) return;
    // A change during a bounce starts it afresh; the last scale of the sequence brings the icon
    // back to 1.0.
    actionNode_->StopAllActions();
    actionNode_->CombineGameObject(animIcon.get());
    actionNode_->RunAction(actions::CCSequence::Create(std::make_shared<actions::CCScaleTo>(0.1f, 1.5f),
                                                       std::make_shared<actions::CCScaleTo>(0.2f, 0.9f),
                                                       std::make_shared<actions::CCScaleTo>(0.2f, 1.0f)));
}

void BarConditionBase::PlayVibration() {
    kit::PlayOnce("audio|star_effect");
    kit::Vibrate(kit::Impact::Light);
}

bool BarConditionBase::OnCustomerGiveZan(const gamecore::EventPayload&) {
    // Outside the counting phase a like changes nothing: no count, no tally, no sound.
    if (!level_flow::IsCounting()) return false;
    OnValueChange(1);
    GameLogic::Count("Get_Some_Zan");
    GameLogic::Count("Get_Many_Zan");
    kit::PlayOnce("audio|get_zan");
    return false;
}

bool BarConditionBase::OnFoodReceive(const gamecore::EventPayload&) {
    if (!level_flow::IsCounting()) return false;
    kit::PlayOnce("audio|add_food_count");
    OnValueChange(1);
    return false;
}

void BarConditionBase::PlayVibrationLater() {
    // The reference is tested again when the delayed call runs, as the widget may be gone by then.
    engine::Ref<BarConditionBase> self(this);
    Invoke(kStarSoundDelay, [self] {
        if (self) self->PlayVibration();
    });
}

DEFINE_COMPONENT(BarConditionBase);

}  // namespace gameplay
