// The two lessons on a source that waits untouched from the start of the
// rush until the first customer has ordered, when its step shows on it:
// the ice jelly (level 1405) and the egg rolls' topping (level 1428). Once
// the lesson is done the source works from the start.

#include "stores/SiChuan/stations/bing_fen.h"
#include "stores/SiChuan/stations/dan_juan.h"

#include "gamecore/level/level_factory.h"
#include "gameplay/kit/lesson_lock.h"

namespace sichuan {
namespace {

template <class StationClass, engine::Ref<kit::SrcBase> StationClass::* source>
class SourceLesson : public kit::LessonLock<StationClass> {
public:
    SourceLesson(std::shared_ptr<const gamecore::LevelTable> table, const gamecore::LevelRow& row, int guide)
        : kit::LessonLock<StationClass>(std::move(table), row), guide_(guide) {}

protected:
    kit::LockPlan Plan() const override {
        return {.locksOn = "OnRushTimeStarted",
                .locksWhileAhead = guide_,
                .locksRead = kit::StepRead::AfterHook,
                .opensOn = "OnCustomerDianCan",
                .opensWhileAhead = guide_};
    }
    void Lock(StationClass& station, bool locked) override {
        if (station.*source) (station.*source)->isCanTap = !locked;
    }

private:
    int guide_;
};

template <class Level>
bool Register(int level, int guide) {
    return gamecore::LevelFactory::Register<Level>(gamecore::LevelNumber{level}, guide);
}

[[maybe_unused]] const bool jelly =
    Register<SourceLesson<MakeBingFen, &MakeBingFen::srcBingFen>>(1405, 1405001);
[[maybe_unused]] const bool topping = Register<SourceLesson<MakeDanJuan, &MakeDanJuan::srcP1>>(1428, 1428001);

}  // namespace
}  // namespace sichuan
