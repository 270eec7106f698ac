// The settings, the language chooser and the login chooser.
#include "screens_fixture.h"

#include "playerdata/data/game_setting.h"
#include "shell/screens/language_choice.h"
#include "shell/screens/language_setting_panel.h"
#include "shell/screens/setting_login_panel.h"
#include "shell/screens/setting_panel.h"

#include "gamecore/bus/game_event.h"
#include "platform/services/service_settings.h"

#include <fstream>

namespace {

using playerdata::Setting;
using shell::SettingPanel;

// The switches live in static members of Setting, so a value left by one test would reach the
// next. SetUp forgets what was loaded and turns sound, music and vibration on, which gives the
// tests that open the panel a known start.
class SettingsPanelsTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Setting::ForgetLoaded();
        Setting::Sound = Setting::Music = Setting::Vibration = true;
    }
    SettingPanel& OpenSettings() { return Open<SettingPanel>("prefab/main/setting", "setting_panel"); }
    // Reads the stored sound switch back rather than the one in memory. The value in memory is
    // flipped first, so a load that brought nothing back would return the wrong answer: with true
    // in memory it becomes false, and true can come back only from the store. Setting::Sound keeps
    // the loaded value afterwards.
    bool StoredSound() {
        Setting::ForgetLoaded();
        Setting::Sound = !Setting::Sound;
        Setting::Initialize();
        return Setting::Sound;
    }
};

TEST_F(SettingsPanelsTest, EachSwitchShowsItsStateAndStoresItsChange) {
    // Loading comes before the assignment, since a later load could put a stored value over the
    // false that this test saves.
    Setting::Initialize();
    Setting::Sound = false;
    Setting::Save();
    auto& panel = OpenSettings();
    EXPECT_FALSE(Shown(panel.soundOpenStateBtn));
    EXPECT_TRUE(Shown(panel.soundCloseStateBtn));
    EXPECT_TRUE(Shown(panel.musicOpenStateBtn));
    // A switch is a pair of buttons of which one shows, and the shown one takes the tap. Tapping
    // the closed state turns sound on, swaps the pair and stores the change without a call to Save
    // here.
    Tap(panel.soundCloseStateBtn);
    EXPECT_TRUE(Shown(panel.soundOpenStateBtn));
    EXPECT_FALSE(Shown(panel.soundCloseStateBtn));
    EXPECT_TRUE(StoredSound());
    Tap(panel.vibrationOpenStateBtn);
    // The count is still 0 after the sound tap as well, so the tick belongs to turning vibration
    // on and not to tapping a switch.
    EXPECT_EQ(haptics->ticks, 0) << "turning vibration off gives none";
    Tap(panel.vibrationCloseStateBtn);
    EXPECT_EQ(haptics->ticks, 1);
    EXPECT_EQ(panel.versionTxt->text, "v314");
}

// Without vibration the switch box holds two rows, and it and the frame close
// up by the row: the box keeps the same room over its first row and under its
// last, and the buttons the same gap under the box, as with three rows.
TEST_F(SettingsPanelsTest, NothingToVibrateHidesTheSwitchAndTheBoxClosesUp) {
    // Distances in the frame's own layout units, not world units, so that two panels can be
    // compared whatever the canvas scale.
    struct Room {
        float frame, above, under, gap;
    };
    auto measure = [](SettingPanel& panel) {
        engine::Object& box = *panel.vibrationRow->parent();
        // The foot of the box is measured from the lowest row still standing: the vibration row
        // when it is active, otherwise the row that holds the music buttons.
        engine::Object& lowest = panel.vibrationRow->activeSelf()
                                     ? *panel.vibrationRow
                                     : *panel.musicOpenStateBtn->object().parent();
        auto corners = [](engine::Object& o) { return o.rect()->WorldCorners(); };
        engine::RectTransform& frame = *panel.object().rect();
        // World height of one layout unit, from the bottom and top left corners. A frame 900 units
        // high that spans 450 in the world gives 0.5, so a world distance of 10 reads as 20 units.
        float unit = (frame.WorldCorners()[1].y - frame.WorldCorners()[0].y) / frame.size().y;
        engine::Object& top = *panel.soundOpenStateBtn->object().parent();
        engine::Object& buttons = *panel.languageBtn->object().parent();
        return Room{frame.size().y, (corners(box)[1].y - corners(top)[1].y) / unit,
                    (corners(lowest)[0].y - corners(box)[0].y) / unit,
                    (corners(box)[0].y - corners(buttons)[1].y) / unit};
    };
    // The measurements are copied out before the device loses its vibration, and the panel is
    // opened anew afterwards because the row is looked at on a fresh opening.
    Room three = measure(OpenSettings());
    haptics->present = false;
    auto& panel = OpenSettings();
    EXPECT_FALSE(panel.vibrationRow->activeSelf());
    Room two = measure(panel);
    // One row is worth 90 units of frame height, while the other three distances must stay within
    // 1 unit of what they were.
    EXPECT_NEAR(two.frame, three.frame - 90, 1) << "the frame keeps the room of the hidden row";
    EXPECT_NEAR(two.above, three.above, 1);
    EXPECT_NEAR(two.under, three.under, 1) << "an empty band under the last switch";
    EXPECT_NEAR(two.gap, three.gap, 1) << "the buttons do not follow the box's foot";
}

TEST_F(SettingsPanelsTest, ALoginWhileOpenSwapsTheAccountButtonAndComparesTheSaveOnce) {
    auto& panel = OpenSettings();
    EXPECT_TRUE(Shown(panel.logOffBtn));
    EXPECT_FALSE(Shown(panel.logOnBtn));
    logins->Login(shell::SocialLoginMgr::kLumo);
    Frames(2);
    EXPECT_TRUE(Shown(panel.logOnBtn));
    EXPECT_FALSE(Shown(panel.logOffBtn));
    EXPECT_EQ(cloud.restores, 1);
    // The log-out event is run by hand, and the button must swap back within that call, as no
    // frame passes before the check. The log-in above gets two frames.
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Lumo_Log_Out);
    EXPECT_TRUE(Shown(panel.logOffBtn));
}

TEST_F(SettingsPanelsTest, TheLegalRowFollowsTheLanguageAndHidesUnsetLinks) {
    // Privacy has no link in either language, terms has one for both, and the children's link is
    // set for Chinese alone. The icp link has no language variant, so its absence in English comes
    // from the language and not from a missing link.
    platform::services::ServiceSettings settings;
    settings.links.terms = "https://example.net/terms";
    settings.links.termsCn = "https://example.net/terms-cn";
    settings.links.kidsPrivacyCn = "https://example.net/kids";
    settings.links.icp = "https://example.net/icp";
    platform::services::InstallServiceSettings(settings);
    for (std::string language : {"en", "zh-Hans"}) {
        texts->SetLanguage(language);
        auto& panel = OpenSettings();
        bool cn = language == "zh-Hans";
        EXPECT_TRUE(Shown(panel.termsBtn));
        EXPECT_FALSE(Shown(panel.privacyBtn)) << "no privacy link is set";
        EXPECT_EQ(Shown(panel.kidsPrivacyBtn), cn);
        EXPECT_EQ(Shown(panel.icpBtn), cn);
        // The spacing goes with the language: in zh-Hans three links stand in the row here and sit
        // 28 apart, in en one is left and the spacing is 58.
        EXPECT_EQ(panel.privacyLayout->spacing, cn ? 28 : 58);
        panel.OnCloseBtn();
        Frames(30);
    }
    // The installed settings outlive the test, so the links are taken out again for those that
    // follow.
    platform::services::InstallServiceSettings({});
}

// With no legal link to show the frame gives up the link row: the version
// comes down under the buttons, clear of them and of the frame's border.
TEST_F(SettingsPanelsTest, WithoutLinksTheFrameGivesUpTheLinkRow) {
    // Opens the panel with or without a terms link, checks that the version text keeps its
    // distance on both sides, and returns the frame's height. The settings are installed before
    // opening, and the height is read before the panel closes.
    auto measure = [this](bool links) {
        platform::services::ServiceSettings settings;
        if (links) settings.links.terms = "https://example.net/terms";
        platform::services::InstallServiceSettings(settings);
        auto& panel = OpenSettings();
        engine::RectTransform& frame = *panel.object().rect();
        float unit = (frame.WorldCorners()[1].y - frame.WorldCorners()[0].y) / frame.size().y;
        auto version = panel.versionTxt->object().rect()->WorldCorners();
        float buttonsFoot = panel.languageBtn->object().rect()->WorldCorners()[0].y;
        EXPECT_GE((buttonsFoot - version[1].y) / unit, 4) << "the version touches the buttons";
        EXPECT_GE((version[0].y - frame.WorldCorners()[0].y) / unit, 30) << "the version is on the border";
        float height = frame.size().y;
        panel.OnCloseBtn();
        Frames(30);
        return height;
    };
    float withLinks = measure(true);
    // The link row is worth 56 units: the frame without links must be that much lower, within 1
    // unit.
    EXPECT_NEAR(measure(false), withLinks - 56, 1);
    platform::services::InstallServiceSettings({});
}

TEST_F(SettingsPanelsTest, AChosenLanguageShowsAtOnceAndOutlivesALogOut) {
    auto& settings = OpenSettings();
    auto& chooser = Open<shell::LanguageSettingPanel>("prefab/main/setting", "language_setting_panel");
    // Counts the language event to pin down its timing: the texts change during the tap, the event
    // has not come after one frame, and it has come exactly once after three more.
    int switches = 0;
    gamecore::GameDriver::Instance().AddHandler(std::make_shared<gamecore::GameEventHandler>(
        gamecore::GameEventHandler{std::string(gamecore::GameEvent::Swith_Language),
                                   {},
                                   [&](const gamecore::EventPayload&) { return ++switches, false; }}));
    Tap(chooser.han2Btn);
    EXPECT_EQ(texts->language(), "zh-Hant");
    EXPECT_TRUE(chooser.eventMask->activeSelf()) << "input waits while the game follows";
    Frames(1);
    EXPECT_EQ(switches, 0);
    Frames(3);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(Tip(), texts->Text("setting_set_language_tips"));
    EXPECT_FALSE(settings.bottomRoot->activeSelf()) << "the row waits for the panel to open again";
    // Two pop-ups were open, so a count of 1 means the chooser has gone and the settings panel
    // remains.
    ASSERT_TRUE(RunUntil([&] { return Pops().getPopCount() == 1; })) << "the chooser closes";
    auto* title = settings.object().Find("ribbon/title")->Get<engine::Text>();
    EXPECT_EQ(title->text, "設定") << "fixed labels follow, hidden ones when shown again";

    // The chosen language must survive the clearing of local player data, or the next start would
    // fall back to another one.
    playerdata::UserDataMgr::Instance().ResetLocalData();
    EXPECT_EQ(shell::screens::StartLanguage(), "zh-Hant");
}

TEST_F(SettingsPanelsTest, TheCurrentLanguageComesFirst) {
    texts->SetLanguage("ja");
    auto& chooser = Open<shell::LanguageSettingPanel>("prefab/main/setting", "language_setting_panel");
    EXPECT_EQ(chooser.jpBtn->object().siblingIndex(), 0);
    // Neither index may change the language or close the chooser, even after five frames.
    chooser.OnLanguageBtn(0);
    chooser.OnLanguageBtn(10);
    Frames(5);
    EXPECT_EQ(texts->language(), "ja");
    EXPECT_FALSE(chooser.isDisposed);
}

TEST_F(SettingsPanelsTest, TheLoginChooserOffersOnlyWhatSignsInAndClosesAfterALogin) {
    auto& chooser = Open<shell::SettingLoginPanel>("prefab/main/setting", "setting_login_panel");
    // Buttons are hidden or shown by the login services this setup can sign in with. The login
    // then has to reach the user data as well as close the chooser, hence both checks at the end.
    EXPECT_FALSE(Shown(chooser.appleBtn));
    EXPECT_FALSE(Shown(chooser.googleBtn));
    EXPECT_FALSE(Shown(chooser.facebookBtn));
    EXPECT_TRUE(Shown(chooser.lumoBtn));
    EXPECT_TRUE(Shown(chooser.kelvraBtn));
    Tap(chooser.kelvraBtn);
    Frames(2);
    EXPECT_EQ(playerdata::UserDataMgr::Instance().GetLoginType(), playerdata::LoginType::Kelvra);
    EXPECT_TRUE(RunUntil([&] { return Pops().getPopCount() == 0; }));
}

}  // namespace
