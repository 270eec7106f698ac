/*
 * Listens to the stations' hooks and marks the garnish step done when a freshly filled bun already
 * has garnish.
 */
#include "stores/RouJiaMo/levels/level_307.h"

#include "stores/RouJiaMo/stations/rou_jia_mo.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/level_progress.h"

namespace roujiamo {
namespace {

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level307>(gamecore::LevelNumber{307});

}  // namespace

void Level307::OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) {
    auto* plate = object ? object->Get<DoneRouJiaMo>() : nullptr;
    if (hook == "OnRouXianAddDone" && plate && plate->GetConfig().haveDianCai && StepAhead(kGarnishStep))
        progress()->UpdateGuideIdDone(kGarnishStep);
    // The base level gets each hook, matched or not, and gets it after the step has been marked.
    StoreLevel::OnStationHook(hook, station, object);
}

}  // namespace roujiamo
