/*
 * Passes station hooks to the shared level, holding back a griddle's OnAddYouTiaoFinished unless
 * its step is Add_Pei_Liao.
 */
#include "stores/JianBing/levels/level_102.h"

#include "stores/JianBing/stations/make_jian_bing.h"

#include "gamecore/level/level_factory.h"

namespace jianbing {
namespace {

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level102>(gamecore::LevelNumber{102});

}  // namespace

void Level102::OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) {
    auto* griddle = dynamic_cast<MakeJianBing*>(station);
    // Only this one raise is dropped; the next is tested again against the step of that moment.
    if (griddle && hook == "OnAddYouTiaoFinished" && griddle->curStep() != MakeJianBingStep::Add_Pei_Liao)
        return;
    StoreLevel::OnStationHook(hook, station, object);
}

}  // namespace jianbing
