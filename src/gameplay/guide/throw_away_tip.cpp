#include "gameplay/guide/throw_away_tip.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/kit/la_ji_tong.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/localization.h"
#include "playerdata/localization/script_localization.h"

#include "engine/scene/object.h"
#include "framework/ui/ui_overlay.h"

namespace gameplay {

using playerdata::UserDefaults;

namespace {

bool KitchenHasBin(const engine::Object& dish) {
    const engine::Object* top = &dish;
    while (top->parent()) top = top->parent();
    return top->GetInChildren<kit::LaJiTong>(true) != nullptr;
}

}  // namespace

bool ThrowAwayTip::Applies(const engine::Object& dish) {
    if (UserDefaults::GetBool(UserDefaults::Is_Learned_Throw_Away)) return false;
    if (GameLogic::Is(&GameLogic::isGuidePlaying) || GameLogic::Is(&GameLogic::isGameEnded)) return false;
    if (gamecore::GameLevel* level = GameLogic::CurrentLevel(); level && level->noAbandon) return false;
    return KitchenHasBin(dish);
}

void ThrowAwayTip::OnEnable() {
    if (handlersAdded_) return;
    handlersAdded_ = true;
    engine::Ref<ThrowAwayTip> self(this);
    AddHandler(gamecore::GameEvent::Food_Refused, [self](const gamecore::EventPayload& payload) {
        auto* dish = std::any_cast<engine::Object*>(&payload);
        // Before the game's texts are loaded (a tool, a test) there are no words to say.
        if (!self || !dish || !*dish || !playerdata::Localization::Active() || !Applies(**dish)) return false;
        self->told_ = true;
        framework::ui::UIOverlay::Instance().ShowTipAt(
            playerdata::ScriptLocalization::tips_double_tap_throw_away(), **dish);
        return false;
    });
    // Heard after the bin, which flies the food away, and answered false, so
    // that the rules hear it too. The tip, whose dish has just gone, goes with it.
    AddHandler(gamecore::GameEvent::Request_Abandon_Food, [self](const gamecore::EventPayload&) {
        if (!self || !self->told_ || UserDefaults::GetBool(UserDefaults::Is_Learned_Throw_Away)) return false;
        UserDefaults::SetBool(UserDefaults::Is_Learned_Throw_Away, true);
        framework::ui::UIOverlay::Instance().HideCommonTips();
        return false;
    });
}

DEFINE_COMPONENT(ThrowAwayTip);

}  // namespace gameplay
