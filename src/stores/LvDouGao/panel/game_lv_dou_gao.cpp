/*
 * Runs the desk's slide and the cover's zoom as actions on actionNode, with each return aimed at
 * the resting place or size.
 */
#include "stores/LvDouGao/panel/game_lv_dou_gao.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"

namespace lvdougao {

void LvDouGaoDesk::GoFront() {
    // The delay counts inside goFrontDuration: 0.1 s of waiting leaves 0.5 - 0.1 = 0.4 s of
    // sliding, so goFrontDelay must stay below goFrontDuration.
    actionNode->RunAction(actions::CCSequence::Create(
        std::make_shared<actions::CCDelayTime>(goFrontDelay),
        std::make_shared<actions::CCMoveTo>(goFrontDuration - goFrontDelay, actions::CCPoint(0, frontPosY))));
}

void LvDouGaoDesk::GoBack() {
    actionNode->RunAction(
        std::make_shared<actions::CCMoveTo>(goBackDuration, actions::CCPoint(oriPos.x, oriPos.y)));
}

void LvDouGaoBgCover::GoFront() {
    actionNode->RunAction(std::make_shared<actions::CCScaleTo>(goFrontDuration, frontScale));
}

void LvDouGaoBgCover::GoBack() {
    // Waits 0.2 s, then shrinks for 0.5 - 0.2 = 0.3 s.
    actionNode->RunAction(
        actions::CCSequence::Create(std::make_shared<actions::CCDelayTime>(goBackDelay),
                                    std::make_shared<actions::CCScaleTo>(goBackDuration - goBackDelay, 1)));
}

DEFINE_COMPONENT(GameLvDouGao);
DEFINE_COMPONENT(LvDouGaoDesk);
DEFINE_COMPONENT(LvDouGaoBgCover);

}  // namespace lvdougao
