// The condition row of a level: which widgets it builds from the level, how
// the goals count into stars, and the endless goal.

#include "gameplay/conditions/condition_fixture.h"
#include "gameplay/conditions/goal_counts.h"

#include "gameplay/conditions/count_condition.h"
#include "gameplay/conditions/endless_conditions.h"
#include "gameplay/conditions/endless_count_condition.h"
#include "gameplay/conditions/limit_conditions.h"
#include "gameplay/conditions/rule_conditions.h"

#include "framework/core/string_util.h"

#include <array>

namespace {

using gamecore::LevelConditionType;
using gamecore::LevelState;
using namespace gameplay;

// Adds shortcuts for reading and paying into one condition row. The inherited fixture supplies the
// level, the world, the row and the listeners, so a test fills in the level first and then calls
// Open, which builds the row from it.
class Conditions : public test::ConditionFixture {
protected:
    // The names of the widgets under one container, in order.
    static std::vector<std::string> Under(const engine::Ref<engine::Object>& root) {
        std::vector<std::string> names;
        for (const auto& child : root->children()) names.push_back(child->name());
        return names;
    }
    // The payload is an int, and it travels over the same event as a customer's payment, so a test
    // never writes the count itself.
    void Pay(int coins) { Fire(gamecore::GameEvent::Customer_Pay_Money, coins); }
    // Dereferences the lookup unchecked: call it only after Open, and only with a goal that builds
    // a count widget.
    CountConditionBase& Goal() { return *Widget<CountConditionBase>(); }
};

TEST_F(Conditions, TheRowHoldsTheWidgetsTheLevelAsksForUnderTheirContainers) {
    struct Case {
        LevelConditionType goal;
        bool noTimeOut, noKaoHu, noAbandon;
        int seconds, customers;
        float endlessTime;
        std::vector<std::string> count, forbidden, limit;
    };
    // A limit widget is expected only where its number is not zero: 72 seconds with 10 customers
    // gives both, clock first, while 0 seconds with 12 customers gives the customer limit alone.
    const Case cases[] = {
        {LevelConditionType::Money,
         false,
         false,
         false,
         60,
         0,
         0,
         {"money_condition"},
         {},
         {"time_limit_condition"}},
        {LevelConditionType::Zan_Count,
         true,
         true,
         true,
         0,
         12,
         0,
         {"zan_condition"},
         {"no_time_out_condition", "no_kao_hu_condition", "no_abandon_condition"},
         {"customer_limit_condition"}},
        {LevelConditionType::Food_Count,
         false,
         true,
         false,
         72,
         10,
         0,
         {"food_count_condition"},
         {"no_kao_hu_condition"},
         {"time_limit_condition", "customer_limit_condition"}},
        {LevelConditionType::Endless_Food_Count,
         true,
         true,
         false,
         0,
         0,
         38,
         {"endless_food_count_condition"},
         {"no_time_out_condition", "no_kao_hu_condition"},
         {"endless_time_condition"}},
        {LevelConditionType::Endless_Zan_Count,
         false,
         false,
         false,
         0,
         0,
         50,
         {"endless_zan_condition"},
         {},
         {"endless_time_condition"}},
        // An unknown goal builds none.
        {LevelConditionType::Endless_Money, false, false, false, 30, 0, 0, {}, {}, {"time_limit_condition"}},
    };
    for (const Case& c : cases) {
        // The level object is shared by all cases, so every field a case depends on is written
        // again; a value left from the case before would add a widget.
        level.countConditionType = c.goal;
        level.noTimeOut = c.noTimeOut;
        level.noKaoHu = c.noKaoHu;
        level.noAbandon = c.noAbandon;
        level.timeLimit = c.seconds;
        level.customerLimit = c.customers;
        level.endlessInitTime = c.endlessTime;
        int loaded = 0;
        bool allThere = false;
        // Registered before Open because the event fires while the row is being built; a later
        // listener would count 0. The unknown goal expects no count widget, hence the second half
        // of the condition.
        Listen(gamecore::GameEvent::Level_Conditons_Loaded, [&](const gamecore::EventPayload&) {
            ++loaded;
            allThere = Widget<LevelConditionBase>() != nullptr || c.count.empty();
        });
        LevelConditionMgr& mgr = Open();
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(allThere) << "announced after the widgets exist";
        EXPECT_EQ(Under(mgr.rootCount), c.count);
        EXPECT_EQ(Under(mgr.rootForbidden), c.forbidden);
        EXPECT_EQ(Under(mgr.rootLimit), c.limit);
        // The lookups below may find nothing, which is right for a case without that limit; the
        // name lists above have already settled which widgets must exist.
        if (auto* clock = Widget<TimeLimitCondition>()) {
            EXPECT_FLOAT_EQ(clock->timeLimit, float(c.seconds));
            EXPECT_EQ(clock->timeTxt->text, std::to_string(c.seconds));
        }
        if (auto* limit = Widget<CustomerLimitCondition>())
            EXPECT_EQ(limit->entryLeftTxt->text, std::to_string(c.customers));
        if (auto* clock = Widget<EndlessTimeCondition>()) EXPECT_FLOAT_EQ(clock->timeLimit, c.endlessTime);
        for (auto* widget : row->GetAllInChildren<LevelConditionBase>(true))
            EXPECT_NE(widget->type, LevelConditionType::None) << widget->object().name();
        // The row goes first, then the driver's listeners: the one above holds references to this
        // pass's locals and must not outlive them.
        world.DestroyNow(*row);
        gamecore::GameDriver::Instance().Clear();
    }
}

TEST_F(Conditions, ASecondManagerRemovesItselfAndTheFirstStaysCurrent) {
    LevelConditionMgr& first = Open();
    engine::Object& second = world.Instantiate(
        *library.Load<engine::Template>("gameplay/conditions/level_condition_row"), canvasObject);
    // The reference turns false once its object is destroyed, so the removal can be tested without
    // touching the dead object.
    engine::Ref<engine::Object> alive(second);
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(LevelConditionMgr::current(), &first);
}

TEST_F(Conditions, TheRowSlidesInWhenBuiltAndOutAndBackWhenAsked) {
    LevelConditionMgr& mgr = Open();
    // Reads the position afresh at each call, since the animation moves it between the checks. A
    // second is enough for either slide to finish.
    auto y = [&] { return mgr.entryAnim->rect()->anchoredPosition().y; };
    Seconds(1);
    EXPECT_FLOAT_EQ(y(), mgr.entryAnim->to.y);
    Fire(gamecore::GameEvent::Notify_Lv_Condition_UI_Exit);
    Seconds(1);
    EXPECT_FLOAT_EQ(y(), mgr.entryAnim->from.y) << "out of sight for the envelope rain";
    Fire(gamecore::GameEvent::Notify_Lv_Condition_UI_Entry);
    Seconds(1);
    EXPECT_FLOAT_EQ(y(), mgr.entryAnim->to.y);
}

TEST_F(Conditions, APaymentRaisesTheStarsAtOnceAndTheBarLightsThemInOrder) {
    SetGoal(LevelConditionType::Money, 100, 200, 300);
    Open();
    CountConditionBase& goal = Goal();
    // The full bar stands for the third threshold, so a star's place is its threshold divided by
    // 300, times the width: 100 gives a third, 300 the very end.
    float width = goal.curProcess->rect()->sizeDelta().x;
    EXPECT_FLOAT_EQ(goal.star1->rect()->anchoredPosition().x, width / 3);
    EXPECT_FLOAT_EQ(goal.star3->rect()->anchoredPosition().x, width);

    Pay(250);
    // No frame has passed since the payment: the star state and the text follow the event itself,
    // and only the bar takes time.
    EXPECT_EQ(level_flow::StarState(), LevelState::Star2);
    EXPECT_EQ(goal.curValueText->text, "250");
    // 30 frames to get there: star 1 lights first, star 2 after it, star 3 never.
    int star1At = -1, star2At = -1;
    // Looks before it steps, so the index is the number of frames since the payment, and 40 leaves
    // room beyond the 30 the bar needs. A star's first child is its lit picture; -1 means it was
    // not seen lit.
    for (int frame = 0; frame < 40; ++frame) {
        if (star1At < 0 && goal.star1->child(0)->activeSelf()) star1At = frame;
        if (star2At < 0 && goal.star2->child(0)->activeSelf()) star2At = frame;
        Frame();
    }
    EXPECT_GE(star1At, 0);
    EXPECT_GT(star2At, star1At);
    EXPECT_FALSE(goal.star3->child(0)->activeSelf());
    EXPECT_FLOAT_EQ(goal.curProcessValue, 250);
    EXPECT_FLOAT_EQ(goal.curProcess->fillAmount, 250.0f / 300);
    EXPECT_EQ(goal.star2->siblingIndex(), 2) << "a lit star is drawn on top";
}

// The first star stands anywhere from a third of the bar on, and the three
// thresholds may lie close together: the count stays readable beside the
// stars, however many digits it has, and no star covers another. A star that
// had to make room stands short of its threshold, never past it.
TEST_F(Conditions, TheCountAndEachStarStayReadableOnTheBar) {
    struct Case {
        int star1, star2, star3, paid;
    };
    // The last number is the payment, 0 leaving the count at nothing. With 650/700/728 the first
    // two stars belong at 0.89 and 0.96 of the bar, too close to the end to stay there; with
    // 100/100/100 all three belong at the end, so two must move left.
    const Case cases[] = {
        {8, 12, 16, 0},          {3, 5, 7, 6},         {18, 25, 32, 33},     {45, 60, 100, 99},
        {900, 1500, 2000, 1999}, {210, 260, 290, 280}, {650, 700, 728, 728}, {35, 40, 45, 0},
        {100, 100, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal " << c.star1 << "/" << c.star2 << "/" << c.star3);
        SetGoal(LevelConditionType::Money, c.star1, c.star2, c.star3);
        Open();
        CountConditionBase& goal = Goal();
        if (c.paid) Pay(c.paid);
        Frames(2);
        engine::Text& count = *goal.curValueText;
        auto box = count.rect()->WorldCorners();
        // World units per unit of the text's own rect. The preferred width is that of the words,
        // not of their box, so it needs this factor before it can be compared with the stars'
        // world corners; the words are taken to be centred in the box.
        float scale = (box[3].x - box[0].x) / count.rect()->rect().z;
        float middle = (box[0].x + box[3].x) / 2, half = count.preferredWidth() * scale / 2;
        const engine::Ref<engine::Object> stars[] = {goal.star1, goal.star2, goal.star3};
        const std::array<int, 3> thresholds = {c.star1, c.star2, c.star3};
        float width = goal.curProcess->rect()->sizeDelta().x;
        for (int i = 0; i < 3; ++i) {
            auto corners = stars[i]->rect()->WorldCorners();
            float at = stars[i]->rect()->anchoredPosition().x;
            // Either the words end before the star's left edge or they begin after its right edge.
            EXPECT_TRUE(middle + half <= corners[0].x || middle - half >= corners[3].x)
                << "\"" << count.text << "\" under the star at " << at << " of the bar";
            // For 8/12/16 the first star may stand at half the bar or left of it, never right of
            // it. The hundredth allows for float rounding.
            EXPECT_LE(at, float(thresholds[i]) / float(c.star3) * width + 0.01f) << "star " << i + 1;
            if (i == 0) continue;
            EXPECT_LE(stars[i - 1]->rect()->WorldCorners()[3].x, corners[0].x + 0.01f)
                << "star " << i << " covers star " << i + 1;
        }
        EXPECT_FLOAT_EQ(goal.star3->rect()->anchoredPosition().x, width) << "the third star ends the bar";
        test::ExpectCountsApart(goal, thresholds, scale);
        // A manager still alive here would make the next case's manager remove itself as a second
        // one.
        world.DestroyNow(*row);
    }
}

TEST_F(Conditions, ASecondPaymentRestartsTheBarFromWhereItStandsAndNoStarLightsTwice) {
    SetGoal(LevelConditionType::Money, 10, 20, 30);
    Open();
    CountConditionBase& goal = Goal();
    Pay(12);
    Frames(10);
    // Ten of the thirty frames have run, so the bar must stand strictly between its start and 12.
    float midway = goal.curProcessValue;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 12);
    Pay(20);
    EXPECT_EQ(level_flow::StarState(), LevelState::Star3);
    // The new run takes its first step at once, a thirtieth of the way left.
    EXPECT_NEAR(goal.curProcessValue, midway + (32 - midway) / 30, 1e-3);
    Frames(40);
    EXPECT_FLOAT_EQ(goal.curProcessValue, 32);
    EXPECT_EQ(goal.isReachedStar, (std::array<bool, 3>{true, true, true}));
    EXPECT_FLOAT_EQ(goal.curProcess->fillAmount, 1) << "the bar stops full past the third star";
}

// The level can end while the bar is still on its way (the last dish lands as
// the last customer leaves), and coins paid at the end come after it: the bar
// then shows the count and its stars at once, as the result will.
TEST_F(Conditions, AtTheEndTheBarShowsTheCountAndItsStarsAtOnce) {
    SetGoal(LevelConditionType::Money, 2, 4, 6);
    Open();
    CountConditionBase& goal = Goal();
    Pay(5);
    Frames(3);
    // Guards the premise: with star 2 already lit, the checks after the end would prove nothing
    // about the jump.
    ASSERT_FALSE(goal.star2->child(0)->activeSelf()) << "still on its way";
    game.OnGameEnd(true);
    EXPECT_FLOAT_EQ(goal.curProcessValue, 5);
    // 5 is past the second threshold, 4, and short of the third, 6.
    EXPECT_EQ(goal.isReachedStar, (std::array<bool, 3>{true, true, false}));
    Pay(1);  // a customer leaving at the end pays
    // 5 + 1 lands exactly on the third threshold, and reaching it is enough to light the star.
    EXPECT_FLOAT_EQ(goal.curProcessValue, 6);
    EXPECT_TRUE(goal.star3->child(0)->activeSelf());
    EXPECT_FLOAT_EQ(goal.curProcess->fillAmount, 1);
    EXPECT_EQ(level_flow::StarState(), LevelState::Star3);
}

TEST_F(Conditions, LikesAndDishesCountOnlyWhileTheClockRunsButCoinsAlwaysCount) {
    for (LevelConditionType goal :
         {LevelConditionType::Zan_Count, LevelConditionType::Food_Count, LevelConditionType::Money}) {
        SetGoal(goal, 1, 2, 3);
        // One second on the clock and a first star at a count of 1: the single count below wins
        // that star, so the time running out ends the level instead of leading to a revive.
        level.timeLimit = 1;
        level.reviveCount = 1;
        // The pass before ended the game, and this flag would carry over into the new row.
        game.isGameEnded = false;
        Open();
        // Sends the one event that the current goal counts; the other two would leave its value
        // alone.
        auto count = [&] {
            if (goal == LevelConditionType::Money) Fire(gamecore::GameEvent::Customer_Pay_Money, 1);
            if (goal == LevelConditionType::Zan_Count) Fire(gamecore::GameEvent::Customer_Give_Zan);
            if (goal == LevelConditionType::Food_Count) Fire(gamecore::GameEvent::Food_Receive_Finished, row);
        };
        count();
        EXPECT_EQ(Goal().curValue, 1);
        Seconds(1.2);  // the clock runs out with star 1 won: the level is passed and over
        ASSERT_FALSE(ends.empty());
        count();
        // Both counts reach a money goal, giving 2. Likes and dishes keep the 1 from before the
        // end.
        EXPECT_EQ(Goal().curValue, goal == LevelConditionType::Money ? 2 : 1) << engine::EnumName(goal);
        world.DestroyNow(*row);
        // Clearing the driver also drops the listener that fills the list of endings, so it is
        // registered again below. The list is emptied as well, or the next pass would take this
        // ending for its own.
        gamecore::GameDriver::Instance().Clear();
        ends.clear();
        Listen(gamecore::GameEvent::Game_End,
               [this](const gamecore::EventPayload& p) { ends.push_back(std::any_cast<bool>(p)); });
    }
}

TEST_F(Conditions, AnEndlessCountWinsThreeStarsAtTheTargetAndBlinksOnEveryCountFromThere) {
    level.countConditionType = LevelConditionType::Endless_Food_Count;
    level.endlessTargetCount = 20;
    Open();
    auto& goal = *Widget<EndlessCountConditionBase>();
    int blinks = 0;
    // Dishes 20 to 25 are at or past the target, which makes the 6 blinks expected below. Up to
    // dish 19 the state stays Open, with no first or second star on the way.
    for (int dish = 1; dish <= 25; ++dish) {
        Fire(gamecore::GameEvent::Food_Receive_Finished, row);
        if (goal.processBlink->object().activeSelf()) ++blinks;
        EXPECT_EQ(level_flow::StarState(), dish >= 20 ? LevelState::Star3 : LevelState::Open) << dish;
        // The blink has to be gone before the next dish, or one left on from an earlier count
        // would be taken for a new one.
        Seconds(0.2);  // the blink has gone again
        EXPECT_FALSE(goal.processBlink->object().activeSelf());
    }
    EXPECT_EQ(blinks, 6);
    EXPECT_TRUE(goal.isReachedTarget);
    EXPECT_TRUE(goal.curTreasure->activeSelf());
    EXPECT_EQ(goal.curValueText->text, "25");
}

}  // namespace
