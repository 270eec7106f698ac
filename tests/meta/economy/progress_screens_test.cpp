// The achievement, task and login-gift pop-ups and the map's badges.

#include "economy_fixture.h"

#include "meta/economy/achievement_panel.h"
#include "meta/economy/daily_reward_panel.h"
#include "meta/economy/energy_panel.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/economy/red_dots.h"
#include "meta/economy/task_panel.h"
#include "support/expect_errors.h"

#include "actions/effects/entry_anims.h"

#include "shell/app/entry_rules.h"

#include <algorithm>
#include <cmath>

namespace {

using playerdata::AchievementID;
using test::ContrastRatio;
using test::EconomyScreens;
namespace GameEvent = gamecore::GameEvent;
using UD = playerdata::UserDefaults;

// One achievement is filled to its target and another merely advanced, so the list has a single
// row to claim. Opening must scroll to that row, two claims must pay one reward, and afterwards
// nothing may be left to claim.
TEST_F(EconomyScreens, TheAchievementListOpensAtTheFirstClaimableRowAndPaysItOnce) {
    TopBar();
    const auto& table = achievements->achievementsDic();
    playerdata::AchievementID fortieth = table[40].id;
    achievements->SetProcess(fortieth, table[40].targetCount);
    achievements->UpdateProcess(AchievementID::Make_Many_JianBing, 30);
    // Both balances start at zero, so the balance at the end is the reward itself and a double
    // payment would show.
    data.SetUserDiamond(0);
    data.SetUserCoin(0);

    auto& panel = Open<meta::AchievementPanel>("prefab/main/achievement", "achievement_panel");
    Settle(0.6);
    EXPECT_EQ(panel.achiKeys.size(), 91u);
    EXPECT_EQ(panel.firstShown(), 40);
    DrawFrame();
    Keep("economy_achievements");

    meta::AchievementItemUI* row = nullptr;
    // The row is looked up by its achievement rather than its place, and entries without an object
    // or without the view are passed over.
    for (const auto& item : panel.itemsList->GetListItemGroup())
        if (auto* view = item ? item->Get<meta::AchievementItemUI>() : nullptr;
            view && view->data == fortieth)
            row = view;
    ASSERT_TRUE(row);
    ASSERT_TRUE(Shown(row->rwardBtn ? &row->rwardBtn->object() : nullptr));
    row->OnGetRewardBtn();
    // Calls the handler directly, so the refusal has to come from the row and not from a hidden or
    // disabled button.
    row->OnGetRewardBtn();
    Settle();
    // The sign of the reward picks the currency: 5 would pay 5 diamonds, -50 would pay 50 coins.
    int reward = table[40].rewardCount;
    EXPECT_EQ(reward > 0 ? data.GetUserDiamond() : data.GetUserCoin(), std::abs(reward));
    EXPECT_TRUE(Shown(row->rewardedIcon.get()));
    EXPECT_FALSE(achievements->IsExistCanGetReward());
}

// The closed gift's breathing only livens the panel up: it moves on ambient frames alone.
TEST_F(EconomyScreens, TheTaskGiftBreathesOnAmbientFramesAlone) {
    auto& panel = Open<meta::TaskPanel>("prefab/main/task", "task_panel");
    Settle(0.6);
    ASSERT_EQ(panel.giftSkeletonAnim->playing(), "standby");
    engine::Transform& box = panel.giftSkeletonAnim->transform();
    world.clock().ambientFrame = false;
    // Taken by value, so it keeps the scale from before the five frames even as the box moves on.
    glm::vec3 held = box.localScale();
    Frames(5);
    EXPECT_EQ(box.localScale(), held);
    world.clock().ambientFrame = true;
    Frames(1);
    EXPECT_NE(box.localScale(), held);
}

// Claiming two of the three tasks readies the big gift of 200 coins and 10 diamonds. Claims and
// opening are each tried twice, and the final balances show whether anything was paid double.
TEST_F(EconomyScreens, TwoClaimedTasksOpenTheBigGiftOnce) {
    TopBar();
    data.SetUserCoin(0);
    data.SetUserDiamond(0);
    auto& panel = Open<meta::TaskPanel>("prefab/main/task", "task_panel");
    Settle(0.6);
    ASSERT_EQ(panel.rows().size(), 3u);
    EXPECT_EQ(TextOf(panel.leftTimeTxt), "24:00:00");
    EXPECT_EQ(panel.giftSkeletonAnim->playing(), "standby");

    for (int slot = 0; slot < 2; ++slot) {
        const playerdata::TaskItem& task = *panel.rows()[size_t(slot)]->data;
        // Writes the progress into the task itself without telling the panel, which is why
        // ReloadUI follows before the claim buttons are tapped.
        task.SetCurCount(task.targetCount);
    }
    panel.ReloadUI(nullptr);
    int paid = 0;
    for (int slot = 0; slot < 2; ++slot) {
        auto& row = *panel.rows()[size_t(slot)];
        Tap(row.rwardBtn);
        row.OnGetRewardBtn();  // a second tap
        paid += row.data->rewardCount;
    }
    Frames(2);
    // The second claim moves the gift from "standby" to "beforeopen" and brings up its button; the
    // gift itself is not paid yet.
    EXPECT_EQ(panel.giftSkeletonAnim->playing(), "beforeopen");
    EXPECT_TRUE(Shown(panel.getGiftBtn ? &panel.getGiftBtn->object() : nullptr));
    Settle(0.5);
    DrawFrame();
    Keep("economy_tasks");

    // Opens the gift through the panel's handler; the reward pop-up must then be the top one.
    panel.OnGiftSkeletonAnim();
    auto* reward = Top<meta::GetRewardPanel>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->coinValue, 200);
    EXPECT_EQ(reward->diamondValue, 10);
    panel.OnGiftSkeletonAnim();  // opened already
    Settle();
    // The expected totals start from the big gift and add both tasks by sign: rewards of 5 and
    // -100 would make 15 diamonds and 300 coins.
    int diamonds = 10, coins = 200;
    for (int slot = 0; slot < 2; ++slot) {
        int r = panel.rows()[size_t(slot)]->data->rewardCount;
        (r > 0 ? diamonds : coins) += std::abs(r);
    }
    (void)paid;
    EXPECT_EQ(data.GetUserDiamond(), diamonds);
    EXPECT_EQ(data.GetUserCoin(), coins);
    // The tasks achievement moves by one per claimed task, so the repeated taps must not raise it
    // past 2.
    EXPECT_EQ(achievements->GetProcess(AchievementID::Finish_Many_Task), 2);
}

// The game killed between the price of an exchange and the new task: started
// again, it has taken no diamonds and the tasks are those it had.
TEST_F(EconomyScreens, ATaskExchangeKilledMidwayIsNotMadeAtAll) {
    data.SetUserDiamond(20);
    // Sorted, so that the comparison asks which tasks are in use and not in what order the
    // restarted manager lists them.
    auto inUse = [&] {
        std::vector<int> ids;
        for (const playerdata::TaskItem* task : tasks->inUseTasksList()) ids.push_back(int(task->id));
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    std::vector<int> before = inUse();
    auto& panel = Open<meta::TaskPanel>("prefab/main/task", "task_panel");
    Settle(0.6);
    // The tap happens in a forked copy, which dies as the diamond event fires. This process sees
    // just the exit status and later reads what the copy left in the store.
    ASSERT_TRUE(KilledWhen(GameEvent::Diamond_Update_UI, [&] { Tap(panel.rows()[0]->refreshBtn); }))
        << "the kill did not fall after the price was written";
    // Here the panel was never tapped and is still open; it closes before Relaunch destroys the
    // managers it shows.
    panel.OnCloseBtn();
    Settle(1);
    Relaunch(0);
    EXPECT_EQ(data.GetUserDiamond(), 20);
    EXPECT_EQ(inUse(), before);
}

// With the panel open, the clock jumps a whole day ahead. The panel must notice by itself, replace
// its rows, clear their progress and start the countdown and the gift afresh.
TEST_F(EconomyScreens, ThePeriodEndingWhileTheTaskPanelIsOpenDrawsThreeNewRows) {
    auto& panel = Open<meta::TaskPanel>("prefab/main/task", "task_panel");
    Frames(2);
    // Some progress is put in first, so that the zero counts below prove a reset.
    panel.rows()[0]->data->SetCurCount(3);
    // The object's address is kept to tell a newly made row from an old one that was refilled.
    engine::Object* firstRow = &panel.rows()[0]->object();
    // Moving the server's start time by 86400 seconds, one day, shifts the current time by as much
    // without running the frames in between.
    clock->SetServerInitTime(clock->serverInitTime() + 86400);
    Frames(3);
    ASSERT_EQ(panel.rows().size(), 3u);
    EXPECT_NE(&panel.rows()[0]->object(), firstRow);
    for (auto& row : panel.rows()) EXPECT_EQ(row->data->GetCurCount(), 0);
    EXPECT_EQ(TextOf(panel.leftTimeTxt), "24:00:00");
    EXPECT_EQ(panel.giftSkeletonAnim->playing(), "standby");
}

// The rows fade and pop in one after the other; after an exchange only the new row does.
TEST_F(EconomyScreens, TaskRowsCascadeInAndAnExchangedRowPopsInAlone) {
    data.SetUserDiamond(20);
    auto& panel = Open<meta::TaskPanel>("prefab/main/task", "task_panel");
    // One frame builds the rows but leaves them inside their delays, so their starting poses can
    // be measured.
    Frames(1);
    ASSERT_EQ(panel.rows().size(), 3u);
    auto scale = [&](size_t row) { return glm::vec2(panel.rows()[row]->object().transform().localScale()); };
    for (size_t i = 0; i < 3; ++i) {
        auto* pop = panel.rows()[i]->object().Get<effects::UIEntryAnim>();
        ASSERT_TRUE(pop) << i;
        EXPECT_FLOAT_EQ(pop->delayTime, 0.12f + 0.025f * float(i));
        // Later rows start smaller and wait longer. For rows 0, 1 and 2 the process is 0.5, 0.4
        // and 0.3, which gives x scales of 0.82, 0.776 and 0.732, y scales of 0.96, 0.948 and
        // 0.936, and delays of 0.12, 0.145 and 0.17.
        float p = 0.5f - 0.1f * float(i);
        EXPECT_FLOAT_EQ(pop->initScaleProcess, p);
        EXPECT_NEAR(scale(i).x, 0.6f + 0.44f * p, 1e-4) << "row " << i << " waits at its start";
        EXPECT_NEAR(scale(i).y, 0.9f + 0.12f * p, 1e-4) << "row " << i;
    }
    engine::Text* label = panel.rows()[0]->title.get();
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->color.a, 0.7f, 1e-3) << "faded";
    Settle(0.6);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(scale(i).x, 1, 1e-4) << "row " << i << " at rest";
    EXPECT_NEAR(label->color.a, 1, 1e-4);

    // Exchanges the middle row, so there is an untouched neighbour on either side to compare with.
    Tap(panel.rows()[1]->refreshBtn);
    Frames(2);
    ASSERT_EQ(panel.rows().size(), 3u);
    // Rows 0 and 2 carried this component after the opening; after the exchange they must be
    // without it, or they would pop in again.
    EXPECT_FALSE(panel.rows()[0]->object().Get<effects::UIEntryAnim>()) << "only the new row pops in";
    EXPECT_FALSE(panel.rows()[2]->object().Get<effects::UIEntryAnim>());
    auto* fresh = panel.rows()[1]->object().Get<effects::UIEntryAnim>();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->delayTime, 0) << "with the entry's own settings";
    EXPECT_EQ(fresh->initScaleProcess, 0);
    // Compared exactly and two frames after the tap: a neighbour must already stand at full size.
    EXPECT_EQ(scale(0), glm::vec2(1));
    Settle(0.6);
    EXPECT_NEAR(scale(1).x, 1, 1e-4);
}

// Day 3 is claimed twice, and the panel is then disposed of while the claim's own close is still
// pending. One cake and one disposal event must come of it.
TEST_F(EconomyScreens, TheLoginGiftPaysItsDayOnceAndClosesOnce) {
    int disposed = 0;
    auto record = std::make_shared<gamecore::GameEventHandler>();
    record->eventID = std::string(GameEvent::Daily_Reward_Disposed);
    record->handler = [&](const gamecore::EventPayload&) {
        ++disposed;
        return false;
    };
    gamecore::GameDriver::Instance().AddHandler(record);
    TopBar();
    // A positive index is the day waiting to be claimed. The claim turns it negative, so 3 becomes
    // -3 and the day stays known while its gift counts as taken.
    UD::SetInt(UD::Daily_Reward_Index, 3);
    int cakes = data.GetGamePropCount(gamecore::PropType::Dan_Gao);
    auto& panel = Open<meta::DailyRewardPanel>("prefab/main/daily_reward", "daily_reward_panel");
    Settle(0.6);
    ASSERT_EQ(panel.items.size(), 7u);
    EXPECT_EQ(TextOf(panel.items[2]->title), "Day 3");
    EXPECT_TRUE(Shown(panel.items[2]->getRewardBtn ? &panel.items[2]->getRewardBtn->object() : nullptr));
    // Days before the waiting one are marked done, as day 1 here; day 5, still to come, is not.
    EXPECT_TRUE(Shown(panel.items[0]->doneFlag.get()));
    EXPECT_FALSE(Shown(panel.items[4]->doneFlag.get()));
    DrawFrame();
    Keep("economy_daily_gift");

    Tap(panel.items[2]->getRewardBtn);
    // Goes past the button to the item's handler, which must refuse by itself once the day is
    // taken.
    panel.items[2]->OnGetRewardBtn();
    EXPECT_EQ(UD::GetInt(UD::Daily_Reward_Index), -3);
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Dan_Gao), cakes + 1);
    panel.Dispose();  // the close button while the card's own close is pending
    Settle(1.5);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Dan_Gao), cakes + 1);
}

// The counts over the progress bars of the task rows, the achievement rows and
// the energy pop-up are drawn large, yet inside the bar's dark groove, and
// their outline sets them off from the digits strongly enough to read over a
// full bar and an empty one alike.
TEST_F(EconomyScreens, TheCountsOverTheProgressBarsCanBeRead) {
    static constexpr float kLeast = 24;  // design units: about 18 pixels on a phone held sideways
    auto expectReadable = [](const engine::Ref<engine::Text>& count, std::string_view where,
                             float least = kLeast) {
        SCOPED_TRACE(where);
        // A failed assertion leaves this lambda alone; the test goes on to the next bar.
        ASSERT_TRUE(count);
        EXPECT_FALSE(count->text.empty());
        EXPECT_GE(count->shownFontSize(), least);
        EXPECT_GE(count->outlineWidth, 2);
        // The ratio runs from 1 to 21 and does not depend on which colour comes first.
        EXPECT_GE(ContrastRatio(count->color, count->outlineColor), 7);
        // Digits stand some 0.72 of the font size tall; the bar's rims take 22
        // units of its height (10 above the groove, 12 below with the shadow).
        float groove = count->object().parent()->rect()->rect().w - 22;
        // The outline counts twice, above and below the digits. At font size 24 with an outline of
        // 2 that is 17.28 + 4 = 21.28, so the bar has to be at least 43.28 units tall with its
        // rims; at 28 it is 24.16 and 46.16.
        EXPECT_LE(0.72f * count->shownFontSize() + 2 * count->outlineWidth, groove)
            << "spills out of the bar";
    };
    auto& tasksPanel = Open<meta::TaskPanel>("prefab/main/task", "task_panel");
    Settle(0.6);
    ASSERT_FALSE(tasksPanel.rows().empty());
    DrawFrame();
    // A task row gives its bar room for larger digits, as a 4:3 screen draws them smaller.
    expectReadable(tasksPanel.rows().front()->processTxt, "a task", 28);
    tasksPanel.OnCloseBtn();
    // Waits until the pop-up is really gone, so the next one is opened and measured with nothing
    // over or under it.
    ASSERT_TRUE(RunUntil([this] { return !AnyPopOpen(); }));

    auto& achievementPanel = Open<meta::AchievementPanel>("prefab/main/achievement", "achievement_panel");
    Settle(0.6);
    DrawFrame();
    // Checks the first visible row that shows progress. Without the flag the test would pass
    // unnoticed if no row did.
    bool seen = false;
    for (const auto& item : achievementPanel.itemsList->GetListItemGroup())
        if (auto* row = item ? item->Get<meta::AchievementItemUI>() : nullptr;
            !seen && row && row->processTxt && row->processTxt->object().activeInHierarchy()) {
            expectReadable(row->processTxt, "an achievement");
            seen = true;
        }
    EXPECT_TRUE(seen) << "no achievement shows its progress";
    achievementPanel.OnCloseBtn();
    ASSERT_TRUE(RunUntil([this] { return !AnyPopOpen(); }));

    data.SetUserEnergy(2);  // full energy closes the pop-up
    auto& energyPanel = Open<meta::EnergyPanel>("prefab/main/energy", "energy_panel");
    Settle(0.6);
    DrawFrame();
    expectReadable(energyPanel.countTxt, "the energy");
}

// Every task's description reads on a small screen in the longest languages:
// a long one wraps onto a second line rather than shrinking away.
TEST_F(EconomyScreens, EveryTasksDescriptionIsDrawnLargeEnoughToRead) {
    static constexpr float kLeast = 22;  // design units: some 17 pixels at 1024 x 768
    // The panel draws three tasks, so the ones not in use are added to cover every description the
    // manager knows.
    std::vector<const playerdata::TaskItem*> all(tasks->inUseTasksList().begin(),
                                                 tasks->inUseTasksList().end());
    all.insert(all.end(), tasks->notUseTasksList().begin(), tasks->notUseTasksList().end());
    ASSERT_GT(all.size(), 3u);
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        // The language changes while no panel is open, so the panel opened next is built in it.
        ASSERT_TRUE(texts->SetLanguage(language));
        auto& panel = Open<meta::TaskPanel>("prefab/main/task", "task_panel");
        Settle(0.6);
        ASSERT_FALSE(panel.rows().empty());
        meta::TaskItemUI& row = *panel.rows().front();
        for (const playerdata::TaskItem* task : all) {
            // One row is refilled with task after task. The frame drawn next lays the text out,
            // and the font size and line count are read after that.
            row.InitUI(*task);
            DrawFrame();
            EXPECT_GE(row.description->shownFontSize(), kLeast) << row.description->text;
            EXPECT_LE(row.description->shownLineCount(), 2) << row.description->text;
        }
        panel.OnCloseBtn();
        ASSERT_TRUE(RunUntil([this] { return !AnyPopOpen(); }));
    }
}

// The waiting day's claim button stands inside its card, with room to spare
// under it and above it, where the amount is.
TEST_F(EconomyScreens, EachDaysClaimButtonKeepsClearOfItsCardsEdgeAndItsAmount) {
    constexpr float kRoom = 12;  // canvas units
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        // Makes this day the waiting one, so its card is the one with a claim button; day 1 is the
        // card at index 0.
        UD::SetInt(UD::Daily_Reward_Index, day);
        auto& panel = Open<meta::DailyRewardPanel>("prefab/main/daily_reward", "daily_reward_panel");
        Settle(0.6);
        meta::DailyRewardItem& card = *panel.items[size_t(day - 1)];
        ASSERT_TRUE(card.getRewardBtn && Shown(&card.getRewardBtn->object()));
        // Low and high corners in the card's own units.
        auto span = [&card](const engine::Object& object) {
            // Starts inside out, so the first corner replaces both bounds and the other corners
            // widen them.
            glm::vec2 low(1e9f), high(-1e9f);
            for (const glm::vec3& corner : object.rect()->WorldCorners()) {
                // Corners are brought from world space into the card's own, so the room is
                // measured in the card's units whatever scale or place the panel gives it.
                glm::vec2 at(card.transform().InverseTransformPoint(corner));
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
            return std::pair{low, high};
        };
        auto [cardLow, cardHigh] = span(card.object());
        auto [claimLow, claimHigh] = span(card.getRewardBtn->object());
        auto [countLow, countHigh] = span(card.count->object());
        // Heights grow upwards: the button's low edge is compared with the card's low edge, then
        // the amount's low edge with the button's high one.
        EXPECT_GE(claimLow.y - cardLow.y, kRoom) << "under the claim button";
        EXPECT_GE(countLow.y - claimHigh.y, kRoom) << "between the amount and the claim button";
        // Sideways the button just has to stay within the card; no extra room is asked for.
        EXPECT_GE(claimLow.x, cardLow.x);
        EXPECT_LE(claimHigh.x, cardHigh.x);
        panel.Dispose();
        Settle(1);
    }
}

// The login gift waits for the next day of UTC+8: a launch later the same
// evening offers nothing, one just past midnight there offers the next day.
TEST_F(EconomyScreens, TheLoginGiftMovesOnAtMidnightInUtcPlusEight) {
    // Each launch counts from where the clock stood at the last one, so the waits add up. The
    // daily counters are updated after the restart, from the time the new clock gives.
    auto launchMinutesLater = [&](int64_t minutes) {
        Relaunch(minutes * 60);
        shell::UpdateDailyCounters(clock->curTime(), {.dailyRewardOpen = true});
    };
    // The fixture's clock starts at midnight UTC, 08:00 in UTC+8, and 930 minutes later it is
    // 23:30 there.
    launchMinutesLater(15 * 60 + 30);  // from 08:00 in UTC+8 to 23:30
    ASSERT_EQ(UD::GetInt(UD::Daily_Reward_Index), 1);
    UD::SetInt(UD::Da_Zhuan_Pan_Free_Count, 0);  // the day's free spin, spun
    auto& first = Open<meta::DailyRewardPanel>("prefab/main/daily_reward", "daily_reward_panel");
    Settle(0.6);
    Tap(first.items[0]->getRewardBtn);
    Settle(2);
    EXPECT_FALSE(AnyPopOpen());

    launchMinutesLater(20);  // 23:50, the same day
    EXPECT_EQ(UD::GetInt(UD::Daily_Reward_Index), -1) << "today's gift is taken";
    // The spin was used up by hand, so a 0 here shows that a second launch on the same day does
    // not refill it.
    EXPECT_EQ(UD::GetInt(UD::Da_Zhuan_Pan_Free_Count), 0);
    // In UTC it is about 16:30 of the same date, so a day counted in UTC would still offer
    // nothing.
    launchMinutesLater(40);  // 00:30, the next day, though not yet midnight in UTC
    ASSERT_EQ(UD::GetInt(UD::Daily_Reward_Index), 2);
    auto& next = Open<meta::DailyRewardPanel>("prefab/main/daily_reward", "daily_reward_panel");
    Settle(0.6);
    // Yesterday's claim shows as done on the first card, and the second card now has the button.
    EXPECT_TRUE(Shown(next.items[0]->doneFlag.get()));
    EXPECT_TRUE(Shown(next.items[1]->getRewardBtn ? &next.items[1]->getRewardBtn->object() : nullptr));
    EXPECT_EQ(UD::GetInt(UD::Da_Zhuan_Pan_Free_Count), 1) << "and the day's free spin";
}

// The gift has seven days, so a stored 9 matches no card. The panel must report one error, set the
// index to 0 and close, rather than stay open with nothing to claim.
TEST_F(EconomyScreens, ALoginGiftIndexOutOfRangeIsResetAndClosesThePanel) {
    UD::SetInt(UD::Daily_Reward_Index, 9);
    test::ExpectErrors errors;
    auto pop = std::make_shared<framework::ui::PopLayout>("prefab/main/daily_reward", "daily_reward_panel",
                                                          "", true, false);
    pop->show();
    Settle(1);
    EXPECT_EQ(UD::GetInt(UD::Daily_Reward_Index), 0);
    EXPECT_FALSE(AnyPopOpen());
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST(DayTitles, FollowThePlayersLanguage) {
    EXPECT_EQ(meta::DayTitle("zh-Hans", 2), "第2天");
    EXPECT_EQ(meta::DayTitle("ja", 7), "7日目");
    EXPECT_EQ(meta::DayTitle("es", 1), "DÍA 1");
    // An unknown language code falls back to the English wording.
    EXPECT_EQ(meta::DayTitle("xx", 4), "Day 4");
}

// A badge reads its data on the first frame and again on its events, so a bare change to the
// stored value leaves it as it was until an event arrives.
TEST_F(EconomyScreens, BadgesFollowTheirDataOnTheirEventsAndAfterARestore) {
    engine::Object& map = world.CreateObject("map", nullptr, true);
    // Gives a bare badge component the icon it switches on and off, and returns that icon so its
    // state can be checked.
    auto badge = [&](auto& dot) -> engine::Object& {
        engine::Object& icon = world.CreateObject("dot", &map, true);
        dot.icon = engine::Ref<engine::Object>(&icon);
        return icon;
    };
    auto& achievementDot = map.Add<meta::AchievementRedDot>();
    auto& taskDot = map.Add<meta::TaskRedDot>();
    auto& wheelDot = map.Add<meta::ZhuanPanRedDot>();
    engine::Object& a = badge(achievementDot);
    engine::Object& t = badge(taskDot);
    engine::Object& w = badge(wheelDot);
    // Stored before the first frame, so the wheel's badge comes up lit while the other two, with
    // nothing to claim, go dark.
    UD::SetInt(UD::Da_Zhuan_Pan_Free_Count, 1);
    Frames(1);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(t.activeSelf());
    EXPECT_TRUE(w.activeSelf());

    achievements->UpdateProcess(AchievementID::Lose_Many_Times, 10);  // fires its badge event
    // No frame runs in between: the badge has to change during the event itself.
    EXPECT_TRUE(a.activeSelf());
    const playerdata::TaskItem& task = *tasks->inUseTasksList().front();
    // Reaching the target in one step makes the task claimable, which lights its badge at once.
    tasks->UpdateProcess(task.id, task.targetCount);
    EXPECT_TRUE(t.activeSelf());
    UD::SetInt(UD::Da_Zhuan_Pan_Free_Count, 0);
    EXPECT_TRUE(w.activeSelf());  // nothing told it yet
    // The reset event makes the wheel's badge read the stored count again, and at 0 it goes out.
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Game_Data_Reset);
    EXPECT_FALSE(w.activeSelf());
}

}  // namespace
