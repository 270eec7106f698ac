/*
 * Steers the griddle through the burn lesson by acting on station hooks before the shared level
 * sees them. The first batter finished while the egg step is open sets a flag; with the flag set,
 * a later batter is made to burn at once. Other hooks go on to StoreLevel.
 */
#include "stores/JianBing/levels/level_101.h"

#include "stores/JianBing/stations/make_jian_bing.h"

#include "gamecore/level/level_factory.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

namespace jianbing {
namespace {

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level101>(gamecore::LevelNumber{101});

}  // namespace

bool Level101::Done(int step) const { return !StepAhead(step); }

void Level101::OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) {
    auto* griddle = dynamic_cast<MakeJianBing*>(station);
    if (griddle && hook == "OnTanMianFinished") {
        // The second batter of the first play is the one that burns.
        if (isGuidedAddDan_) {
            // Returning keeps this hook from StoreLevel, for the second batter and for later ones,
            // whether or not a burn is forced.
            if (!Done(kThrowAwayStep)) ForceKaoHuProcess(*griddle);
            return;
        }
        // Set only after the test above, so the first batter still reaches StoreLevel.
        if (!Done(kEggStep)) isGuidedAddDan_ = true;
    } else if (griddle && hook == "OnJianBingHu") {
        if (!Done(kBurnTipStep)) SetShown(griddle->daojishiGuideArea, true);
    } else if (griddle && hook == "GuideDiuQi") {
        SetShown(griddle->daojishiGuideArea, false);
        if (griddle->daoJiShi) griddle->daoJiShi->Stop();
        if (!Done(kThrowAwayStep) && griddle->tapArea) griddle->tapArea->ResetTapState();
    }
    StoreLevel::OnStationHook(hook, station, object);
}

void Level101::ForceKaoHuProcess(MakeJianBing& griddle) {
    gameplay::GameLogic* game = gameplay::GameLogic::current();
    if (!game) return;
    // The sources ignore taps until the batter has burnt.
    game->SetIsCanCooking(false);
    griddle.ResetDaoJiShiForKaoHuGuide(kQuickBurnSeconds);
    // Cooking reopens after the same half second the countdown was given. The game is looked up
    // afresh because it may be gone by then, and one that has ended stays closed.
    griddle.Invoke(kQuickBurnSeconds, [] {
        gameplay::GameLogic* running = gameplay::GameLogic::current();
        if (running && !running->isGameEnded) running->SetIsCanCooking(true);
    });
}

}  // namespace jianbing
