// The stall's first level teaches popcorn on the story visitor's order. The
// steps stand in the level table; what needs code is that the cup sources
// take no tap from the first step until a pot's popcorn is ready, and that
// the step which pours points at the pot that was ready then.

#include "stores/YouLeYuan/stations/bao_mi_hua.h"

#include "gamecore/level/level_factory.h"
#include "gameplay/kit/lesson_lock.h"

namespace youleyuan {
namespace {

constexpr int kFirstStep = 1351001;
constexpr int kCupStep = 1351003;

class Level1351 : public kit::LessonLock<MakeBaoMiHua> {
public:
    using LessonLock::LessonLock;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override {
        if (hook == "OnBaoMiHuaBei1AddDone") {
            // Shown once for each pot remembered, and not at all without one;
            // the lock neither locks nor frees on this hook.
            engine::Ref<engine::Object> pot = curPopDoneItem_;
            curPopDoneItem_ = {};
            if (pot) LessonLock::OnStationHook(hook, station, pot.get());
            return;
        }
        if (hook == "OnBaoMiHuaPopDone" && dynamic_cast<MakeBaoMiHua*>(station) && StepAhead(kCupStep))
            curPopDoneItem_ = engine::Ref<engine::Object>(object);
        LessonLock::OnStationHook(hook, station, object);
    }

protected:
    kit::LockPlan Plan() const override {
        return kit::LockedUntilStep(kFirstStep, "OnBaoMiHuaPopDone", kCupStep);
    }
    void Lock(MakeBaoMiHua& station, bool locked) override {
        for (const auto& source : {station.srcBeiT1, station.srcBeiT2})
            if (source) source->isCanTap = !locked;
    }

private:
    engine::Ref<engine::Object> curPopDoneItem_;  // the pot whose popcorn was ready as the cups opened
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1351>(gamecore::LevelNumber{1351});

}  // namespace
}  // namespace youleyuan
