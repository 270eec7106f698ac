// What the level tables' tutorial steps ask of the running game: their tips
// in the player's language, the customers' patience held while a step plays,
// and the conditions a step may name in `when`.

#include "gamecore/level/level_table.h"
#include "gamecore/level/store_level.h"
#include "gameplay/kit/station.h"
#include "gameplay/running/game_logic.h"

#include "playerdata/localization/localization.h"

namespace gameplay {
namespace {

bool HasFreeCooker(engine::Component* station) {
    auto* kitchen = dynamic_cast<kit::Station*>(station);
    if (!kitchen) return false;
    for (kit::Cooker* cooker : kitchen->Cookers()) {
        if (cooker->curState == kit::CommonMakeState::Reset) return true;
    }
    return false;
}

[[maybe_unused]] const bool installed = [] {
    // Before the game's texts are loaded (a tool, a test) the term stands in for its text.
    gamecore::StoreLevel::InstallTexts([](std::string_view term) {
        if (auto* lookup = playerdata::Localization::Active()) return lookup->Text(term);
        return std::string(term);
    });
    gamecore::StoreLevel::InstallPatiencePause([](bool paused) {
        if (GameLogic* game = GameLogic::current()) game->isCustomerTimerPaused = paused;
    });
    // A step about serving by hand means nothing while the auto-serve prop serves.
    gamecore::RegisterStepCondition("noAutoServe", [](engine::Component*, engine::Object*) {
        return !GameLogic::Is(&GameLogic::isAutoSend);
    });
    // A step that asks for a source tap needs a cooker to take it.
    gamecore::RegisterStepCondition(
        "freeCooker", [](engine::Component* station, engine::Object*) { return HasFreeCooker(station); });
    return true;
}();

}  // namespace
}  // namespace gameplay
