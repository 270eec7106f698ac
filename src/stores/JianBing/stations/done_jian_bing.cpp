/*
 * Decides where a finished pancake goes: to an order, to the basket or away. Whichever way it
 * leaves the griddle, Restore_JianBing_Make is raised once to free the griddle. isInContainer
 * records that this has already happened, so a pancake leaving the basket does not reset a griddle
 * that may be busy with the next one.
 */
#include "stores/JianBing/stations/done_jian_bing.h"

#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"

namespace jianbing {

// ---- The finished pancake ----

void DoneJianBing::InitUI(const JianBingConfig& options) {
    config = options.Copy();
    engine::SetShown(youTiao, config.haveYouTiao);
    engine::SetShown(shengCai, config.haveShengCai);
    engine::SetShown(xiaoCong, config.haveCong);
}

void DoneJianBing::OnTap() {
    if (!CanTap()) return;
    if (TrySendFood()) {
        if (!isInContainer) ExecHandlers(GameEvent::Restore_JianBing_Make);
        return;
    }
    // A parked pancake with no matching order stays where it is.
    if (isInContainer) return;
    // With no free slot the pancake stays on the griddle, which is not restored.
    if (!kit::SendToShelf(*this, GameEvent::Check_Done_JianBing_Pos, GameEvent::Add_One_Done_JianBing))
        return;
    isInContainer = true;
    ExecHandlers(GameEvent::Restore_JianBing_Make);
}

void DoneJianBing::OnDoubleTap() {
    if (!CanTap()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    // Both tap handlers check CanTap first, so a discarded pancake can be neither served nor
    // thrown away again.
    SetCanTap(false);
    if (!isInContainer) ExecHandlers(GameEvent::Restore_JianBing_Make);
}

// ---- The basket ----

void ContainerDoneJianBing::OnStart() {
    Shelf::OnStart();
    // The same two events that OnTap passes to SendToShelf; the pairs must match for parking to
    // work.
    AnswerOn(GameEvent::Check_Done_JianBing_Pos, GameEvent::Add_One_Done_JianBing);
}

// ---- The ordered pancake ----

float NeedJianBing::DishPrice() const { return kPancakePrice.Now(); }

std::vector<kit::MarkedOption> NeedJianBing::Marks() const {
    return {{config.haveYouTiao, &youTiao, kYouTiaoPrice.Now()},
            {config.haveShengCai, &shengCai, kShengCaiPrice.Now()},
            {config.haveCong, &xiaoCong, kXiaoCongPrice.Now()}};
}

DEFINE_COMPONENT(DoneJianBing);
DEFINE_COMPONENT(ContainerDoneJianBing);
DEFINE_COMPONENT(NeedJianBing);

}  // namespace jianbing
