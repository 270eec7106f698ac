// The top bar, the gain flights and the reward pop-up, as the player sees them.

#include "economy_fixture.h"

#include "meta/economy/get_reward_panel.h"

namespace {

using meta::GetRewardPanel;
using test::EconomyScreens;
namespace GameEvent = gamecore::GameEvent;

TEST_F(EconomyScreens, TheTopBarCountsDownEnergyAndShowsInfiniteEnergy) {
    meta::UserAssetsUI& bar = TopBar();
    EXPECT_EQ(TextOf(bar.energyValue), "5/5");
    EXPECT_EQ(TextOf(bar.energyRestoreTime), "");
    data.UpdateUserEnergy(-1);
    Frames(2);
    EXPECT_EQ(TextOf(bar.energyValue), "4/5");
    EXPECT_EQ(TextOf(bar.energyRestoreTime), "26:40\n+1");
    for (int i = 0; i < 5; ++i) Frames(60);  // five seconds of clock
    EXPECT_EQ(TextOf(bar.energyRestoreTime), "26:35\n+1");
    // The countdown reads at a glance on the cream pill, even where a 4:3
    // screen draws the bar smaller.
    EXPECT_GE(bar.energyRestoreTime->shownFontSize(), 28);
    engine::Color cream;
    ASSERT_TRUE(engine::Color::FromHex("#fffaf0", cream));
    EXPECT_GE(test::ContrastRatio(bar.energyRestoreTime->color, cream), 4.5);
    DrawFrame();
    Keep("economy_top_bar");

    energy->GrantInfiniteEnergy(3600);
    Frames(2);
    EXPECT_EQ(TextOf(bar.energyValue), "Unlimited");
    EXPECT_EQ(TextOf(bar.energyRestoreTime), "60:00");
    // The word fills its box, so the boxes of the icon, the word and the time keep apart.
    auto span = [](const engine::Object& part) {
        auto corners = part.rect()->WorldCorners();
        return std::pair{corners[0].x, corners[2].x};
    };
    auto icon = span(bar.energyIcon->object());
    auto word = span(bar.energyValue->object());
    auto time = span(bar.energyRestoreTime->object());
    EXPECT_LE(icon.second, word.first);
    EXPECT_LE(word.second, time.first);
    DrawFrame();
    Keep("economy_top_bar_unlimited");
}

// Energy spent, the game closed, the clock moved on, the game started again:
// the top bar shows the points that came back meanwhile and the time to the
// next; infinite energy goes on with what is left of it.
TEST_F(EconomyScreens, EnergyComesBackOverTheTimeTheGameWasClosed) {
    meta::UserAssetsUI* bar = &TopBar();
    for (int level = 0; level < 3; ++level) data.UpdateUserEnergy(-1);  // three levels started
    Frames(300, 1.0);
    EXPECT_EQ(TextOf(bar->energyValue), "2/5");
    EXPECT_EQ(TextOf(bar->energyRestoreTime), "21:40\n+1");
    auto closeAndStartAgain = [&](int64_t away) {
        world.DestroyNow(*bar->object().parent());
        Relaunch(away);
        bar = &TopBar();
    };

    closeAndStartAgain(4000);  // 300 + 4000 seconds: two points, 1100 toward the next
    EXPECT_EQ(data.GetUserEnergy(), 4);
    EXPECT_EQ(TextOf(bar->energyValue), "4/5");
    EXPECT_EQ(TextOf(bar->energyRestoreTime), "08:20\n+1");
    Frames(500, 1.0);
    EXPECT_EQ(TextOf(bar->energyValue), "5/5");
    EXPECT_EQ(TextOf(bar->energyRestoreTime), "");

    energy->GrantInfiniteEnergy(1000);
    Frames(2);
    closeAndStartAgain(400);
    EXPECT_EQ(TextOf(bar->energyValue), "Unlimited");
    EXPECT_EQ(TextOf(bar->energyRestoreTime), "10:00");
    closeAndStartAgain(600);
    EXPECT_EQ(TextOf(bar->energyValue), "5/5") << "no second of infinite energy is left";
    EXPECT_EQ(TextOf(bar->energyRestoreTime), "");
}

TEST_F(EconomyScreens, ARewardIsFilledBetweenCreationAndStartAndFliesOnCollect) {
    meta::UserAssetsUI& bar = TopBar();
    data.SetUserCoin(1000);
    Frames(1);
    data.UpdateUserCoin(120, false);  // the granting code credits first
    data.UpdateUserDiamond(10, false);
    bool startedWithRows = false;
    GetRewardPanel& panel =
        Open<GetRewardPanel>("prefab/main/get_reward", "get_reward_panel", [&](GetRewardPanel& p) {
            p.SetCoin(120);
            p.SetDiamond(10);
            p.SetInfiniteEnergy(900);
            // Created, filled here, started after: the buttons are bound only at the start.
            startedWithRows = p.coin->activeSelf() && p.okBtn->onClick.empty();
        });
    EXPECT_TRUE(startedWithRows);
    // Infinite energy is the player's at once, before any flight.
    EXPECT_EQ(playerdata::UserDefaults::GetInt(playerdata::UserDefaults::Infinite_Energy_Left_Time), 900);
    EXPECT_FLOAT_EQ(panel.contentRoot->transform().localScale().x, 1.0f);  // three rows
    Settle(0.6);
    EXPECT_FALSE(panel.okBtn->onClick.empty());
    DrawFrame();
    Keep("economy_reward_popup");

    Tap(panel.okBtn);
    panel.Collect();                            // a second tap collects nothing more
    EXPECT_EQ(TextOf(bar.coinValue), "1,000");  // the coins are still in the air
    data.UpdateUserCoin(-50, true);             // a purchase made meanwhile
    Frames(20);
    Settle(1.5);
    EXPECT_EQ(TextOf(bar.coinValue), "1,070");  // the stored total when they land
    EXPECT_EQ(data.GetUserDiamond(), 10);
    EXPECT_EQ(energy->infiniteLeftTime > 800, true);
    EXPECT_FALSE(AnyPopOpen());
}

TEST_F(EconomyScreens, OneOrTwoRowsAreShownLargerAndEmptyValuesShowNothing) {
    GetRewardPanel& panel =
        Open<GetRewardPanel>("prefab/main/get_reward", "get_reward_panel", [](GetRewardPanel& p) {
            p.SetCoin(300);
            p.SetDanGao(0);
        });
    Frames(2);
    EXPECT_FLOAT_EQ(panel.contentRoot->transform().localScale().x, 1.2f);
    EXPECT_FALSE(panel.danGao->activeSelf());
    EXPECT_TRUE(panel.coin->activeSelf());
}

TEST_F(EconomyScreens, AFlightWithoutATargetStillRedrawsAndAPropFindsTheShopButton) {
    std::vector<int> coinUpdates;
    auto record = std::make_shared<gamecore::GameEventHandler>();
    record->eventID = std::string(GameEvent::Coin_Update_UI);
    record->handler = [&](const gamecore::EventPayload& payload) {
        coinUpdates.push_back(std::any_cast<int>(payload));
        return false;
    };
    gamecore::GameDriver::Instance().AddHandler(record);
    engine::Object& holder = world.CreateObject("screen", nullptr, true);
    auto* coins = &world.Instantiate(*Template("prefab/main/economy", "coin_anim"), &holder);
    playerdata::UserDataMgr::Instance().SetUserCoin(120);
    auto& flight = *coins->Get<meta::AddCoinAnim>();
    flight.Go(0, 0, 0);
    EXPECT_EQ(flight.targetCoinCount, 120);
    playerdata::UserDataMgr::Instance().SetUserCoin(90);  // spent while it flies
    Frames(2);
    // No bar: ended at once, and said so, with the total the player has now.
    EXPECT_EQ(coinUpdates, (std::vector<int>{120, 90, 90}));

    engine::Object& shop = world.CreateObject("shop", &holder, true);
    shop.Add<meta::ShopBtn>();
    Frames(1);
    auto* prop =
        world.Instantiate(*Template("prefab/main/economy", "prop_anim"), &holder).Get<meta::AddPropAnim>();
    prop->Go(static_cast<int>(gamecore::PropType::No_Kao_Hu), 0, 0, 0);
    EXPECT_EQ(prop->target.get(), &shop);
    EXPECT_EQ(prop->icon->sprite, prop->noKaoHu);
    EXPECT_TRUE(prop->flying());
}

}  // namespace
