// The energy pop-up: refills, videos and the full energy that closes it.

#include "economy_fixture.h"

#include "meta/economy/energy_panel.h"

#include "support/disk_full.h"
#include "support/expect_errors.h"

namespace {

using meta::EnergyPanel;
using test::EconomyScreens;

// A reward video service that the test finishes by hand.
struct FakeVideos {
    int shown = 0;
    bool loaded = true;
    void Install() {
        meta::EconomyHooks::isRewardAdLoaded = [this] { return loaded; };
        meta::EconomyHooks::showRewardAd = [this] {
            ++shown;
            return true;
        };
        meta::EconomyHooks::curShowRewardAdIndex = [this] { return shown; };
    }
    static void Finish() {
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Reward_Ad_Closed_And_Need_Reward);
    }
};

constexpr const char* kBundle = "prefab/main/energy";
constexpr const char* kName = "energy_panel";

TEST_F(EconomyScreens, ARefillTakesOneHundredDiamondsOnceHoweverFastTheTaps) {
    data.SetUserEnergy(2);
    data.SetUserDiamond(250);
    EnergyPanel& panel = Open<EnergyPanel>(kBundle, kName);
    Settle(0.6);
    EXPECT_EQ(TextOf(panel.countTxt), "2/5");
    EXPECT_EQ(TextOf(panel.energyRestoreTime), "Next energy in 26:40");
    DrawFrame();
    Keep("economy_energy_panel");

    for (int tap = 0; tap < 4; ++tap) panel.OnBuyBtn();
    EXPECT_EQ(data.GetUserDiamond(), 150);
    EXPECT_EQ(data.GetUserEnergy(), 5);
    Settle(1.5);  // the pulse, the 30-frame fill, the full tip
    EXPECT_FALSE(AnyPopOpen());
    EXPECT_EQ(data.GetUserDiamond(), 150);
}

// A write that fails midway (the disk is full) undoes the whole refill: the
// diamonds stay, the energy stays, the time toward the next point is kept,
// and the panel shows what is stored.
TEST_F(EconomyScreens, ARefillWhoseWriteFailsMidwayStoresNothing) {
    data.SetUserEnergy(2);
    data.SetUserDiamond(250);
    // Closed with 700 seconds toward the third point, and started again at once.
    playerdata::UserDefaults::SetInt(playerdata::UserDefaults::Last_Energy_Restore_Process, 700);
    playerdata::UserDefaults::SetInt64(playerdata::UserDefaults::Last_Close_Time, clock->curTime());
    Relaunch(0);
    playerdata::PlayerDataHooks failing;
    failing.diamondsSpent = [](int) { engine::log::Error("cannot write: the disk is full"); };
    data.SetHooks(failing);
    test::ExpectErrors diskFull;
    EnergyPanel& panel = Open<EnergyPanel>(kBundle, kName);
    Settle(0.6);
    Tap(panel.buyBtn);
    Settle(1.5);
    EXPECT_EQ(data.GetUserDiamond(), 250);
    EXPECT_EQ(data.GetUserEnergy(), 2);
    EXPECT_EQ(TextOf(panel.countTxt), "2/5");
    EXPECT_TRUE(AnyPopOpen()) << "the player may try again";
    EXPECT_TRUE(panel.buyBtn->interactable);
    EXPECT_EQ(diskFull.messages.size(), 1u);
    EXPECT_TRUE(energy->restoreProcess) << "the energy still comes back with time";
    EXPECT_GE(energy->curTimeProcess, 700);
    EXPECT_GE(playerdata::UserDefaults::GetInt(playerdata::UserDefaults::Last_Energy_Restore_Process), 700);
}

// The points for the time the game was closed fail to store at the start:
// the clock carries more than a point until its next tick pays them, and the
// top bar opened meanwhile shows no time left, not a negative one.
TEST_F(EconomyScreens, AStartWhosePointsFailToStoreShowsNoNegativeWait) {
    data.SetUserEnergy(2);
    playerdata::UserDefaults::SetInt(playerdata::UserDefaults::Last_Energy_Restore_Process, 300);
    playerdata::UserDefaults::SetInt64(playerdata::UserDefaults::Last_Close_Time, clock->curTime());
    {
        test::DiskFullForTheNextCount disk;
        Relaunch(4000);
        EXPECT_EQ(disk.failures(), 1u);
    }
    meta::UserAssetsUI& bar = TopBar();
    EXPECT_EQ(TextOf(bar.energyValue), "2/5");
    EXPECT_EQ(TextOf(bar.energyRestoreTime), "00:00\n+1");
    Settle(1);
    EXPECT_EQ(TextOf(bar.energyValue), "4/5");
    EXPECT_EQ(TextOf(bar.energyRestoreTime).find('-'), std::string::npos) << TextOf(bar.energyRestoreTime);
}

// The game killed between the price and the energy: started again on the
// same data, it finds neither written.
TEST_F(EconomyScreens, ARefillKilledBetweenItsWritesIsNotMadeAtAll) {
    data.SetUserEnergy(2);
    data.SetUserDiamond(250);
    EnergyPanel& panel = Open<EnergyPanel>(kBundle, kName);
    Settle(2.5);  // long enough for the clock's last value to be stored
    ASSERT_TRUE(KilledWhen(gamecore::GameEvent::Diamond_Update_UI, [&] { Tap(panel.buyBtn); }))
        << "the kill did not fall after the price was written";
    panel.Dispose();
    Settle(1);
    Relaunch(0);
    EXPECT_EQ(data.GetUserDiamond(), 250);
    EXPECT_EQ(data.GetUserEnergy(), 2);
}

TEST_F(EconomyScreens, ARefillIsRefusedOnceTheEnergyIsFull) {
    data.SetUserEnergy(4);
    data.SetUserDiamond(500);
    EnergyPanel& panel = Open<EnergyPanel>(kBundle, kName);
    Frames(2);
    data.SetUserEnergy(5);  // restored while the panel is open, before it closed
    panel.OnBuyBtn();
    EXPECT_EQ(data.GetUserDiamond(), 500);
}

TEST_F(EconomyScreens, TooFewDiamondsSendThePlayerForMore) {
    int sentForDiamonds = 0;
    meta::EconomyHooks::getDiamond = [&] { ++sentForDiamonds; };
    data.SetUserEnergy(1);
    data.SetUserDiamond(99);
    EnergyPanel& panel = Open<EnergyPanel>(kBundle, kName);
    Frames(2);
    panel.OnBuyBtn();
    EXPECT_EQ(sentForDiamonds, 1);
    EXPECT_EQ(data.GetUserDiamond(), 99);
    EXPECT_EQ(data.GetUserEnergy(), 1);
    EXPECT_TRUE(AnyPopOpen());
}

TEST_F(EconomyScreens, OnlyThePanelsOwnVideoPaysAndOnlyOnce) {
    FakeVideos videos;
    videos.Install();
    data.SetUserEnergy(3);
    EnergyPanel& panel = Open<EnergyPanel>(kBundle, kName);
    Frames(2);
    EXPECT_TRUE(Shown(panel.freeBtn ? &panel.freeBtn->object() : nullptr));
    FakeVideos::Finish();  // a video started elsewhere
    EXPECT_EQ(data.GetUserEnergy(), 3);
    Tap(panel.freeBtn);
    FakeVideos::Finish();
    FakeVideos::Finish();
    EXPECT_EQ(data.GetUserEnergy(), 4);
    Settle(1);
    EXPECT_TRUE(AnyPopOpen());  // still below five
}

TEST_F(EconomyScreens, OpeningAtFullEnergyClosesAtOnce) {
    auto pop = std::make_shared<framework::ui::PopLayout>(kBundle, kName, "", true, false);
    pop->isBlurBackGround = false;
    pop->show();
    Settle(1);
    EXPECT_FALSE(AnyPopOpen());
}

}  // namespace
