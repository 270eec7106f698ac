/*
 * Turns pointer events on the patch into movement of the ball and reports the share of the stroke
 * done through dragCallBack. EnnableDrag opens a roll with its counters at zero and DisableDrag
 * closes it; in between, OnDrag moves, counts and picks the clip, while Update watches the clock
 * for a pause. The two share oldDragTime and oldDragState, so a pause is noticed once and the next
 * drag starts the ball afresh. NuoMiZiGuide only loops the hand's gesture and knows nothing of
 * progress.
 */
#include "stores/ShuiGuo/stations/roll_area.h"

#include "gameplay/kit/clips.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/touchable.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/anim/skeleton.h"
#include "engine/input/pointer_system.h"
#include "engine/input/raycast.h"
#include "engine/scene/shown.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace shuiguo {
namespace {

engine::RectTransform* RectOf(const engine::Ref<engine::Object>& object) {
    return object ? object->transform().AsRect() : nullptr;
}

void SetSkeletonSpeed(const engine::Ref<engine::Object>& look, float speed) {
    if (!look) return;
    if (auto* skeleton = look->Get<engine::Skeleton>()) skeleton->speed = speed;
}

}  // namespace

// ---- The hand ----

void NuoMiZiGuide::StartGuide() {
    object().SetActive(true);
    animNode->StopAllActions();
    if (!handSkeletonAnim) return;
    // The ball's local position is used as the hand's own, so both need parents with the same
    // frame for the hand to meet the ball.
    glm::vec3 at =
        (dragItemRect ? dragItemRect->transform().localPosition() : glm::vec3(0)) + glm::vec3(40, -60, 0);
    handSkeletonAnim->transform().SetLocalPosition(at);
    animNode->CombineGameObject(handSkeletonAnim.get());
    // One tap on the ball, then a sweep right, all the way left and back.
    constexpr float kTapSeconds = 0.5f;
    engine::Ref<engine::Object> hand = handSkeletonAnim;
    auto tap = std::make_shared<actions::CCCallFunc>(
        [hand] { kit::PlayClip(hand, "dianji", {.speed = 0.667f / kTapSeconds}); });
    // The tap is instant, so the one-second delay gives it time to play. The sweeps keep an even
    // 280 units a second: 100 in 0.357 s, 200 in 0.714 s. The moves go to absolute points and end
    // at the start, so repeats don't drift.
    animNode->RunAction(std::make_shared<actions::CCRepeatForever>(actions::CCSequence::Create(
        tap, std::make_shared<actions::CCDelayTime>(kTapSeconds + 0.5f),
        std::make_shared<actions::CCMoveTo>(0.35714287f, actions::CCPoint(at.x + 100, at.y)),
        std::make_shared<actions::CCMoveTo>(0.71428573f, actions::CCPoint(at.x - 100, at.y)),
        std::make_shared<actions::CCMoveTo>(0.35714287f, actions::CCPoint(at.x, at.y)))));
}

void NuoMiZiGuide::StopGuide() {
    animNode->StopAllActions();
    object().SetActive(false);
}

bool NuoMiZiGuide::IsShowing() const { return object().activeSelf(); }

void NuoMiZiGuide::OnDestroy() { animNode->StopAllActions(); }

// ---- The drag area ----

void NuoMiZiDragArea::OnCreate() { DisableDrag(); }

void NuoMiZiDragArea::OnDestroy() {
    GiveThresholdBack();
    isDragEnable = false;
}

void NuoMiZiDragArea::TakeThreshold() {
    auto* pointers = engine::PointerSystem::Of(world());
    if (!pointers) return;
    // Saved only once: a second call before the threshold is given back would otherwise save the
    // rolling value as the usual one.
    if (!usualThreshold) usualThreshold = pointers->dragThreshold;
    pointers->dragThreshold = kRollingThreshold;
}

void NuoMiZiDragArea::GiveThresholdBack() {
    if (!usualThreshold) return;
    if (auto* pointers = engine::PointerSystem::Of(world())) pointers->dragThreshold = *usualThreshold;
    usualThreshold.reset();
}

void NuoMiZiDragArea::EnnableDrag() {
    oldTouchPos = {0, 0};
    if (rollAnim) rollAnim->transform().SetLocalPosition({0, 0, 0});
    curMoveDistance = 0;
    vibrationDt = 0;
    kit::SetTouchable(targetImg, true);
    TakeThreshold();
    isDragEnable = true;
}

void NuoMiZiDragArea::DisableDrag() {
    kit::ResetClips(rollAnim, false);
    oldDragState = DragState::None;
    kit::SetTouchable(targetImg, false);
    GiveThresholdBack();
    isDragEnable = false;
    // Cleared here because OnPointerUp ignores a release once dragging is off.
    isPointerDown = false;
}

glm::vec2 NuoMiZiDragArea::LocalPoint(glm::vec2 screen) const {
    const engine::Object* patch = dragItemParentRect ? dragItemParentRect.get() : &object();
    return engine::ScreenToLocal(*patch, screen);
}

void NuoMiZiDragArea::OnPointerDown(engine::PointerEvent& event) {
    if (!isDragEnable) return;
    isPointerDown = true;
    oldTouchPos = LocalPoint(event.position);
}

void NuoMiZiDragArea::OnPointerUp(engine::PointerEvent&) {
    if (isDragEnable) isPointerDown = false;
}

// Offsets that keep the ball's edges within the patch's. A patch from -200, 400 wide, and a ball
// from -50, 100 wide, allow -150 to 150. A ball larger than its patch is held at the low bound.
glm::vec2 NuoMiZiDragArea::ClampToParentBounds(glm::vec2 position) const {
    auto* ball = RectOf(dragItemRect);
    auto* patch = RectOf(dragItemParentRect);
    if (!ball || !patch) return position;
    glm::vec4 inner = ball->rect(), outer = patch->rect();
    glm::vec2 low{outer.x - inner.x, outer.y - inner.y};
    glm::vec2 high{outer.x + outer.z - (inner.x + inner.z), outer.y + outer.w - (inner.y + inner.w)};
    return glm::clamp(position, low, glm::max(low, high));
}

void NuoMiZiDragArea::OnDrag(engine::PointerEvent& event) {
    if (!isDragEnable) return;
    SetShown(tempFruit, false);
    SetShown(tempBottom, false);
    oldDragTime = world().clock().realTime;
    glm::vec2 now = LocalPoint(event.position);
    glm::vec2 delta = now - oldTouchPos;
    if (auto* ball = RectOf(dragItemRect)) {
        glm::vec2 before = ball->anchoredPosition();
        ball->SetAnchoredPosition(ClampToParentBounds(before + delta));
        // Measured after the clamp, so pushing against an edge earns nothing: from 140 with a
        // limit of 150, a stroke of 30 to the right counts 10.
        float moved = glm::distance(before, ball->anchoredPosition());
        curMoveDistance += moved;
        vibrationDt += moved;
    }
    if (vibrationDt >= kMaxMoveDistance * 0.25f) {
        kit::Vibrate(kit::Impact::Light);
        // Any excess over 65 units is dropped, not carried into the next quarter.
        vibrationDt = 0;
    }
    if (delta.x > 0) Roll(DragState::Right);
    if (delta.x < 0) Roll(DragState::Left);
    // Gets the clip moving again after Update froze it, since Roll returns early when the
    // direction is unchanged.
    SetSkeletonSpeed(rollAnim, kRollClipSpeed);
    oldTouchPos = now;
    // Progress is not capped: 273 units report 1.05. It comes last, so the callback may switch the
    // drag off without later steps touching the state.
    if (dragCallBack) dragCallBack(curMoveDistance / kMaxMoveDistance);
}

// From rest the ball plays a starting clip and then the loop; a turn in the middle of a roll goes
// straight to the other loop. The same direction again leaves the running clip alone.
void NuoMiZiDragArea::Roll(DragState direction) {
    if (oldDragState == direction) return;
    const char* side = direction == DragState::Right ? "you" : "zuo";
    if (oldDragState == DragState::None) {
        kit::PlayClip(rollAnim, std::string(side) + "1", {.speed = kRollClipSpeed});
        kit::QueueClip(rollAnim, std::string(side) + "2", true);
    } else {
        kit::PlayClip(rollAnim, std::string(side) + "2", {.loop = true, .speed = kRollClipSpeed});
    }
    oldDragState = direction;
}

void NuoMiZiDragArea::Update() {
    if (!isDragEnable || oldDragState == DragState::None || !kit::Shown(rollAnim)) return;
    if (world().clock().realTime - oldDragTime <= kRestSeconds) return;
    if (isPointerDown) {
        SetSkeletonSpeed(rollAnim, 0);
        return;
    }
    kit::PlayClip(rollAnim, "standby", {.reset = true});
    glm::vec3 at = rollAnim->transform().localPosition();
    if (tempFruit) {
        tempFruit->SetActive(true);
        tempFruit->transform().SetLocalScale({0.8f, 0.8f, 1});
        tempFruit->transform().SetLocalPosition(at);
    }
    if (tempBottom) {
        tempBottom->SetActive(true);
        tempBottom->transform().SetLocalPosition(at + glm::vec3(0, -30, 0));
    }
    if (nuoMiZiGuide) kit::Hook("OnNuoMiZiDragPause", *nuoMiZiGuide);
    // Keeps the pause from firing again each frame and makes the next drag play its starting clip.
    // curMoveDistance stays, so the roll goes on from where it paused.
    oldDragState = DragState::None;
}

DEFINE_COMPONENT(NuoMiZiGuide);
DEFINE_COMPONENT(NuoMiZiDragArea);

}  // namespace shuiguo
