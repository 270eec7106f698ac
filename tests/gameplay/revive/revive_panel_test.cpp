// The revive offer on its own: what it shows for each kind of revive, paying
// with diamonds (once), lacking them, the video revive and giving up. The
// buttons are pressed as a finger would.

#include "gameplay/conditions/condition_fixture.h"
#include "support/pop_up_screens.h"

#include "framework/core/system_manager.h"
#include "framework/ui/pop_layout.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/script_localization.h"

namespace {

using namespace gameplay;
using UD = playerdata::UserDefaults;

// Runs the offer over a paused level. Ask opens it, Heard and Count watch the revive events, and
// AllowVideos sets up the video revive.
class ReviveOffer : public test::ConditionFixture {
protected:
    ReviveOffer() { Open(); }
    // Opens the offer as a widget does: the level pauses first.
    RevivePanel& Ask(gamecore::ReviveType type, int diamonds = 500) {
        // OpenReviveOffer takes no arguments: the balance and the kind of revive reach the panel
        // through the shared player data, so both are written before it opens.
        playerdata::UserDataMgr::Instance().SetUserDiamond(diamonds);
        playerdata::UserDataMgr::Instance().curReviveType = type;
        level_flow::Pause();
        OpenReviveOffer();
        RevivePanel* panel = Offer();
        EXPECT_TRUE(panel);
        return *panel;
    }
    int Heard(std::string_view id) {
        // The handler and the fixture share the counter, so it stays valid while `counters` grows.
        // The returned index is what Count takes.
        auto count = std::make_shared<int>(0);
        Listen(id, [count](const gamecore::EventPayload&) { ++*count; });
        counters.push_back(count);
        return int(counters.size()) - 1;
    }
    int Count(int counter) const { return *counters[counter]; }
    int Diamonds() const { return playerdata::UserDataMgr::Instance().GetUserDiamond(); }
    // The server turns the video revive on; `ready` says whether a video is loaded.
    void AllowVideos(bool ready) {
        // The conditions are met together here: one free revive left, and no videos watched
        // against a limit of 5. `ready` is fixed for the test, while videoIndex is read at each
        // call and can be changed midway.
        UD::SetInt(UD::Ad_Revive_Free_Count, 1);
        auto& services = ReviveServices::Installed();
        services.adReviveLimit = [] { return 5; };
        services.videosWatched = [] { return 0; };
        services.isVideoReady = [ready] { return ready; };
        services.showVideo = [] { return true; };
        services.currentVideoIndex = [this] { return videoIndex; };
    }
    std::vector<std::shared_ptr<int>> counters;
    int videoIndex = 7;
};

TEST_F(ReviveOffer, EachKindShowsItsReasonGiftAndPrice) {
    struct Case {
        gamecore::ReviveType type;
        // Pointers to members let one loop check every kind. A null icon marks a limit revive,
        // which breaks no rule and shows no rule icon.
        engine::Ref<engine::Object> RevivePanel::* icon;
        engine::Ref<engine::Object> RevivePanel::* gift;
        std::string_view reason;
    };
    const Case cases[] = {
        {gamecore::ReviveType::Customer_Limit, nullptr, &RevivePanel::addCustomerAnim,
         "revive_reason_no_customer"},
        {gamecore::ReviveType::Time_Limit, nullptr, &RevivePanel::addTimeAnim, "revive_reason_no_time"},
        {gamecore::ReviveType::No_Kao_Hu, &RevivePanel::noKaoHuIcon, &RevivePanel::noConditionAnim,
         "revive_reason_kao_hu"},
        {gamecore::ReviveType::No_Abandon, &RevivePanel::noAbandonIcon, &RevivePanel::noConditionAnim,
         "revive_reason_abandon"},
        {gamecore::ReviveType::No_Time_Out, &RevivePanel::noTimeOutIcon, &RevivePanel::noConditionAnim,
         "revive_reason_time_out"},
        {gamecore::ReviveType::Endless_Time_Limit, nullptr, &RevivePanel::addTimeAnim,
         "revive_reason_no_time"},
    };
    // Only the rule revives use this price. The limit revives must still show 100, which proves
    // that the two prices are kept apart.
    ReviveServices::Installed().forbiddenPrice = [] { return 60; };
    for (const Case& c : cases) {
        RevivePanel& panel = Ask(c.type, 321);
        bool rule = c.icon != nullptr;
        EXPECT_EQ(panel.reasonTxt->text, playerdata::ScriptLocalization::Term(c.reason));
        EXPECT_FALSE(panel.tips->text.empty());
        EXPECT_EQ(panel.needDiamondCount->text, rule ? "60" : "100") << engine::EnumName(c.type);
        EXPECT_EQ(panel.curDiamondCount->text, "321");
        // Compares all three icons with the expected one, so the others must be hidden. With a
        // null icon none may show.
        for (auto icon :
             {&RevivePanel::noKaoHuIcon, &RevivePanel::noTimeOutIcon, &RevivePanel::noAbandonIcon})
            EXPECT_EQ((panel.*icon)->activeSelf(), icon == c.icon);
        for (auto gift :
             {&RevivePanel::addCustomerAnim, &RevivePanel::addTimeAnim, &RevivePanel::noConditionAnim})
            EXPECT_EQ((panel.*gift)->activeSelf(), gift == c.gift);
        EXPECT_FALSE(panel.adBtn->object().activeSelf()) << "no video revive with the built-in defaults";
        EXPECT_FALSE(panel.adLodingBtn->object().activeSelf());
        Press(panel.closeBtn);
        // Gives the closed offer time to go away before the next one opens. Closing gives up the
        // level, so the ended flag is then cleared by hand for the next kind.
        Seconds(1);
        game.isGameEnded = false;
    }
}

TEST_F(ReviveOffer, ADiamondRevivePaysOnceFiresTheWidgetsEventAndResumes) {
    int revived = Heard(gamecore::GameEvent::Revive_Time_Limit);
    RevivePanel& panel = Ask(gamecore::ReviveType::Time_Limit, 150);
    // A copy of the reference, tested before the second press, because the panel and its button
    // may be gone by then.
    engine::Ref<engine::Button> button = panel.reviveBtn;
    Press(button);
    // The price is 100: 150 - 100 leaves 50. The second press and the video reward fired below
    // must leave both this balance and the single event as they are.
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Count(revived), 1);
    EXPECT_FALSE(paused());
    // A second press while the offer closes pays nothing more.
    if (button) Press(button);
    Fire(gamecore::GameEvent::Reward_Ad_Closed_And_Need_Reward);
    Seconds(1);
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Count(revived), 1);
    EXPECT_FALSE(OfferOpen());
    EXPECT_TRUE(ends.empty());
}

TEST_F(ReviveOffer, WithoutEnoughDiamondsTheShopOpensAndTheOfferStays) {
    int shops = 0;
    ReviveServices::Installed().openDiamondShop = [&] { ++shops; };
    int revived = Heard(gamecore::GameEvent::Revive_No_Kao_Hu);
    // With 90 diamonds the revive button opens the shop instead of paying. The diamond button
    // opens it too, hence the second count.
    RevivePanel& panel = Ask(gamecore::ReviveType::No_Kao_Hu, 90);
    Press(panel.reviveBtn);
    EXPECT_EQ(shops, 1);
    Press(panel.diamondBtn);
    EXPECT_EQ(shops, 2);
    Seconds(0.5);
    EXPECT_TRUE(OfferOpen());
    EXPECT_EQ(Diamonds(), 90);
    EXPECT_EQ(Count(revived), 0);
    // The level must stay paused while the player shops, since the offer is still waiting for an
    // answer.
    EXPECT_TRUE(paused());
    // Diamonds bought meanwhile show at once.
    Fire(gamecore::GameEvent::Diamond_Update_UI, 190);
    // The test writes no new balance to the player data, so the label has to take 190 from the
    // event.
    EXPECT_EQ(panel.curDiamondCount->text, "190");
}

TEST_F(ReviveOffer, AVideoRevivesOnlyWithItsOwnRewardAndUsesTheDaysCount) {
    // No video is ready, so the offer starts with the loading button, and pressing that must start
    // nothing: curAdIndex stays -1.
    AllowVideos(false);
    level.reviveCount = 1;  // one more after this one
    int revived = Heard(gamecore::GameEvent::Revive_No_Abandon);
    RevivePanel& panel = Ask(gamecore::ReviveType::No_Abandon);
    EXPECT_FALSE(panel.adBtn->object().activeSelf());
    EXPECT_TRUE(panel.adLodingBtn->object().activeSelf());
    Press(panel.adLodingBtn);
    EXPECT_EQ(panel.curAdIndex, -1);
    Fire(gamecore::GameEvent::Reward_Ad_Loaded);
    // isVideoReady still answers false here, so it is the loaded event itself that swaps the two
    // buttons.
    ASSERT_TRUE(panel.adBtn->object().activeSelf());
    EXPECT_FALSE(panel.adLodingBtn->object().activeSelf());
    Press(panel.adBtn);
    // The panel notes the video's index when the button is pressed. A reward arriving while the
    // current index is 8 doesn't match the noted 7 and is ignored; back at 7 it revives.
    EXPECT_EQ(panel.curAdIndex, 7);
    videoIndex = 8;  // another video's reward
    Fire(gamecore::GameEvent::Reward_Ad_Closed_And_Need_Reward);
    EXPECT_EQ(Count(revived), 0);
    videoIndex = 7;
    Fire(gamecore::GameEvent::Reward_Ad_Closed_And_Need_Reward);
    EXPECT_EQ(Count(revived), 1);
    // AllowVideos set the count to 1, and the video revive uses it up while the 500 diamonds stay
    // untouched.
    EXPECT_EQ(UD::GetInt(UD::Ad_Revive_Free_Count), 0);
    EXPECT_EQ(Diamonds(), 500);
    EXPECT_FALSE(paused());
}

TEST_F(ReviveOffer, TheLastReviveAndLimitRevivesNeverOfferAVideo) {
    AllowVideos(true);
    // Each pair fails for its own reason: the first is a rule revive with none left after it, the
    // second a limit revive although one is left.
    for (auto [type, revivesLeft] :
         {std::pair{gamecore::ReviveType::No_Kao_Hu, 0}, std::pair{gamecore::ReviveType::Time_Limit, 1}}) {
        level.reviveCount = revivesLeft;
        RevivePanel& panel = Ask(type);
        EXPECT_FALSE(panel.isCanAdRevive) << engine::EnumName(type);
        EXPECT_FALSE(panel.adBtn->object().activeSelf());
        EXPECT_FALSE(panel.adLodingBtn->object().activeSelf());
        Press(panel.closeBtn);
        Seconds(1);
        game.isGameEnded = false;
    }
    // The counter-check: the same rule revive with one left does offer the video, so the refusals
    // above don't come from the setup.
    level.reviveCount = 1;
    EXPECT_TRUE(Ask(gamecore::ReviveType::No_Kao_Hu).adBtn->object().activeSelf());
}

TEST_F(ReviveOffer, GivingUpLosesTheLevelWithTheLevelRunningUnderneath) {
    int revived = Heard(gamecore::GameEvent::Revive_Customer_Limit);
    RevivePanel& panel = Ask(gamecore::ReviveType::Customer_Limit);
    Press(panel.closeBtn);
    // The loss is reported once and the pause lifted within the press itself, before the offer has
    // finished closing.
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_FALSE(paused());
    EXPECT_EQ(Count(revived), 0);
    EXPECT_EQ(Diamonds(), 500);
    Seconds(1);
    EXPECT_FALSE(OfferOpen());
}

}  // namespace

namespace {

// An endless level asks before it takes the diamonds, in a system dialog.
class EndlessReviveOffer : public ReviveOffer {
protected:
    // The base constructor has already opened the level. This adds a system manager with its own
    // canvas for the confirm dialog, and marks the level endless before any offer is asked for.
    EndlessReviveOffer() {
        engine::Object& holder = world.CreateObject("system");
        system = &holder.Add<framework::SystemManager>();
        engine::Object& layer = world.CreateObject("system pops", nullptr, true);
        layer.Add<engine::Canvas>().sortingOrder = 200;
        layer.rect()->SetSizeDelta({1334, 750});
        system->PopManager().Initialize(layer);
        level.levelType = gamecore::LevelType::Endless;
    }
    // The confirm dialog's button once the dialog has loaded.
    engine::Object* DialogButton(std::string_view name) {
        framework::ui::PopLayout* top = test::LoadedPop(world, system->PopManager(), 120);
        // Null when no dialog came up or it has no such button, so the caller can assert on it.
        return top ? top->prefab_GameObject->FindDeep(name) : nullptr;
    }
    framework::SystemManager* system = nullptr;
};

TEST_F(EndlessReviveOffer, ConfirmingPaysAndCancellingGivesUpTheLevel) {
    // Confirming goes first because `ends` is shared by both rounds: it must still be empty then,
    // and cancelling adds the one loss.
    for (bool confirm : {true, false}) {
        // Each round gets a fresh counter, so the revive of the first round isn't counted in the
        // second.
        int revived = Heard(gamecore::GameEvent::Revive_Endless_Time_Limit);
        RevivePanel& panel = Ask(gamecore::ReviveType::Endless_Time_Limit, 300);
        Press(panel.reviveBtn);
        EXPECT_EQ(Diamonds(), 300) << "nothing is taken before the answer";
        engine::Object* button = DialogButton(confirm ? "confirm" : "cancel");
        ASSERT_TRUE(button);
        Tap(*button);
        Seconds(1);
        EXPECT_EQ(Count(revived), confirm ? 1 : 0);
        // Confirming takes 100 of the 300 diamonds, and cancelling takes none.
        EXPECT_EQ(Diamonds(), confirm ? 200 : 300);
        EXPECT_EQ(ends, confirm ? std::vector<bool>{} : std::vector<bool>{false});
        EXPECT_FALSE(OfferOpen());
        EXPECT_FALSE(paused());
    }
}

}  // namespace
