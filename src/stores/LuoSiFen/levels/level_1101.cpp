// The stall's first level teaches the snail noodles, step by step, on the
// story visitor's order. The steps stand in the level table; what needs code
// is that the noodles take no touch from the first step until the broth is
// in the bowl, so the lesson goes broth first.

#include "stores/LuoSiFen/stations/luo_si_fen.h"

#include "gamecore/level/level_factory.h"
#include "gameplay/kit/lesson_lock.h"

namespace luosifen {
namespace {

constexpr int kFirstStep = 1101001;

class Level1101 : public kit::LessonLock<MakeLuoSiFen> {
public:
    using LessonLock::LessonLock;

protected:
    kit::LockPlan Plan() const override {
        return {.locksOn = "OnNpcDianCan", .locksWhileAhead = kFirstStep, .opensOn = "OnLuoSiTangChuGuo"};
    }
    void Lock(MakeLuoSiFen& noodles, bool locked) override {
        if (noodles.srcFen) noodles.srcFen->isCanTap = !locked;
    }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1101>(gamecore::LevelNumber{1101});

}  // namespace
}  // namespace luosifen
