// The coffee stall's lessons that lock sources while they teach. The steps
// stand in the level table; what needs code is the locking: the first
// lesson keeps the cups out of reach until the coffee has filled, then cup 1
// until its coffee is served, and cup 2 until the second fill; later
// lessons keep a new topping locked until the dish it goes on is ready.
// The first fill of the coffee source teaches cup 1 and every later one
// cup 2, which the table's steps tell apart by the level's conditions.

#include "stores/KaFei/stations/ka_fei_12.h"
#include "stores/KaFei/stations/pao_fu.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/level_progress.h"
#include "gamecore/level/store_level.h"
#include "gameplay/running/game_logic.h"

namespace kafei {
namespace {

enum class Fill { Any, First, Later };

// A source a hook locks or unlocks while the guide id is not done; the
// source is found from the station the hook came with, or not at all when
// another station called.
struct SourceLock {  // NOLINT(clang-analyzer-optin.performance.Padding): a short table, in reading order
    int level;
    std::string_view hook;
    int guide;
    bool locked;
    kit::SrcBase* (*source)(engine::Component*);
    Fill fill = Fill::Any;
};

template <int Cup>
kit::SrcBase* CupOfStation(engine::Component* station) {
    auto* coffee = dynamic_cast<MakeKaFei12*>(station);
    SrcKaFei12* src = coffee && coffee->lvHu ? coffee->lvHu->srcKaFei.get() : nullptr;
    return src ? (Cup == 1 ? src->srcBei1 : src->srcBei2).get() : nullptr;
}

template <int Cup>
kit::SrcBase* CupOfSource(engine::Component* station) {
    auto* src = dynamic_cast<SrcKaFei12*>(station);
    return src ? (Cup == 1 ? src->srcBei1 : src->srcBei2).get() : nullptr;
}

kit::SrcBase* CoffeeTopping(engine::Component* station) {
    auto* coffee = dynamic_cast<MakeKaFei12*>(station);
    return coffee ? coffee->srcP1.get() : nullptr;
}

template <int Topping>
kit::SrcBase* PuffTopping(engine::Component* station) {
    auto* puffs = dynamic_cast<MakePaoFu*>(station);
    return puffs ? (Topping == 1 ? puffs->srcP1 : puffs->srcP2).get() : nullptr;
}

constexpr SourceLock kLocks[] = {
    {1201, "OnNpcDianCan", 1201001, true, CupOfStation<1>},
    {1201, "OnNpcDianCan", 1201001, true, CupOfStation<2>},
    {1201, "OnSrcKaFeiFillSuc", 1201003, false, CupOfSource<1>, Fill::First},
    {1201, "OnKaFeiBei1AddDone", 1201004, true, CupOfStation<1>},
    {1201, "OnSrcKaFeiFillSuc", 1201006, false, CupOfSource<1>, Fill::Later},
    {1201, "OnSrcKaFeiFillSuc", 1201006, false, CupOfSource<2>, Fill::Later},
    {1212, "OnRushTimeStarted", 1212001, true, PuffTopping<1>},
    {1212, "OnDonePaoFuFillSuc", 1212001, false, PuffTopping<1>},
    {1219, "OnRushTimeStarted", 1219001, true, CoffeeTopping},
    {1219, "OnDoneKaFeiFillSuc", 1219001, false, CoffeeTopping},
    {1223, "OnNpcDianCan", 1223001, true, PuffTopping<2>},
    {1223, "OnDonePaoFuFillSuc", 1223001, false, PuffTopping<2>},
};

class KaFeiLesson : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    // Which fill of the coffee source the hook now running is; Any outside it.
    Fill fill = Fill::Any;
    // Cup 1 has been taught in this play.
    bool isGuidedTapSrcBei1 = false;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override {
        bool fills = hook == "OnSrcKaFeiFillSuc" && progress();
        if (fills) fill = StepAhead(1201003) && !isGuidedTapSrcBei1 ? Fill::First : Fill::Later;
        StoreLevel::OnStationHook(hook, station, object);
        for (const SourceLock& lock : kLocks) {
            if (lock.level != levelIndex.value || lock.hook != hook || !progress()) continue;
            if (lock.fill != Fill::Any && lock.fill != fill) continue;
            if (progress()->GetGuideIdIsDone(lock.guide)) continue;
            if (kit::SrcBase* source = lock.source(station)) source->isCanTap = !lock.locked;
        }
        if (fills && fill == Fill::First) isGuidedTapSrcBei1 = true;
        fill = Fill::Any;
    }
};

bool IsFill(Fill which) {
    auto* lesson = dynamic_cast<const KaFeiLesson*>(gameplay::GameLogic::CurrentLevel());
    return lesson && lesson->fill == which;
}

[[maybe_unused]] const bool registered = [] {
    gamecore::RegisterStepCondition("kaFeiFirstFill",
                                    [](engine::Component*, engine::Object*) { return IsFill(Fill::First); });
    gamecore::RegisterStepCondition("kaFeiLaterFill",
                                    [](engine::Component*, engine::Object*) { return IsFill(Fill::Later); });
    for (int level : {1201, 1212, 1219, 1223})
        gamecore::LevelFactory::Register<KaFeiLesson>(gamecore::LevelNumber{level});
    return true;
}();

}  // namespace
}  // namespace kafei
