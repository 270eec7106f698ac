#pragma once
// The bad moments every cooker of every store goes through, on the store's
// kitchen fixture: done food burns when its countdown runs out, a single tap
// leaves it burnt, a revive brings it back with a fresh countdown and a
// double tap throws it into the bin; the story visitor's meal leaves no
// burnt food, smoke or ring behind; and the instant-cook flash goes with the
// reset. A store's table says what starts its cookers and what it serves.

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/dao_ji_shi.h"
#include "gameplay/kit/station.h"
#include "playerdata/data/user_data_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace test {

template <class Kitchen>
class CookerChecks : public Kitchen {
protected:
    using State = kit::CommonMakeState;

    CookerChecks()
        : burnt(this->Hear(gamecore::GameEvent::Kao_Hu_Le)),
          binned(this->Hear(gamecore::GameEvent::Request_Abandon_Food)) {}

    // A fresh kitchen for `level`, with nothing burnt or binned yet.
    void Reopen(int level) {
        if (this->kitchen) this->world.DestroyNow(*this->kitchen);
        this->Open(level);
        burnt.clear();
        binned.clear();
    }

    // The first shown cooker of a station, or the station when it is a cooker itself.
    kit::Cooker* FirstCooker(std::string_view station) {
        if (auto* cooker = this->Find(station).template Get<kit::Cooker>()) return cooker;
        auto* found = this->Find(station).template Get<kit::Station>();
        return found && !found->Cookers().empty() ? found->Cookers()[0] : nullptr;
    }

    // From done food to the bin, through a burn, a revive and a second burn.
    void BurnReviveAndBin(kit::Cooker& cooker, double burnSeconds,
                          std::string_view revive = gamecore::GameEvent::Revive_No_Kao_Hu) {
        ASSERT_EQ(cooker.curState, State::Done);
        this->Wait(burnSeconds + 0.2);
        ASSERT_EQ(cooker.curState, State::Hu) << "done food burns after " << burnSeconds << " seconds";
        ASSERT_EQ(burnt.size(), 1u);
        this->Tap(cooker.tapArea->object());
        EXPECT_EQ(cooker.curState, State::Hu) << "a single tap does nothing to burnt food";

        this->Send(revive);
        EXPECT_EQ(cooker.curState, State::Done) << "a revive brings the food back";
        EXPECT_TRUE(cooker.daoJiShi->IsCounting());
        this->Wait(burnSeconds + 0.2);
        ASSERT_EQ(cooker.curState, State::Hu) << "with a fresh countdown";

        this->DoubleTap(cooker.tapArea->object());
        EXPECT_EQ(cooker.curState, State::Reset);
        ASSERT_EQ(binned.size(), 1u) << "the burnt food goes to the bin";
    }

    // Food that never burns: the first dish waits in its place, still unburnt
    // long after, until the visitor's meal clears it.
    void NeverBurnsAndTheMealClears(const std::function<size_t()>& dishesOut) {
        EXPECT_EQ(dishesOut(), 1u) << "the first dish is in its place";
        this->Wait(20);
        EXPECT_TRUE(burnt.empty()) << "it never burns";
        this->Send(gamecore::GameEvent::NPC_All_Food_Received);
        this->Frame();
        EXPECT_EQ(dishesOut(), 0u) << "the visitor's meal clears it";
    }

    // Food burnt a second time, then the visitor is served: the cooker is empty
    // and ready, and nothing of the food is left.
    void TheMealTakesTheBurntFood(kit::Cooker& cooker, const std::function<size_t()>& dishesOut) {
        ASSERT_EQ(cooker.curState, State::Hu);
        engine::Ref<engine::Object> second(burnt.back());
        this->Send(gamecore::GameEvent::NPC_All_Food_Received);
        this->Frame();
        ExpectEmptyAndReady(cooker);
        EXPECT_TRUE(!second || second->destroying()) << "the burnt food is gone with the reset";
        EXPECT_EQ(dishesOut(), 0u) << "no dish of it waits for the customers";
    }

    // How many of `plates` hold food.
    template <class Plate>
    static size_t WithFood(const std::vector<Plate*>& plates) {
        return size_t(
            std::count_if(plates.begin(), plates.end(), [](const Plate* p) { return p->HasFood(); }));
    }
    // How many dishes stand in `places`, or in the machines of `station`.
    static size_t Standing(const std::vector<engine::Ref<engine::Object>>& places) {
        size_t n = 0;
        for (const auto& place : places) n += place->childCount();
        return n;
    }
    static size_t InMachines(const kit::Station& station) {
        size_t n = 0;
        for (const kit::Cooker* machine : station.Cookers()) n += machine->contentRoot->childCount();
        return n;
    }

    // After the visitor's meal the cooker is empty and ready, with no ring or smoke showing.
    static void ExpectEmptyAndReady(const kit::Cooker& cooker) {
        EXPECT_EQ(cooker.curState, State::Reset);
        EXPECT_TRUE(cooker.isCanFill);
        EXPECT_FALSE(cooker.daoJiShi->object().activeSelf()) << "the ring is gone with the reset";
        for (const auto* smoke : {&cooker.smokeMake, &cooker.smokeDone, &cooker.smokeHu})
            EXPECT_FALSE(*smoke && (*smoke)->activeSelf());
    }

    // With the instant-cook prop a tap on `source` makes done food at once,
    // with a flash in the cooker that the visitor's meal takes away.
    void InstantFlashGoesWithTheReset(kit::Cooker& cooker, std::string_view source, double settle = 0) {
        size_t before = cooker.object().childCount();
        this->Tap(this->Find(source));
        if (settle > 0) this->Wait(settle);
        ASSERT_EQ(cooker.curState, State::Done) << "done at once";
        EXPECT_TRUE(cooker.daoJiShi->IsCounting());
        EXPECT_EQ(cooker.object().childCount(), before + 1) << "the flash";
        this->Send(gamecore::GameEvent::NPC_All_Food_Received);
        this->Frame();
        EXPECT_EQ(cooker.object().childCount(), before);
    }

    // The food that burnt and the food thrown into the bin, as the bus told of them.
    std::vector<engine::Object*>& burnt;
    std::vector<engine::Object*>& binned;
};

}  // namespace test
