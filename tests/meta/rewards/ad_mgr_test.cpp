// The reward videos as the screens meet them: readiness, the five-second
// rule, one payment per video to the screen that showed it, the music.

#include "reward_fixture.h"

#include "meta/economy/get_reward_panel.h"
#include "meta/shop/get_diamond_panel.h"
#include "meta/shop/shop_coin_panel.h"
#include "meta/shop/shop_panel.h"

#include "platform/backend/ini_text.h"
#include "platform/services/service_settings.h"
#include "support/expect_errors.h"

namespace {

using test::RewardScreens;

TEST_F(RewardScreens, AVideoPaysOnlyAfterFiveSecondsAndOnlyOnce) {
    auto& panel = Open<meta::GetDiamondPanel>(meta::ShopMgr::kDiamondBundle, meta::ShopMgr::kDiamondName);
    Frames(2);
    ASSERT_TRUE(Shown(&panel.freeGetBtn->object()));
    EXPECT_EQ(TextOf(panel.freeCount), "x10");

    Tap(panel.freeGetBtn);
    // Just under the limit: closing at 4.9 seconds pays nothing, yet the music must resume all the
    // same.
    Watch(4.9);
    EXPECT_EQ(data.GetUserDiamond(), 0);  // closed too early
    EXPECT_FALSE(ads->musicPaused());

    Frames(2);
    Tap(panel.freeGetBtn);
    // The limit is inclusive: 5.0 seconds is enough, and it pays the 10 that the button's x10
    // label shows.
    Watch(5.0);
    EXPECT_EQ(data.GetUserDiamond(), 10);
    FireClosed();  // a stray second close event pays nothing more
    EXPECT_EQ(data.GetUserDiamond(), 10);
    // The achievement counts paid videos, not shown ones: two have played by now and a third close
    // event has fired, but the count is 1.
    EXPECT_EQ(achievements->GetCurCount(static_cast<int>(shell::AchievementID::Finish_Many_Video)), 1);
    auto* reward = Top<meta::GetRewardPanel>();
    ASSERT_TRUE(reward);
    reward->Collect();

    // A video the network does not count as watched pays nothing either.
    Settle();
    Tap(panel.freeGetBtn);
    // Six seconds is past the limit, so only the false flag can hold the payment back and leave
    // the balance at 10.
    Watch(6.0, false);
    EXPECT_EQ(data.GetUserDiamond(), 10);
}

TEST_F(RewardScreens, OnlyTheScreenThatShowedTheVideoIsPaid) {
    data.SetUserCoin(0);
    meta::ShopMgr::ShowShop(meta::ShopEntryType::Coin, meta::ShopEntryFocusType::None);
    auto* coins = Top<meta::ShopCoinPanel>();
    ASSERT_TRUE(coins);
    // Both screens are now open over the same ad manager, so a payment sent to the topmost one, or
    // to both, would show up in the diamonds.
    meta::ShopMgr::ShowGetFreeDiamondPanel();
    auto* diamonds = Top<meta::GetDiamondPanel>();
    ASSERT_TRUE(diamonds);
    Frames(2);
    EXPECT_EQ(TextOf(coins->itemFreeCount), "x200");

    // Called directly because the pop-up lies over the tile.
    coins->OnFreeTile();  // the coin page, under the free-diamond pop-up
    Watch(5.5);
    EXPECT_EQ(data.GetUserCoin(), 200);
    EXPECT_EQ(data.GetUserDiamond(), 0);
}

TEST_F(RewardScreens, ButtonsFollowReadinessAndAFailedVideoResumesTheMusic) {
    // Set before the panel opens, so that the load counted below finds no video and the loading
    // button stands in for the free one.
    video->available = false;
    auto& panel = Open<meta::GetDiamondPanel>(meta::ShopMgr::kDiamondBundle, meta::ShopMgr::kDiamondName);
    Settle(0.6);
    EXPECT_FALSE(Shown(&panel.freeGetBtn->object()));
    EXPECT_EQ(video->loads, 1);  // one placement unless the settings name more
    Tap(panel.freeLoaingBtn);
    EXPECT_EQ(Tip(), "The video is loading. Try again soon.");

    video->available = true;
    ads->IsRewardAdLoaded();  // asks for a load; the screen hears of it
    EXPECT_TRUE(video->ready);
    Frames(2);
    EXPECT_TRUE(Shown(&panel.freeGetBtn->object()));

    Tap(panel.freeGetBtn);
    Frames(2);
    EXPECT_TRUE(ads->musicPaused());
    // A failure ends the video without the close event, so this path has to restart the music by
    // itself and pay nothing.
    video->Fail();
    Frames(2);
    EXPECT_FALSE(ads->musicPaused());
    EXPECT_EQ(data.GetUserDiamond(), 0);
}

TEST_F(RewardScreens, ASecondSetUpOnlyWarnsAndAnEarlyReadyTestSetsUp) {
    ads->Init();  // a warning, no error
    engine::Object& other = world.CreateObject("AdMgr 2");
    auto& fresh = other.Add<meta::AdMgr>();
    // The newer manager takes over as the instance, so the checks below run on one whose Init was
    // never called.
    Frames(1);
    EXPECT_EQ(meta::AdMgr::Instance(), &fresh);
    test::ExpectErrors errors;
    // Asking too early answers false, logs the single error counted below and does the set-up
    // itself.
    EXPECT_FALSE(fresh.IsRewardAdLoaded());
    EXPECT_TRUE(fresh.isInited);
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST(VideoSettings, TheNetworkIdsAndKeyAreSettingsAndNameTheLayers) {
    auto ini = platform::backend::ParseIni(
        "[ids]\nvideo_app = a1\nvideo_key = 0123456789abcdef0123456789abcdef\n"
        "video_placement_1 = p1\nvideo_placement_2 = p2\nvideo_placement_3 = p3\n",
        "settings.ini");
    auto settings = platform::services::ReadServiceSettings(ini);
    EXPECT_EQ(settings.ids.videoApp, "a1");
    EXPECT_EQ(settings.ids.videoPlacement3, "p3");
    // Installed before Init, so that the manager has the three placements to list; their order
    // decides the layer names, p2 being the second.
    platform::services::InstallServiceSettings(settings);
    engine::World world;
    auto& ads = world.CreateObject("AdMgr").Add<meta::AdMgr>();
    ads.Init();
    EXPECT_EQ(ads.ids().placements, (std::vector<std::string>{"p1", "p2", "p3"}));
    EXPECT_EQ(ads.GetLayerName("p2"), "(second layer: p2)");
    EXPECT_EQ(ads.GetLayerName("zz"), "(unknown layer: zz)");
    // Installed settings outlive this test's world. Left in place, they would give later tests
    // three placements where one load is expected. An ASSERT above that returned early would skip
    // this reset.
    platform::services::InstallServiceSettings({});
}

}  // namespace
