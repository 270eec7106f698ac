// The limits: the level's clock, the customer limit and the endless clock,
// what they do when spent, and what a revive gives back, paid for with a
// real press on the offer's button.

#include "gameplay/conditions/condition_fixture.h"

#include "gamecore/level/guide_data.h"
#include "gameplay/conditions/count_condition.h"
#include "gameplay/conditions/endless_conditions.h"
#include "gameplay/conditions/limit_conditions.h"
#include "playerdata/localization/localization.h"

#include "engine/text/font_library.h"

namespace {

using namespace gameplay;

// Tests fill in the level's fields first and call Open afterwards, because Open loads the
// conditions for the level as it then stands.
class Limits : public test::ConditionFixture {
protected:
    // Stars two and three cost double and triple the first: a star1 of 20 gives 20, 40 and 60.
    void TimeLevel(int seconds, int star1) {
        SetGoal(gamecore::LevelConditionType::Money, star1, star1 * 2, star1 * 3);
        level.timeLimit = seconds;
    }
    void SetDiamonds(int diamonds) { playerdata::UserDataMgr::Instance().SetUserDiamond(diamonds); }
};

TEST_F(Limits, TheClockTicksThroughItsLastTenSecondsAndPassesTheLevelOnTheFirstStar) {
    TimeLevel(60, 20);
    Open();
    auto& clock = *Widget<TimeLimitCondition>();
    EXPECT_EQ(clock.timeTxt->text, "60");
    Fire(gamecore::GameEvent::Customer_Pay_Money, 20);  // exactly star 1
    // With the three frames Open has run, about 10.05 of the 60 seconds are left. The label reads
    // 11, so it rounds up, and the warning has not begun; the next 0.2 seconds cross the
    // ten-second mark.
    Seconds(49.9);
    EXPECT_FALSE(clock.isTimeWillOut);
    EXPECT_EQ(clock.timeTxt->text, "11");
    Seconds(0.2);
    EXPECT_TRUE(clock.isTimeWillOut);
    EXPECT_TRUE(clock.clockAnim->enabled()) << "the clock rocks";
    Seconds(9.5);
    EXPECT_TRUE(clock.isTimeWillOutShort);
    // Firing this event asks whether time is up: the answer is false with a fraction of a second
    // left and true once the clock has reached 0.
    EXPECT_FALSE(Fire(gamecore::GameEvent::Check_Level_Time_Run_Out));
    Seconds(0.5);
    EXPECT_EQ(clock.timeTxt->text, "0");
    EXPECT_FALSE(clock.clockAnim->enabled());
    EXPECT_TRUE(Fire(gamecore::GameEvent::Check_Level_Time_Run_Out));
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(level_flow::StarState(), gamecore::LevelState::Star1);
    EXPECT_FALSE(OfferOpen());
}

TEST_F(Limits, ShortOfTheFirstStarTheClockOffersTwoRevivesOfThirtySecondsThenLoses) {
    TimeLevel(5, 100);
    // Pays for two revives at 100 each and leaves 50.
    SetDiamonds(250);
    Open();
    auto& clock = *Widget<TimeLimitCondition>();
    for (int revive = 1; revive <= 2; ++revive) {
        // 5.1 seconds empty the clock on both rounds: the first starts with 5 seconds, and the
        // second has 30 - 1 - 24 = 5 left from the revive.
        Seconds(5.1);
        EXPECT_TRUE(paused());
        RevivePanel* offer = Offer();
        ASSERT_TRUE(offer) << revive;
        EXPECT_EQ(offer->reviveType, gamecore::ReviveType::Time_Limit);
        EXPECT_EQ(offer->needDiamondCount->text, "100");
        // The revive is counted off when the offer appears, before the button is pressed: 1 is
        // left at the first offer and 0 at the second.
        EXPECT_EQ(level.reviveCount, 2 - revive);
        Press(offer->reviveBtn);
        EXPECT_FALSE(paused());
        EXPECT_EQ(clock.timeTxt->text, "30");
        EXPECT_FLOAT_EQ(clock.timeLeft, 30);
        EXPECT_FALSE(clock.isTimeWillOut);
        EXPECT_EQ(playerdata::UserDataMgr::Instance().GetUserDiamond(), 250 - 100 * revive);
        Seconds(1);
        EXPECT_FALSE(OfferOpen());
        Seconds(24);
    }
    Seconds(6.1);
    EXPECT_FALSE(OfferOpen()) << "no revive is left";
    EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(Limits, TheMoneyGoalCountsWhatSeatedCustomersStillOweAtTheEnd) {
    // Without customers nothing is owed: short by one coin is short.
    TimeLevel(1, 20);
    // With no revive to offer, a missed goal goes straight to the lost ending.
    level.reviveCount = 0;
    Open();
    Fire(gamecore::GameEvent::Customer_Pay_Money, 19);
    EXPECT_FALSE(Widget<MoneyCondition>()->CheckIsReachStar1Count());
    Seconds(1.1);
    EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(Limits, TheCustomerLimitStopsEntriesAtTheLastCustomerAndEndsWhenItLeaves) {
    level.customerLimit = 10;
    SetGoal(gamecore::LevelConditionType::Zan_Count, 1, 2, 3);
    SetDiamonds(100);
    Open();
    auto& limit = *Widget<CustomerLimitCondition>();
    // Nine of ten have started in, so entry stays open until the tenth start, which pauses it at
    // once while the label catches up later.
    for (int i = 0; i < 9; ++i) Fire(gamecore::GameEvent::Customer_Entry_Start);
    EXPECT_FALSE(game.isPauseCustomerEntry);
    EXPECT_EQ(limit.entryLeftTxt->text, "10") << "the number follows when the customer arrives";
    Seconds(2.1);
    EXPECT_EQ(limit.entryLeftTxt->text, "1");
    ASSERT_TRUE(limit.entryLeftCaption && limit.allHereCaption);
    EXPECT_TRUE(limit.entryLeftCaption->object().activeSelf());
    EXPECT_FALSE(limit.allHereCaption->object().activeSelf());
    Fire(gamecore::GameEvent::Customer_Entry_Start);
    EXPECT_TRUE(game.isPauseCustomerEntry);
    Seconds(2.1);
    EXPECT_EQ(limit.entryLeftTxt->text, "0");
    EXPECT_TRUE(limit.allHereCaption->object().activeSelf());
    EXPECT_FALSE(limit.entryLeftCaption->object().activeSelf()) << "not \"0 more coming\"";
    EXPECT_FALSE(limit.entryLeftTxt->object().activeSelf()) << "the words alone, not \"0 all here\"";
    // The limit ends the level on departures, not on entries: with nine of ten gone nothing is
    // decided yet.
    for (int i = 0; i < 9; ++i) Fire(gamecore::GameEvent::Customer_Exit_Start);
    EXPECT_TRUE(ends.empty());
    Fire(gamecore::GameEvent::Customer_Exit_Start);  // the tenth starts to leave, with no like won
    EXPECT_FALSE(limit.isPass);
    RevivePanel* offer = Offer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->reviveType, gamecore::ReviveType::Customer_Limit);
    EXPECT_TRUE(offer->addCustomerAnim->activeSelf());
    EXPECT_FALSE(offer->addTimeAnim->activeSelf());
    Press(offer->reviveBtn);
    EXPECT_EQ(limit.entryLeftTxt->text, "3") << "at once";
    EXPECT_TRUE(limit.entryLeftTxt->object().activeSelf());
    EXPECT_TRUE(limit.entryLeftCaption->object().activeSelf());
    EXPECT_FALSE(limit.allHereCaption->object().activeSelf());
    EXPECT_FALSE(game.isPauseCustomerEntry);
    // One like meets the first star's threshold of 1. The revive added three customers, so three
    // more starts pause entry again, and the third departure ends the level, this time as passed.
    Fire(gamecore::GameEvent::Customer_Give_Zan);
    for (int i = 0; i < 3; ++i) Fire(gamecore::GameEvent::Customer_Entry_Start);
    EXPECT_TRUE(game.isPauseCustomerEntry);
    for (int i = 0; i < 3; ++i) Fire(gamecore::GameEvent::Customer_Exit_Start);
    EXPECT_EQ(ends, std::vector<bool>{true});
}

// "all here" stands alone where the number stood: in every language it reads
// near the number's size, in at most two lines, inside the pill.
TEST_F(Limits, AllHereReadsAtThePillsSizeInEveryLanguage) {
    playerdata::Localization& texts = *playerdata::Localization::Active();  // the fixture's
    level.customerLimit = 1;
    SetGoal(gamecore::LevelConditionType::Zan_Count, 1, 2, 3);
    Open();
    auto& limit = *Widget<CustomerLimitCondition>();
    Fire(gamecore::GameEvent::Customer_Entry_Start);
    Seconds(2.1);
    ASSERT_TRUE(limit.allHereCaption && limit.allHereCaption->object().activeSelf());
    auto* words = limit.allHereCaption->object().Get<engine::Text>();
    auto* value = limit.entryLeftTxt.get();
    for (std::string_view language : playerdata::kLanguages) {
        ASSERT_TRUE(texts.SetLanguage(language));
        // The font library is told the language separately from the texts, so both are switched,
        // and one frame lets the label take the new text before it is measured.
        engine::FontLibrary::Get().SetLanguage(language);
        Frames(1);
        EXPECT_EQ(words->text, texts.Text("level_customers_all_here")) << language;
        EXPECT_GE(words->shownFontSize(), 0.7f * value->fontSize) << language << ": " << words->text;
        EXPECT_LE(words->shownLineCount(), 2) << language;
    }
    texts.SetLanguage("en");
    // The library is reached through a global Get, so a language left here would carry over into
    // later tests.
    engine::FontLibrary::Get().SetLanguage("en");
}

TEST_F(Limits, TheEndlessClockIsRefilledByDishesUpToItsStartAndEndsTheLevelWhenEmpty) {
    level.levelType = gamecore::LevelType::Endless;
    level.countConditionType = gamecore::LevelConditionType::Endless_Food_Count;
    level.endlessTargetCount = 3;
    level.endlessInitTime = 20;
    level.endlessFoodAddTime = 1;
    level.reviveCount = 0;
    // Marks the clock guide as seen; otherwise the first dish would bring it up and pause the
    // level in the middle of the timing.
    playerdata::UserDataMgr::Instance().UpdateGuideIdDone(EndlessTimeCondition::kClockGuideId);
    Open();
    auto& clock = *Widget<EndlessTimeCondition>();
    Seconds(0.5);
    // About 19.5 seconds are left, and the added second would make 20.5, so the clock stops at its
    // start of 20.
    Fire(gamecore::GameEvent::Food_Receive_Finished, row);
    EXPECT_FLOAT_EQ(clock.timeLeft, 20) << "never past the start";
    Seconds(10);
    Fire(gamecore::GameEvent::Food_Receive_Finished, row);
    EXPECT_NEAR(clock.timeLeft, 11, 0.05);
    // The bar is checked after one more frame: 11 of 20 seconds fill 0.55 of it.
    Frame();
    EXPECT_NEAR(clock.process->fillAmount, 11.0f / 20, 0.01f);
    Seconds(8.5);
    EXPECT_TRUE(clock.isTimeWillOut);
    EXPECT_TRUE(clock.clockAnim->enabled());
    // About 2.5 seconds rise to 3.5, and the warning ends with the dish instead of waiting for a
    // frame.
    Fire(gamecore::GameEvent::Food_Receive_Finished, row);  // the third dish reaches the target
    EXPECT_FALSE(clock.isTimeWillOut);
    Seconds(5);
    EXPECT_EQ(clock.timeTxt->text, "0");
    // Running empty reports a loss even though three dishes met the target of 3; the win is read
    // from StarState.
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(level_flow::StarState(), gamecore::LevelState::Star3)
        << "the result screen treats the level as won";
}

TEST_F(Limits, TheClockGuideShowsOnceOnTheFirstDishAndPausesTheLevel) {
    level.levelType = gamecore::LevelType::Endless;
    level.endlessInitTime = 30;
    level.endlessFoodAddTime = 1;
    Open();
    std::vector<std::shared_ptr<gamecore::GuideData>> guides;
    Listen(gamecore::GameEvent::Notify_Guide_In_Game, [&](const gamecore::EventPayload& p) {
        guides.push_back(std::any_cast<std::shared_ptr<gamecore::GuideData>>(p));
    });
    // Two dishes in a row without a frame between them must still ask for one guide.
    Fire(gamecore::GameEvent::Food_Receive_Finished, row);
    Fire(gamecore::GameEvent::Food_Receive_Finished, row);
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0]->id, EndlessTimeCondition::kClockGuideId);
    EXPECT_EQ(guides[0]->eventType, gamecore::GuideEventType::Click);
    EXPECT_EQ(guides[0]->target.get(), &Widget<EndlessTimeCondition>()->guideBtn->object());
    EXPECT_FALSE(guides[0]->tips.empty());
    // The guide is announced at once but the pause follows within 0.8 seconds, and the guide's
    // callback is what lifts it.
    EXPECT_FALSE(paused());
    Seconds(0.8);
    EXPECT_TRUE(paused());
    guides[0]->callBack();
    EXPECT_FALSE(paused());
}

}  // namespace
