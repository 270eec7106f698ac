#include "stores/ShuiGuo/levels/level_shui_guo.h"

#include "stores/ShuiGuo/stations/nuo_mi_zi.h"
#include "stores/ShuiGuo/stations/shui_guo_lao.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/level_progress.h"

#include <utility>

namespace shuiguo {
namespace {

constexpr gamecore::LevelNumber kFirst{1651}, kBowlLesson{1653}, kEndless{1696};

[[maybe_unused]] const bool registered = [] {
    for (int n = kFirst.value; n <= kEndless.value; ++n)
        gamecore::LevelFactory::Register<LevelShuiGuo>(gamecore::LevelNumber{n});
    return true;
}();

// A fountain plate of the endless level has a second fruit when a draw of 1 to 99 is at most this.
constexpr int kSecondFruitUpTo = 79;

}  // namespace

void LevelShuiGuo::OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) {
    if (hook == "OnNuoMiZiDragPause") {
        auto* guide = dynamic_cast<NuoMiZiGuide*>(station);
        if (guide && StepAhead(kResumeRollingGuide)) {
            guide->StartGuide();
            progress()->UpdateGuideIdDone(kResumeRollingGuide);
        }
    }
    // The lesson's second cut waits while the board still cuts the first
    // fruit, and its second fruit into the bowl while that fruit's box is
    // still being filled: the lesson never points at a board or a box that
    // cannot answer.
    if (WaitsForBoard(hook, station)) {
        waitingForBoard_ = {std::string(hook), engine::Ref<engine::Component>(station),
                            engine::Ref<engine::Object>(object)};
        return;
    }
    if (hook == "OnShuiGuoLaoQieDone" && waitingForBoard_.station) {
        DeferredHook waiting = std::exchange(waitingForBoard_, {});
        StoreLevel::OnStationHook(hook, station, object);
        return OnStationHook(waiting.hook, waiting.station.get(), waiting.object.get());
    }
    BeforeStep(hook, station);
    StoreLevel::OnStationHook(hook, station, object);
}

bool LevelShuiGuo::WaitsForBoard(std::string_view hook, engine::Component* station) const {
    auto* bowls = dynamic_cast<MakeShuiGuoLao*>(station);
    if (!bowls || !bowls->caiBan || !bowls->caiBan->isInMake || levelIndex != kBowlLesson) return false;
    if (hook == "GuideQieShuiGuo2") return true;
    auto* secondBox = bowls->srcT2 ? bowls->srcT2->Get<SrcShuiGuoLao>() : nullptr;
    return hook == "OnShuiGuoLaoAdded" && secondBox && secondBox->curCanUseCount < 1 && StepAhead(1653007);
}

// A lesson that waits for a batch asks the pot to make it quickly.
void LevelShuiGuo::BeforeStep(std::string_view hook, engine::Component* station) {
    if (hook == "OnNpcDianCan" && levelIndex == kFirst)
        if (auto* board = dynamic_cast<MakeNuoMiZi*>(station); board && board->mianGuo && StepAhead(1651001))
            board->mianGuo->isAccelerateForGuide = true;
    if (hook == "GuideMakeP1")
        if (auto* bowls = dynamic_cast<MakeShuiGuoLao*>(station); bowls && bowls->p1Guo && StepAhead(1653003))
            bowls->p1Guo->isAccelerateForGuide = true;
}

std::vector<gamecore::FoodConfig> LevelShuiGuo::GetNormalCustomerOrder(int entryIndex) {
    if (levelIndex != kEndless) return StoreLevel::GetNormalCustomerOrder(entryIndex);
    if (auto kept = drawn_.find(entryIndex); kept != drawn_.end()) return kept->second;
    std::vector<gamecore::FoodConfig> order = StoreLevel::GetNormalCustomerOrder(entryIndex);
    for (auto& dish : order) {
        if (dish.type != gamecore::FoodType::PenQuan || !dish.config || dish.config->values.size() < 2)
            continue;
        auto options = std::make_shared<gamecore::FoodOptions>(*dish.config);
        bool second = random().Range(1, 100) <= kSecondFruitUpTo;
        options->values[1] = second ? random().Range(1, 4) : 0;
        dish.config = std::move(options);
    }
    drawn_[entryIndex] = order;
    return order;
}

}  // namespace shuiguo
