// The login screen's entry, its guest and login roads, and the consent it asks for.
#include "screens_fixture.h"

#include "shell/app/application.h"
#include "shell/app/launch_screen.h"
#include "shell/login/age_compliance_mgr.h"
#include "shell/screens/gd_privacy_panel.h"
#include "shell/screens/pop_helpers.h"
#include "shell/screens/setting_login_panel.h"

#include "engine/scene/template.h"
#include "framework/ui/ui_overlay.h"
#include "gamecore/bus/game_event.h"
#include "platform/services/service_settings.h"
#include "support/expect_errors.h"

#include <algorithm>

namespace {

using playerdata::UserDefaults;
using shell::LoginPanel;

// Nobody is logged in here, so the screen meets a guest unless a test logs in through its buttons.
// The entry type and consent are set before Screen() builds the panel.
class LoginScreenTest : public test::ScreensTest {
protected:
    // Puts the login prefab on a canvas of its own in the world instead of stacking it as a
    // pop-up, so the pop-up count and top dialog speak only of what the screen opens. Each call
    // builds another screen.
    LoginPanel& Screen() {
        engine::Object& canvas = world.CreateObject("screen", nullptr, true);
        canvas.Add<engine::Canvas>();
        auto source = std::dynamic_pointer_cast<const engine::Template>(
            library().Load(engine::Template::kKind, "prefab/login|login_panel"));
        engine::Object& content = world.Instantiate(*source, &canvas);
        return *content.Get<LoginPanel>();
    }
    // Runs scaled time until the screen shows its buttons; the seconds it took.
    double UntilReady(LoginPanel& panel) {
        // Measures on the world's clock, not real time. If 600 frames pass without the buttons,
        // the test is marked failed but still gets the elapsed time.
        double start = world.clock().time;
        EXPECT_TRUE(RunUntil([&] { return panel.ready(); }, 600));
        return world.clock().time - start;
    }
    // Stands for consent given on an earlier run. Without it the screen opens the consent pop-up.
    void Consented() { UserDefaults::SetBool(UserDefaults::Is_Gd_Privacy_Done, true); }
};

TEST_F(LoginScreenTest, TheLaunchScreenStaysItsThreeSecondsThenTheEntryPlays) {
    Consented();
    // The launch screen counts as up for 1.2 of its 3 seconds, which leaves 3 - 1.2 = 1.8 to wait.
    shell::LaunchScreen::EntryEndTime = world.clock().time - 1.2;
    double exitAt = -1;
    // Notes when the exit is announced. The comma expression stores the time and then gives false
    // as the handler's result.
    gamecore::GameDriver::Instance().AddHandler(
        std::make_shared<gamecore::GameEventHandler>(gamecore::GameEventHandler{
            std::string(gamecore::GameEvent::Notify_Launch_Screen_Exit),
            {},
            [&](const gamecore::EventPayload&) { return exitAt = world.clock().time, false; }}));
    double start = world.clock().time;
    auto& panel = Screen();
    EXPECT_FALSE(Shown(panel.startBtn));
    double took = UntilReady(panel);
    EXPECT_NEAR(exitAt - start, 1.8, 0.05);
    // The remaining 1.8 seconds and the three waits after it add up to 3.5.
    EXPECT_NEAR(took, 1.8 + 0.3 + 0.6 + 0.8, 0.1) << "each wait ends on a frame";
    EXPECT_TRUE(Shown(panel.startBtn));
    EXPECT_TRUE(Shown(panel.loginBtn));
    EXPECT_FALSE(Shown(panel.kidsPrivacyBtn)) << "for simplified Chinese only";
}

TEST_F(LoginScreenTest, EvenLaunchesHintOnceBeforeTheGuestGoesOn) {
    test::ExpectErrors mapNotBuiltYet;  // the map's panel comes with the map
    Consented();
    // Coming from a log-out passes over the launch screen's wait, which this test has no interest
    // in.
    LoginPanel::entryType = shell::LoginEntryType::Log_Out;
    // Only 2 is even, so launches 1 and 3 show that the guest goes straight on without a hint.
    for (int launch : {1, 2, 3}) {
        UserDefaults::SetInt(UserDefaults::Cur_Launch_Count, launch);
        auto& panel = Screen();
        UntilReady(panel);
        Tap(panel.startBtn);
        if (launch == 2) {
            EXPECT_FALSE(StageIs<shell::MainStage>(5)) << "the hint comes first";
            auto* hint = TopDialog();
            ASSERT_TRUE(hint);
            // It speaks of the guest button, and stands over it, whole on the screen.
            Frames(30);
            ASSERT_TRUE(hint->prefab_GameObject);
            auto notice = framework::ui::ScreenBoxOf(*hint->prefab_GameObject);
            auto ribbon = framework::ui::ScreenBoxOf(*hint->prefab_GameObject->Find("ribbon"));
            auto guest = framework::ui::ScreenBoxOf(panel.startBtn->object());
            // The boxes may be missing, and the checks below read through them, so the test stops
            // here if one is.
            if (!notice || !ribbon || !guest)
                FAIL() << "the notice, its ribbon and the guest button are on the screen";
            // The notice's largest y must lie below the button's smallest, so the two boxes share
            // no height.
            EXPECT_LT(notice->high.y, guest->low.y) << "the guest button stays in sight";
            EXPECT_GE(ribbon->low.y, 0) << "the notice's title stays on the screen";
            hint->confirm();
            Frames(30);
            // The hint's confirm only closes it. The second tap takes the guest on, with no second
            // hint.
            Tap(panel.startBtn);
        }
        // A Ref turns false when its object is destroyed, which a plain reference cannot tell. It
        // is taken before the stage switch removes the screen.
        engine::Ref<LoginPanel> screen(&panel);
        EXPECT_TRUE(StageIs<shell::MainStage>()) << "launch " << launch;
        Frames(30);
        EXPECT_FALSE(screen) << "the screen went with the scene";
        // Back to the bare stage, so the next launch starts from the same place and not from the
        // map.
        StartStage();
    }
}

TEST_F(LoginScreenTest, OnceLevel208IsOpenAGuestFindsOnlyTheLoginButton) {
    Consented();
    LoginPanel::entryType = shell::LoginEntryType::Log_Out;
    playerdata::UserDataMgr::Instance().ForceSetLevelState(gamecore::LevelNumber{208},
                                                           gamecore::LevelState::Open);
    auto& panel = Screen();
    UntilReady(panel);
    EXPECT_FALSE(Shown(panel.startBtn));
    EXPECT_TRUE(Shown(panel.loginBtn));
}

TEST_F(LoginScreenTest, ALoginBringsTheSaveUpToDateBeforeTheMap) {
    test::ExpectErrors mapNotBuiltYet;
    Consented();
    LoginPanel::entryType = shell::LoginEntryType::Log_Out;
    auto& panel = Screen();
    UntilReady(panel);
    Tap(panel.loginBtn);
    auto* chooser = Top<shell::SettingLoginPanel>();
    ASSERT_TRUE(chooser) << "the platform chooser opens at once outside simplified Chinese";
    Tap(chooser->lumoBtn);
    // The desktop login answers within these frames, and its success is what asks the cloud for
    // the save.
    Frames(3);
    EXPECT_EQ(cloud.restores, 1);
    EXPECT_FALSE(StageIs<shell::MainStage>(5)) << "the save comes first";
    // Runs the callback the game left with the cloud. It carries no result, unlike the upload and
    // deletion answers.
    cloud.pendingRestore();
    EXPECT_TRUE(StageIs<shell::MainStage>());
    Frames(30);
}

TEST_F(LoginScreenTest, MissingConsentOpensItsPopUpBeforeTheButtons) {
    // Consent is left unset: the preference store is fresh for each test.
    LoginPanel::entryType = shell::LoginEntryType::Log_Out;
    auto& panel = Screen();
    auto* consent = Top<shell::GdPrivacyPanel>();
    ASSERT_TRUE(consent);
    EXPECT_FALSE(Shown(panel.startBtn));
    // Nobody answers the pop-up, so the screen gets ready behind it. The time is that of the last
    // two waits of a launch, 0.6 + 0.8.
    EXPECT_NEAR(UntilReady(panel), 1.4, 0.1);
}

TEST_F(LoginScreenTest, AgreeingStartsWhatWaitedForConsentOnce) {
    // The hooks are static and count into these locals by reference, so both are cleared again
    // before the test ends.
    int adsStarted = 0, reporterStarted = 0;
    shell::GameSystemHooks::initAds = [&] { ++adsStarted; };
    shell::GameSystemHooks::startCrashReporter = [&] { ++reporterStarted; };
    auto& ages = world.CreateObject("AgeComplianceMgr").Add<shell::AgeComplianceMgr>();
    (void)ages;
    // The fixture installs no age check, so the test brings the local one that agreeing has to
    // initialise.
    platform::services::Services().ageCheck = std::make_unique<platform::services::LocalAgeCheck>();
    auto& consent = Open<shell::GdPrivacyPanel>("prefab/gd", "gd_privacy_panel");
    Tap(consent.comfirmBtn);
    EXPECT_FALSE(consent.comfirmBtn->interactable) << "it cannot be pressed twice";
    // Calls the handler directly, past the disabled button, so the counts of 1 below show that the
    // handler itself ignores a repeat.
    consent.OnConfirm();
    EXPECT_EQ(adsStarted, 1);
    EXPECT_EQ(reporterStarted, 1);
    shell::GameSystemHooks::initAds = nullptr;
    shell::GameSystemHooks::startCrashReporter = nullptr;
    EXPECT_TRUE(platform::services::Services().ageCheck->initialised());
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_Gd_Privacy_Done));
    EXPECT_TRUE(RunUntil([&] { return Pops().getPopCount() == 0; }));
}

// Where no address is set the links hide themselves, and the pop-up closes up
// over their row: the buttons keep the space they had under the row, now under
// the text, and the frame is shorter by what went. Its top edge stays, so the
// ribbon keeps covering what stands behind it on the login screen.
TEST_F(LoginScreenTest, TheConsentPopUpClosesUpOverItsLinksWhenNoneIsSet) {
    // Plain numbers, not references, so a look can be compared after its pop-up has closed.
    struct Look {
        bool rowShown;
        float frameHeight, frameTop, spaceAboveButtons, textToTop;
    };
    // Opens the pop-up anew under the given settings, measures it and waits until it is gone, so
    // the second look owes nothing to the first. A single link is enough to bring the row out.
    auto look = [&](bool linkSet) {
        platform::services::ServiceSettings settings;
        if (linkSet) settings.links.privacy = "https://example.net/privacy";
        platform::services::InstallServiceSettings(settings);
        auto& consent = Open<shell::GdPrivacyPanel>("prefab/gd", "gd_privacy_panel");
        // A part's position is taken as its middle: at y 20 with height 100 its top is 70 and its
        // bottom -30.
        auto top = [](const engine::Object& part) {
            return part.rect()->anchoredPosition().y + part.rect()->size().y / 2;
        };
        auto bottom = [](const engine::Object& part) {
            return part.rect()->anchoredPosition().y - part.rect()->size().y / 2;
        };
        const engine::Object& text = *consent.object().Find("body");
        const engine::Object& row = *consent.linkRoot;
        bool anyLink =
            std::ranges::any_of(row.children(), [](const auto& link) { return link->activeSelf(); });
        // The buttons are measured from whatever stands directly above them: the row while a link
        // shows, else the text.
        const engine::Object& above = anyLink ? row : text;
        float frameHeight = consent.object().rect()->size().y;
        // The text's distance to the frame's top counts from the frame's middle: a frame 400 high
        // with the text's top at 120 gives 200 - 120 = 80.
        Look seen{row.activeInHierarchy(), frameHeight, top(consent.object()),
                  bottom(above) - top(consent.quitBtn->object()), frameHeight / 2 - top(text)};
        shell::screens::ClosePop(consent);
        EXPECT_TRUE(RunUntil([&] { return Pops().getPopCount() == 0; }));
        return seen;
    };
    Look withLink = look(true), without = look(false);
    platform::services::InstallServiceSettings({});
    EXPECT_TRUE(withLink.rowShown);
    EXPECT_FALSE(without.rowShown) << "an empty row leaves no band";
    EXPECT_FLOAT_EQ(without.spaceAboveButtons, withLink.spaceAboveButtons);
    EXPECT_FLOAT_EQ(without.textToTop, withLink.textToTop) << "the text stays under the ribbon";
    EXPECT_LT(without.frameHeight, withLink.frameHeight - 56) << "shorter by at least the row";
    // An equal top edge with a smaller height means that the bottom edge moved up.
    EXPECT_FLOAT_EQ(without.frameTop, withLink.frameTop) << "shorter from the bottom";
}

}  // namespace
