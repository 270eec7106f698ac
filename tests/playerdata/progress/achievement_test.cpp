/*
 * Follows achievements from the table through counting and crossing a target to the reward and the
 * cloud save. The tests call AchievementMgr on the `run` that the Progress fixture builds, then
 * read the outcome from `data`, the UserDefaults keys and the events the fixture records. No test
 * here calls `run->Enter`, since counts and claims work without a started clock. Fired counts from
 * the beginning of a test, so later expectations include earlier events.
 */
#include "progress_fixture.h"

#include "playerdata/data/cloud_save.h"
#include "playerdata/localization/localization.h"
#include "support/expect_errors.h"

#include "engine/render/camera.h"
#include "engine/ui/tooltip.h"
#include "framework/ui/ui_overlay.h"

#include <set>

namespace {

using playerdata::AchievementID;
using playerdata::AchievementMgr;
using playerdata::UserDefaults;
using Progress = test::Progress;

TEST_F(Progress, TheTableHoldsNinetyOneAchievementsInDisplayOrder) {
    // Despite its name the result is read by position, so the checks below pin the order of the
    // rows as well as their content. A repeated id would make the set smaller than 91.
    const auto& items = run->achievements.achievementsDic();
    ASSERT_EQ(items.size(), 91u);
    std::set<AchievementID> ids;
    for (const auto& item : items) ids.insert(item.id);
    EXPECT_EQ(ids.size(), 91u);
    EXPECT_EQ(items.front().id, AchievementID::Make_Many_JianBing);
    EXPECT_EQ(items[4].id, AchievementID::Shop_Total_Stars_1);
    EXPECT_EQ(items[4].targetCount, 72);
    EXPECT_EQ(items.back().id, AchievementID::Make_Many_Food);
    EXPECT_EQ(items.back().rewardCount, 200);
    EXPECT_EQ(items[1].rewardCount, -100);  // coins are stored negative
    EXPECT_EQ(items[34].descriptionKey, "achi_make_many_zzb");
    EXPECT_EQ(items[34].titleKey, "achi_make_many_zzb_title");
    EXPECT_EQ(items[23].descriptionKey, "achi_shop_total_stars_s1");
    // This string keeps the capitals of the id, unlike the text keys, and is also the UserDefaults
    // key of the stored count.
    EXPECT_EQ(items[0].GetKeyString(), "Achievement_Make_Many_JianBing");
}

TEST_F(Progress, ReachingATargetLightsTheBadgeOnce) {
    AchievementMgr& a = run->achievements;
    a.UpdateProcess(AchievementID::Earn_Many_Coin, 0);
    a.UpdateProcess(AchievementID::Earn_Many_Coin, 19999);
    EXPECT_EQ(Fired("Check_Achievement_Red_Dot"), 0);
    // The total goes from 19999 to 24999 and then to 25000, and the two steps together fire one
    // event: only a move from below the target to it or beyond counts.
    a.UpdateProcess(AchievementID::Earn_Many_Coin, 5000);  // one jump far past
    a.UpdateProcess(AchievementID::Earn_Many_Coin, 1);
    EXPECT_EQ(Fired("Check_Achievement_Red_Dot"), 1);
    EXPECT_EQ(a.GetProcess(AchievementID::Earn_Many_Coin), 25000);  // never capped

    // A total set below the target and back above crosses again.
    a.SetProcess(AchievementID::Shop_Total_Stars_2, 96);
    // Falling to 10 arms the badge again: the first 96 raised the events from 1 to 2, the second
    // makes them 3.
    a.SetProcess(AchievementID::Shop_Total_Stars_2, 10);
    a.SetProcess(AchievementID::Shop_Total_Stars_2, 96);
    EXPECT_EQ(Fired("Check_Achievement_Red_Dot"), 3);
    EXPECT_EQ(UserDefaults::GetInt("Achievement_Shop_Total_Stars_2"), 96);
}

TEST_F(Progress, TheCrossingTipWaitsForTheTipToLoad) {
    playerdata::Localization terms(
        {{"en",
          {{"achi_reached_tips_title", "Achievement: "}, {"achi_lose_many_times_title", "Never Give Up"}}}});
    terms.MakeActive();
    {
        test::ExpectErrors missing;  // the other 90 titles are not in this small table
        // The fixture created the achievements before this table became active, so they need the
        // event to read their texts again.
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Swith_Language);
        // Each achievement looks up a title and a description, 182 lookups in all, and the one
        // title found leaves 181 errors.
        EXPECT_EQ(missing.messages.size(), 2u * 91 - 1);
    }
    EXPECT_EQ(run->achievements.Find(AchievementID::Lose_Many_Times)->title, "Never Give Up");
    engine::Object& tipObject = run->world->CreateObject("tips", nullptr, true);
    run->world->CreateObject("camera").Add<engine::Camera>();
    auto& tips = tipObject.Add<engine::Tooltip>();
    // Hidden first, so that shown() can turn true only through the crossing.
    tips.Hide();
    framework::ui::UIOverlay::Instance().SetSimpleTips(&tips);
    // Nine is one short of the target; the next update makes ten and brings up the tip.
    run->achievements.UpdateProcess(AchievementID::Lose_Many_Times, 9);
    EXPECT_FALSE(tips.shown());
    run->achievements.UpdateProcess(AchievementID::Lose_Many_Times, 1);
    EXPECT_TRUE(tips.shown());
    // The overlay was handed a pointer to a tooltip that lives in this run's world, so it is taken
    // back while that world still exists.
    framework::ui::UIOverlay::Instance().SetSimpleTips(nullptr);
}

TEST_F(Progress, ARewardIsPaidOnceAndOnlyWhenReached) {
    AchievementMgr& a = run->achievements;
    // Both balances start at zero so that they end equal to what was paid out.
    data.SetUserCoin(0);
    data.SetUserDiamond(0);
    EXPECT_FALSE(a.ClaimReward(AchievementID::Make_Many_DouJiang));
    a.UpdateProcess(AchievementID::Make_Many_DouJiang, 100);
    a.UpdateProcess(AchievementID::Make_Many_JianBing, 100);
    EXPECT_TRUE(a.IsExistCanGetReward());
    for (int tap = 0; tap < 3; ++tap) {
        a.ClaimReward(AchievementID::Make_Many_DouJiang);
        a.ClaimReward(AchievementID::Make_Many_JianBing);
    }
    // One reward is 100 coins and the other 5 diamonds; paying on a second tap would show 200 or
    // 10.
    EXPECT_EQ(data.GetUserCoin(), 100);
    EXPECT_EQ(data.GetUserDiamond(), 5);
    EXPECT_FALSE(a.IsExistCanGetReward());
    EXPECT_TRUE(UserDefaults::GetBool("Achievement_Make_Many_JianBing_Reward"));
}

TEST_F(Progress, StoresMapToTheirStarAchievement) {
    using gamecore::StoreNumber;
    EXPECT_EQ(AchievementMgr::GetStoreStarAchiID(StoreNumber{101}), AchievementID::Shop_Total_Stars_1);
    EXPECT_EQ(AchievementMgr::GetStoreStarAchiID(StoreNumber{402}), AchievementID::Shop_Total_Stars_S1);
    EXPECT_EQ(AchievementMgr::GetStoreStarAchiID(StoreNumber{1701}), AchievementID::Shop_Total_Stars_17);
    test::ExpectErrors errors;
    EXPECT_EQ(AchievementMgr::GetStoreStarAchiID(StoreNumber{302}), AchievementID::Unknown);
    EXPECT_EQ(AchievementMgr::GetStoreStarAchiID(StoreNumber{802}), AchievementID::Unknown);
    // 302 and 802 have no star achievement and give Unknown silently, while the default
    // StoreNumber below gives Unknown and logs an error.
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(AchievementMgr::GetStoreStarAchiID(StoreNumber{}), AchievementID::Unknown);
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(Progress, AnIdOutsideTheTableIsReportedAndChangesNothing) {
    test::ExpectErrors errors;
    run->achievements.UpdateProcess(AchievementID::Unknown, 5);
    // An id outside the table on purpose.
    run->achievements.SetProcess(AchievementID(999), 5);
    EXPECT_EQ(run->achievements.GetProcess(AchievementID::Unknown), 0);
    // UpdateProcess, SetProcess and GetProcess log one message each, and the read still returns 0.
    EXPECT_EQ(errors.messages.size(), 3u);
    EXPECT_FALSE(UserDefaults::HasKey("Achievement_Unknown"));
}

TEST_F(Progress, TheCloudSaveCarriesCountsAndClaims) {
    run->achievements.UpdateProcess(AchievementID::Get_Many_Zan, 600);
    ASSERT_TRUE(run->achievements.ClaimReward(AchievementID::Get_Many_Zan));
    run->achievements.UpdateProcess(AchievementID::Use_Many_Days, 3);
    std::string save = data.GetUserDataStr();

    // The save was taken after the claim. With the store wiped, the claim flag read below has to
    // come out of the save.
    UserDefaults::DeleteAll();
    ASSERT_TRUE(data.RestoreClientByServerData(save));
    // The same manager answers, with no Restart in between: a restore takes effect in the running
    // game.
    EXPECT_EQ(run->achievements.GetProcess(AchievementID::Get_Many_Zan), 600);
    EXPECT_TRUE(UserDefaults::GetBool("Achievement_Get_Many_Zan_Reward"));
    EXPECT_EQ(run->achievements.GetProcess(AchievementID::Use_Many_Days), 3);
}

}  // namespace
