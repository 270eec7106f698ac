// The pancake lesson: the egg source takes no touch from the moment the
// lesson points at the dough until the first base lies on a plate, so the
// egg cannot come before its base.

#include "stores/MaLaTang/stations/da_bing.h"

#include "gamecore/level/level_factory.h"
#include "gameplay/kit/lesson_lock.h"
#include "gameplay/kit/touchable.h"

namespace malatang {
namespace {

constexpr int kDoughStep = 1015001;
constexpr int kEggStep = 1015003;

class Level1015 : public kit::LessonLock<MakeDaBing> {
public:
    using LessonLock::LessonLock;

protected:
    kit::LockPlan Plan() const override {
        return kit::LockedUntilStep(kDoughStep, "OnDaBingMianChuGuoDone", kEggStep);
    }
    void Lock(MakeDaBing& griddle, bool locked) override { kit::SetTouchable(griddle.srcDan, !locked); }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1015>(gamecore::LevelNumber{1015});

}  // namespace
}  // namespace malatang
