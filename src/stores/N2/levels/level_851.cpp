// The stall's first level teaches the painted lantern and then the sweet
// dumplings on the story visitor's order; the steps stand in the level
// table. What needs code: the painting hand shows while the player rubs, and
// the dumpling source waits, locked, until its step points at it. It locks
// only while that step is still to come, so a player who has been through
// the lesson once is never left with a source that cannot be tapped.

#include "stores/N2/stations/dumplings.h"
#include "stores/N2/stations/hua_deng.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"

namespace n2 {
namespace {

constexpr int kDumplingSourceStep = 851005;

class Level851 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override {
        if (auto* lanterns = dynamic_cast<MakeHuaDeng*>(station); lanterns && lanterns->huaDengGuide) {
            if (hook == "OnHuaDengReadyToDraw") lanterns->huaDengGuide->StartGuide();
            if (hook == "OnHuaDengDrawDone") lanterns->huaDengGuide->StopGuide();
        }
        auto* dumplings = dynamic_cast<MakeTangYuan*>(station);
        bool lessonAhead = StepAhead(kDumplingSourceStep);
        if (hook == "OnNpcDianCan" && dumplings && lessonAhead) SetSourceTappable(*dumplings, false);
        // The lantern's last step hands over to the dumplings.
        if (hook == "CheckTangYuanGuide")
            gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Check_Tang_Yuan_Guide);
        StoreLevel::OnStationHook(hook, station, object);
        if (hook == "OnCheckTangYuanGuide" && dumplings) SetSourceTappable(*dumplings, true);
    }

private:
    static void SetSourceTappable(MakeTangYuan& station, bool tappable) {
        if (station.srcTangYuan) station.srcTangYuan->isCanTap = tappable;
    }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level851>(gamecore::LevelNumber{851});

}  // namespace
}  // namespace n2
