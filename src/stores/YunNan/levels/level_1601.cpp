/*
 * Opens the noodle station's sources one by one as the lesson moves on. The customer's order shuts
 * soup and topping, and each later hook reopens one of them while its step is still unfinished.
 */
#include "stores/YunNan/levels/level_1601.h"

#include "stores/YunNan/stations/guo_qiao_mi_xian.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_factory.h"

namespace yunnan {
namespace {

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1601>(gamecore::LevelNumber{1601});

// An empty reference or an object without a SrcBase is passed over.
void SetCanTap(const engine::Ref<engine::Object>& source, bool can) {
    if (auto* src = source ? source->Get<kit::SrcBase>() : nullptr) src->isCanTap = can;
}

}  // namespace

bool Level1601::Done(int step) const { return !StepAhead(step); }

void Level1601::OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) {
    auto* noodles = dynamic_cast<MakeGuoQiaoMiXian*>(station);
    if (noodles && hook == "OnNpcDianCan" && !Done(kNoodleStep)) {
        // Soup and topping wait for their steps; the lesson's noodles cook quickly.
        SetCanTap(noodles->srcT1, false);
        SetCanTap(noodles->srcP1, false);
        if (noodles->miXianGuo) noodles->miXianGuo->isAccelerateForGuide = true;
    }
    // Both conditions are worked out before the base class handles the hook. If a step finished in
    // there, Done would already be true afterwards and the source would stay shut.
    bool soupStep = noodles && hook == "OnGuoQiaoMiXianOutDone" && !Done(kSoupStep);
    bool toppingStep = noodles && hook == "OnGuoQiaoMiXianTangOutDone" && !Done(kToppingStep);
    StoreLevel::OnStationHook(hook, station, object);
    if (soupStep) {
        gamecore::GameDriver::Instance().ExecHandlers(
            gamecore::GameEvent::Accelerate_GuoQiaoMiXian_For_Guide);
        SetCanTap(noodles->srcT1, true);
    }
    if (toppingStep) SetCanTap(noodles->srcP1, true);
}

}  // namespace yunnan
