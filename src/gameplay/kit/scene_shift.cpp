/*
 * Moves the scene's layers when a visitor steps forward or back. SceneShift notes the starting
 * position, makes the action node and turns the two bus events into GoFront and GoBack; each
 * subclass only says which moves to run on that node.
 */
#include "gameplay/kit/scene_shift.h"

#include "gamecore/bus/game_event.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/object.h"

namespace kit {
namespace GameEvent = gamecore::GameEvent;
namespace {

std::shared_ptr<actions::CCActionInterval> MoveTo(float seconds, float x, float y) {
    return std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint(x, y));
}

std::shared_ptr<actions::CCActionInterval> ScaleTo(float seconds, float scale) {
    return std::make_shared<actions::CCScaleTo>(seconds, scale);
}

}  // namespace

void SceneShift::OnStart() {
    // Must be read before a move can run, as this is the position GoBack returns to.
    oriPos = transform().localPosition();
    actionNode = std::make_unique<actions::CCNode>();
    actionNode->CombineGameObject(&object());
    engine::Ref<SceneShift> self(this);
    AddHandler(GameEvent::NPC_Go_Front, [self](const gamecore::EventPayload&) {
        if (self) self->GoFront();
        // False leaves the event untaken, so the other layers can answer it as well.
        return false;
    });
    AddHandler(GameEvent::NPC_Go_Back, [self](const gamecore::EventPayload&) {
        if (self) self->GoBack();
        return false;
    });
}

void SceneShift::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    // The node is made in OnStart, so it is still null if the object goes before that.
    if (actionNode) actionNode->StopAllActions();
}

// Going front also brings x to 0; going back restores both x and y from `oriPos`.
void DeskRoot::GoFront() { actionNode->RunAction(MoveTo(goFrontDuration, 0, frontPosY)); }
void DeskRoot::GoBack() { actionNode->RunAction(MoveTo(goBackDuration, oriPos.x, oriPos.y)); }

void GameBg::GoFront() {
    // Spawn runs the move and the zoom side by side, so both end after 0.5 seconds; in sequence
    // they would take a full second.
    actionNode->RunAction(actions::CCSpawn::Create(MoveTo(0.5f, 0, -270), ScaleTo(0.5f, 2)));
}
void GameBg::GoBack() {
    actionNode->RunAction(actions::CCSpawn::Create(MoveTo(0.5f, oriPos.x, oriPos.y), ScaleTo(0.5f, 1)));
}

// The cover only scales and never moves, so `oriPos` plays no part here.
void GameBgCover::GoFront() { actionNode->RunAction(ScaleTo(goFrontDuration, frontScale)); }
void GameBgCover::GoBack() { actionNode->RunAction(ScaleTo(goBackDuration, 1)); }

DEFINE_COMPONENT(SceneShift);
DEFINE_COMPONENT(DeskRoot);
DEFINE_COMPONENT(GameBg);
DEFINE_COMPONENT(GameBgCover);

}  // namespace kit
