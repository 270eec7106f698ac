/*
 * Builds the scale actions for both bounces and runs them on the node that Node() gives.
 */
#include "gameplay/kit/scale_anims.h"

#include "actions/composite_actions.h"
#include "actions/eases.h"
#include "actions/motion_actions.h"

namespace kit {

void ScaleToAnim::Play(float duration, float scale) {
    Node().RunAction(std::make_shared<actions::CCScaleTo>(duration, scale));
}

void PanChunXianAnim::Play() {
    // Sets the starting size at once, so the first step grows from `scaleFrom` whatever the scale
    // was; z is kept.
    transform().SetLocalScale({scaleFrom, scaleFrom, transform().localScale().z});
    auto to = [](float seconds, float scale) { return std::make_shared<actions::CCScaleTo>(seconds, scale); };
    // With the default values the scale goes 0.6, 1.05, 0.95, 1 in three steps of 0.1 seconds, 0.3
    // in all.
    Node().RunAction(actions::CCSequence::Create(
        std::make_shared<actions::CCEaseOut>(to(scaleTimeTo, scaleTo), 1.0f),
        std::make_shared<actions::CCEaseInOut>(to(scaleTimeBack, scaleBack), 1.0f),
        std::make_shared<actions::CCEaseInOut>(to(scaleTimeRestore, 1), 1.0f)));
}

DEFINE_COMPONENT(ScaleToAnim);
DEFINE_COMPONENT(PanChunXianAnim);

}  // namespace kit
