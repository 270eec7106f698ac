// The rules: a break pauses the level under the hint, whose card names the
// rule and stands clear of both lights, a hasty tap on it does nothing, a
// later one offers a revive or loses the level, and a revive keeps the rule. The culprits here are plain
// objects; the kitchen's own burns, throw-aways and impatient customers are played in the store's tests.

#include "gameplay/conditions/condition_fixture.h"

#include "gameplay/conditions/no_condition_hint.h"
#include "gameplay/conditions/rule_conditions.h"

namespace {

using namespace gameplay;

class Rules : public test::ConditionFixture {
protected:
    // Searches the row at each call and gives null when no hint is up, so it serves to check for
    // absence too.
    NoConditionHint* Hint() const { return row->GetInChildren<NoConditionHint>(); }
    // A press anywhere on the screen, where the hint lies.
    void TouchScreen() {
        // The middle of the 1334 by 750 screen.
        Down({667, 375});
        Up({667, 375});
        Frame();
    }
    // Each call makes a new box. Its size and place give the numbers checked for the light: half
    // of the 120 width is a radius of 60, round (200, -150).
    engine::Object& Culprit() { return Box("burnt food", {200, -150}, {120, 90}); }
};

TEST_F(Rules, EachRuleBreaksOnItsEventAndIsForgivenByItsRevive) {
    struct Case {
        void (*set)(gamecore::GameLevel&);
        std::string_view forbidden;
        std::string_view revive;
        gamecore::ReviveType type;
        std::string_view words;
    };
    const Case cases[] = {
        {[](gamecore::GameLevel& l) { l.noKaoHu = true; }, gamecore::GameEvent::Kao_Hu_Le,
         gamecore::GameEvent::Revive_No_Kao_Hu, gamecore::ReviveType::No_Kao_Hu, "Don't burn any food."},
        {[](gamecore::GameLevel& l) { l.noAbandon = true; }, gamecore::GameEvent::Request_Abandon_Food,
         gamecore::GameEvent::Revive_No_Abandon, gamecore::ReviveType::No_Abandon,
         "Don't throw any food away."},
        {[](gamecore::GameLevel& l) { l.noTimeOut = true; }, gamecore::GameEvent::Customer_Time_Out,
         gamecore::GameEvent::Revive_No_Time_Out, gamecore::ReviveType::No_Time_Out,
         "Don't let anyone leave angry."},
    };
    for (const Case& c : cases) {
        // All three rules are switched off before the case turns on its own, so the row has a
        // single rule widget and the lookup below can only find that one.
        level.noKaoHu = level.noAbandon = level.noTimeOut = false;
        level.reviveCount = 2;
        c.set(level);
        playerdata::UserDataMgr::Instance().SetUserDiamond(100);
        Open();
        auto& rule = *Widget<NoConditionBase>();
        EXPECT_EQ(rule.GetReviveType(), c.type);
        int refills = 0;
        Listen(gamecore::GameEvent::Use_Dao_Ju_Dan_Gao, [&](const gamecore::EventPayload&) { ++refills; });
        engine::Object& culprit = Culprit();
        EXPECT_TRUE(Fire(c.forbidden, &culprit)) << "the rule takes the event: a timed-out customer stays";
        EXPECT_TRUE(paused());
        EXPECT_TRUE(rule.isFiredForbidden);
        Frame();
        NoConditionHint* hint = Hint();
        ASSERT_TRUE(hint);
        EXPECT_TRUE(hint->light2->activeSelf()) << "the culprit is lit";
        EXPECT_FLOAT_EQ(hint->material->Float("_Silder2"), 60);
        EXPECT_FLOAT_EQ(hint->material->Float("_Silder1"), 50) << "a small widget gets the least light";
        glm::vec4 centre = hint->material->vectors.at("_Center2");
        EXPECT_NEAR(centre.x, 200, 0.01);
        EXPECT_NEAR(centre.y, -150, 0.01);
        ASSERT_TRUE(hint->ruleTxt);
        EXPECT_EQ(hint->ruleTxt->text, c.words) << "the card names the broken rule";
        // The card's band keeps clear of the culprit's light and of the rule's.
        float cardY = hint->GetGuideCenter(*hint->card->rect()).y;
        float halfCard = hint->card->rect()->sizeDelta().y / 2;
        // Only heights are compared: the distance between the middles must hold half the card and
        // the light's radius. With the culprit at -150 and a radius of 60, the card must stay out
        // of the band from -210 to -90.
        EXPECT_GE(std::abs(cardY - centre.y), halfCard + 60);
        EXPECT_GE(std::abs(cardY - hint->material->vectors.at("_Center1").y), halfCard + 50);

        // Longer than the first second, in which the hint takes no tap.
        Seconds(1.1);
        TouchScreen();
        RevivePanel* offer = Offer();
        // The lookup gives up after a number of frames and returns null, and the lines below
        // dereference it.
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->reviveType, c.type);
        EXPECT_TRUE(offer->noConditionAnim->activeSelf());
        int revived = 0;
        Listen(c.revive, [&](const gamecore::EventPayload&) { ++revived; });
        Press(offer->reviveBtn);
        EXPECT_EQ(revived, 1);
        EXPECT_FALSE(paused());
        EXPECT_FALSE(rule.isFiredForbidden) << "kept again, as the lose screen will say";
        EXPECT_FALSE(rule.isInRevive);
        // Only the revive for customers who left angry sends the refill event; for the other two
        // rules the count must stay 0.
        EXPECT_EQ(refills, c.type == gamecore::ReviveType::No_Time_Out ? 1 : 0) << "patience refilled";
        EXPECT_EQ(level.reviveCount, 1);
        Seconds(1);
        // The listeners hold references to this pass's counters, so they are cleared before the
        // next case begins.
        world.DestroyNow(*row);
        gamecore::GameDriver::Instance().Clear();
    }
}

TEST_F(Rules, AHastyTapDoesNothingAndTwoBreaksInOneFrameShowOneHint) {
    level.noKaoHu = true;
    Open();
    engine::Object& first = Culprit();
    engine::Object& second = Culprit();
    Fire(gamecore::GameEvent::Kao_Hu_Le, &first);
    // Fired before any frame has passed, so the second break arrives while the first is still
    // waiting for its hint.
    EXPECT_TRUE(Fire(gamecore::GameEvent::Kao_Hu_Le, &second)) << "swallowed, but still taken";
    Frame();
    EXPECT_EQ(row->GetAllInChildren<NoConditionHint>().size(), 1u);
    Seconds(0.5);
    TouchScreen();
    EXPECT_TRUE(Hint()) << "the first second is guarded";
    EXPECT_EQ(level.reviveCount, 2);
    // With the 0.5 seconds before, this makes 1.2, past the guard.
    Seconds(0.7);
    TouchScreen();
    EXPECT_TRUE(Offer());
    Frame();
    EXPECT_FALSE(Hint());
    // Nobody has pressed the offer's button: a revive is already used up when the offer opens, and
    // the level stays paused under it.
    EXPECT_EQ(level.reviveCount, 1);
    EXPECT_TRUE(paused());
}

TEST_F(Rules, WithoutRevivesTheTapOnTheHintLosesAndTheRuleStaysBroken) {
    level.noTimeOut = true;
    level.reviveCount = 0;
    Open();
    engine::Object& head = Culprit();
    Fire(gamecore::GameEvent::Customer_Time_Out, &head);
    // Past the guard, so that the missing offer comes from having no revives left and not from a
    // tap that was ignored.
    Seconds(1.2);
    TouchScreen();
    EXPECT_FALSE(OfferOpen());
    // Exactly one ending, and a lost one.
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_FALSE(paused());
    EXPECT_TRUE(Widget<NoConditionBase>()->isFiredForbidden);
    // After the end further breaks are taken and ignored.
    EXPECT_TRUE(Fire(gamecore::GameEvent::Customer_Time_Out, &head));
    // A hint appears a frame after its break; without this frame the check below would pass even
    // if one were on its way.
    Frame();
    EXPECT_FALSE(Hint());
}

}  // namespace
