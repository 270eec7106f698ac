// The lesson of the shrimp cake's P1: from the story visitor's order until
// the lesson ends, the pans fry at once, so the player follows the steps
// without waiting. The steps stand in the level table; the script holds the
// flag the pans read, and ends the lesson at once when the tray has nothing
// to point at.

#include "stores/LuoSiFen/stations/xia_bing.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/level_progress.h"
#include "gamecore/level/store_level.h"

namespace luosifen {
namespace {

constexpr int kSteps[] = {1118001, 1118002, 1118003, 1118004, 1118005};

class Level1118 : public gamecore::StoreLevel, public XiaBingLesson {
public:
    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override {
        bool open = StepAhead(kSteps[0]);
        bool lastOpen = StepAhead(kSteps[4]);
        if (hook == "OnXiaBingP1ChuGuoDone" && lastOpen && !object) {
            Finish();
            return;
        }
        StoreLevel::OnStationHook(hook, station, object);
        if (hook == "OnNpcDianCan" && open && dynamic_cast<MakeXiaBing*>(station))
            xiaBingInstantForGuide = true;
        if (hook == "OnXiaBingLessonDone") xiaBingInstantForGuide = false;
    }

    void OnLevelPass(gamecore::LevelState result) override {
        StoreLevel::OnLevelPass(result);
        xiaBingInstantForGuide = false;
    }

private:
    void Finish() {
        for (int id : kSteps) progress()->UpdateGuideIdDone(id);
        xiaBingInstantForGuide = false;
    }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1118>(gamecore::LevelNumber{1118});

}  // namespace
}  // namespace luosifen
