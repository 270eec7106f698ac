// The reward videos as the screens meet them: readiness, the five-second
// rule, one payment per video to the screen that showed it, the music.

#include "reward_fixture.h"

#include "meta/economy/get_reward_panel.h"
#include "meta/shop/get_diamond_panel.h"
#include "meta/shop/shop_coin_panel.h"
#include "meta/shop/shop_panel.h"

namespace {

using test::RewardScreens;

TEST_F(RewardScreens, AVideoPaysOnlyAfterFiveSecondsAndOnlyOnce) {
    auto& panel = Open<meta::GetDiamondPanel>(meta::ShopMgr::kDiamondBundle, meta::ShopMgr::kDiamondName);
    Frames(2);
    ASSERT_TRUE(Shown(&panel.freeGetBtn->object()));
    EXPECT_EQ(TextOf(panel.freeCount), "x10");

    Tap(panel.freeGetBtn);
    Watch(4.9);
    EXPECT_EQ(data.GetUserDiamond(), 0);  // closed too early
    EXPECT_FALSE(ads->musicPaused());

    Frames(2);
    Tap(panel.freeGetBtn);
    Watch(5.0);
    EXPECT_EQ(data.GetUserDiamond(), 10);
    FireClosed();  // a stray second close event pays nothing more
    EXPECT_EQ(data.GetUserDiamond(), 10);
    EXPECT_EQ(achievements->GetCurCount(static_cast<int>(playerdata::AchievementID::Finish_Many_Video)), 1);
    auto* reward = Top<meta::GetRewardPanel>();
    ASSERT_TRUE(reward);
    reward->Collect();

    // A video the network does not count as watched pays nothing either.
    Settle();
    Tap(panel.freeGetBtn);
    Watch(6.0, false);
    EXPECT_EQ(data.GetUserDiamond(), 10);
}

TEST_F(RewardScreens, OnlyTheScreenThatShowedTheVideoIsPaid) {
    data.SetUserCoin(0);
    meta::ShopMgr::ShowShop(meta::ShopEntryType::Coin, meta::ShopEntryFocusType::None);
    auto* coins = Top<meta::ShopCoinPanel>();
    ASSERT_TRUE(coins);
    meta::ShopMgr::ShowGetFreeDiamondPanel();
    auto* diamonds = Top<meta::GetDiamondPanel>();
    ASSERT_TRUE(diamonds);
    Frames(2);
    EXPECT_EQ(TextOf(coins->itemFreeCount), "x200");

    coins->OnFreeTile();  // the coin page, under the free-diamond pop-up
    Watch(5.5);
    EXPECT_EQ(data.GetUserCoin(), 200);
    EXPECT_EQ(data.GetUserDiamond(), 0);
}

TEST_F(RewardScreens, ButtonsFollowReadinessAndAFailedVideoResumesTheMusic) {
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
    video->Fail();
    Frames(2);
    EXPECT_FALSE(ads->musicPaused());
    EXPECT_EQ(data.GetUserDiamond(), 0);
}

}  // namespace
