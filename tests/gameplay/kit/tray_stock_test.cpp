// Trays of three pieces on made-up events: one filled a piece at a time and
// one topped up by a batch, both refusing when full; a tap offers a piece,
// which leaves only when a plate took it; the count is told at each change.

#include "gameplay/kit/tray_stock.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

class Tray : public kit::TrayStock {
    COMPONENT(Tray, kit::TrayStock)

public:
    static inline bool fillsUp = false;
    std::vector<size_t> counts;  // each count told

    kit::TrayPlan Describe() const override {
        return {.fillEvent = "Request_Out_Test_Piece", .takeEvent = "Tap_Src_Test_Piece", .fillsUp = fillsUp};
    }

protected:
    void OnCountChanged() override { counts.push_back(canUseCount()); }
};
DEFINE_COMPONENT(Tray);

class TrayStockTest : public ::testing::Test {
protected:
    TrayStockTest() {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = "Tap_Src_Test_Piece";
        record->handler = [this](const gamecore::EventPayload&) { return plateTakes; };
        gamecore::GameDriver::Instance().AddHandler(record);
    }
    ~TrayStockTest() override { gamecore::GameDriver::Instance().Clear(); }

    Tray& Make(bool fillsUp) {
        Tray::fillsUp = fillsUp;
        engine::Object& root = world.CreateObject("tray", nullptr, false);
        root.SetActive(false);  // its pieces are set before it is made, as a template's are
        auto& tray = root.Add<Tray>();
        for (int i = 0; i < 3; ++i) tray.itemsList.emplace_back(&world.CreateObject("piece", &root));
        root.SetActive(true);
        world.Step(0);
        tray.counts.clear();
        return tray;
    }
    static bool Fill() { return gamecore::GameDriver::Instance().ExecHandlers("Request_Out_Test_Piece"); }

    engine::World world;
    bool plateTakes = true;
};

TEST_F(TrayStockTest, ATrayFillsAPieceOrToTheFullAndRefusesWhenFull) {
    struct Case {
        bool fillsUp;
        std::vector<size_t> counts;  // after each fill
    };
    for (const Case& c : {Case{false, {1, 2, 3}}, Case{true, {3}}}) {
        SCOPED_TRACE(c.fillsUp);
        Tray& tray = Make(c.fillsUp);
        EXPECT_EQ(tray.canUseCount(), 0u) << "a tray starts empty";
        for (size_t count : c.counts) {
            EXPECT_TRUE(Fill());
            EXPECT_EQ(tray.canUseCount(), count);
        }
        EXPECT_TRUE(tray.IsFull());
        EXPECT_FALSE(Fill()) << "a full tray refuses";
        EXPECT_EQ(tray.counts, c.counts);
        tray.OnTap();
        EXPECT_EQ(tray.canUseCount(), 2u);
        if (c.fillsUp) {
            EXPECT_TRUE(Fill()) << "a tray with room is topped up";
            EXPECT_EQ(tray.canUseCount(), 3u);
        }
        world.DestroyNow(tray.object());
    }
}

TEST_F(TrayStockTest, APieceLeavesOnlyWhenAPlateTookIt) {
    Tray& tray = Make(false);
    Fill();
    plateTakes = false;
    tray.OnTap();
    EXPECT_EQ(tray.canUseCount(), 1u);
    plateTakes = true;
    tray.OnTap();
    EXPECT_EQ(tray.canUseCount(), 0u);
    tray.OnTap();
    EXPECT_EQ(tray.counts, (std::vector<size_t>{1, 0})) << "an empty tray offers nothing";

    Fill();
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::NPC_All_Food_Received);
    EXPECT_EQ(tray.canUseCount(), 0u) << "the visitor's finished meal empties it";
}

}  // namespace
