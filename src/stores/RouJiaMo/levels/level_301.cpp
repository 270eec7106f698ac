#include "stores/RouJiaMo/levels/level_301.h"

#include "stores/RouJiaMo/stations/rou_jia_mo.h"

#include "gamecore/level/level_factory.h"
#include "gameplay/kit/touchable.h"

namespace roujiamo {
namespace {

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level301>(gamecore::LevelNumber{301});

}  // namespace

bool Level301::Done(int step) const { return !StepAhead(step); }

void Level301::OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) {
    auto* buns = dynamic_cast<MakeRouJiaMo*>(station);
    // The board wakes before its own step points at it.
    if (buns && hook == "OnMoMoChuGuoDone" && !Done(kBoardStep)) kit::SetTouchable(buns->caiBanTapArea, true);
    bool firstStepDue = buns && hook == "OnNpcDianCan" && !Done(kFirstStep);
    StoreLevel::OnStationHook(hook, station, object);
    if (firstStepDue) kit::SetTouchable(buns->caiBanTapArea, false);
}

}  // namespace roujiamo
