/*
 * Moves flying food to its own layer and plays short scale bounces. Each bounce gets its action
 * node from ScaleBounce::Node, which first stops whatever that node was playing, so a new bounce
 * replaces the old one. FoodAddAnim works in absolute scales and settles at 1, while the
 * AutoPlayBounce kinds multiply by the resting scale taken in OnCreate.
 */
#include "gameplay/kit/effects.h"

#include "gamecore/bus/game_event.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/world.h"

namespace kit {
namespace GameEvent = gamecore::GameEvent;

void FoodMoveRoot::OnStart() {
    AddHandler(GameEvent::Food_Request_Change_Show_Order,
               [self = engine::Ref<FoodMoveRoot>(this)](const gamecore::EventPayload& payload) {
                   // The pointer form of any_cast gives null on a type mismatch instead of
                   // throwing. The payload must hold exactly an `engine::Object*`.
                   auto* food = std::any_cast<engine::Object*>(&payload);
                   if (!self || !food || !*food) return false;
                   (*food)->SetParent(&self->object(), true);
                   return true;
               });
}

actions::CCNode& ScaleBounce::Node() {
    if (!node_) node_ = std::make_unique<actions::CCNode>();
    node_->StopAllActions();
    node_->CombineGameObject(&object());
    return *node_;
}

void ScaleBounce::OnDestroy() {
    if (node_) node_->StopAllActions();
}

void FoodAddAnim::OnCreate() {
    // Taking the first squash scale now keeps the object from showing at another size during the
    // delay.
    if (needSetScale1OnCreate) transform().SetLocalScale({1, scale1, 1});
}

void FoodAddAnim::OnEnable() {
    if (played_ && !isPlayOnEnable) return;
    // Marked when the bounce is scheduled, not when it plays; later enables then pass only with
    // `isPlayOnEnable`.
    played_ = true;
    if (delayTime > 0) {
        Invoke(delayTime, [this] { Play(); });
    } else {
        Play();
    }
}

void FoodAddAnim::Play() {
    actions::CCNode& node = Node();
    transform().SetLocalScale({1, scale1, 1});
    node.CombineGameObject(&object());
    node.RunAction(actions::CCSequence::Create(std::make_shared<actions::CCScaleTo>(scaleTime, 1.0f, scale2),
                                               std::make_shared<actions::CCScaleTo>(scaleTime, 1.0f, scale3),
                                               std::make_shared<actions::CCScaleTo>(scaleTime, 1.0f, scale4),
                                               std::make_shared<actions::CCScaleTo>(scaleTime, 1.0f, 1.0f)));
}

void AutoPlayBounce::OnCreate() {
    // An axis at 0 hides the object until something shows it: it rests at full size.
    glm::vec2 laid(transform().localScale());
    // An object laid out at (0.8, 0) rests at (0.8, 1); a zero kept here would make every later
    // scale zero.
    rest_ = {laid.x != 0 ? laid.x : 1, laid.y != 0 ? laid.y : 1};
}

void AutoPlayBounce::SetScale(float x, float y) {
    transform().SetLocalScale({rest_.x * x, rest_.y * y, transform().localScale().z});
}

std::shared_ptr<actions::CCScaleTo> AutoPlayBounce::ScaleTo(float seconds, float x, float y) const {
    return std::make_shared<actions::CCScaleTo>(seconds, rest_.x * x, rest_.y * y);
}

void AutoPlayBounce::OnEnable() {
    if (isPlayOnEnable) PlayAfterDelay();
}

void AutoPlayBounce::OnStart() {
    if (isPlayOnStart) PlayAfterDelay();
}

// With both play flags set this runs from OnEnable and from OnStart, and the later play restarts
// the bounce.
void AutoPlayBounce::PlayAfterDelay() {
    if (delayTime > 0) {
        Invoke(delayTime, [this] { AutoPlay(); });
    } else {
        AutoPlay();
    }
}

void JiQiScaleAnim::Play(float speed) {
    // At speed 2 each of the three steps takes 0.05 seconds instead of 0.1. The speed must not be
    // 0.
    float t = scaleTime / speed;
    Node().RunAction(actions::CCSequence::Create(ScaleTo(t, scaleX1, scaleY1), ScaleTo(t, scaleX2, scaleY2),
                                                 ScaleTo(t, 1, 1)));
}

void ScaleHintAnim::Play(float speed) {
    float t = scaleTime / speed;
    // The first scale is set at once, not eased into, so only four timed steps follow.
    SetScale(scaleX1, scaleY1);
    Node().RunAction(actions::CCSequence::Create(ScaleTo(t, scaleX2, scaleY2), ScaleTo(t, scaleX3, scaleY3),
                                                 ScaleTo(t, scaleX4, scaleY4), ScaleTo(t, 1, 1)));
}

void AutoDestroy::OnStart() { world().Destroy(object(), lifeTime); }

DEFINE_COMPONENT(FoodMoveRoot);
DEFINE_COMPONENT(ScaleBounce);
DEFINE_COMPONENT(AutoPlayBounce);
DEFINE_COMPONENT(FoodAddAnim);
DEFINE_COMPONENT(JiQiScaleAnim);
DEFINE_COMPONENT(ScaleHintAnim);
DEFINE_COMPONENT(AutoDestroy);

}  // namespace kit
