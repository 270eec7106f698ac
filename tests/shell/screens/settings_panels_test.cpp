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

class SettingsPanelsTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Setting::ForgetLoaded();
        Setting::Sound = Setting::Music = Setting::Vibration = true;
    }
    SettingPanel& OpenSettings() { return Open<SettingPanel>("prefab/main/setting", "setting_panel"); }
    bool StoredSound() {
        Setting::ForgetLoaded();
        Setting::Sound = !Setting::Sound;
        Setting::Initialize();
        return Setting::Sound;
    }
};

TEST_F(SettingsPanelsTest, EachSwitchShowsItsStateAndStoresItsChange) {
    Setting::Initialize();
    Setting::Sound = false;
    Setting::Save();
    auto& panel = OpenSettings();
    EXPECT_FALSE(Shown(panel.soundOpenStateBtn));
    EXPECT_TRUE(Shown(panel.soundCloseStateBtn));
    EXPECT_TRUE(Shown(panel.musicOpenStateBtn));
    Tap(panel.soundCloseStateBtn);
    EXPECT_TRUE(Shown(panel.soundOpenStateBtn));
    EXPECT_FALSE(Shown(panel.soundCloseStateBtn));
    EXPECT_TRUE(StoredSound());
    Tap(panel.vibrationOpenStateBtn);
    EXPECT_EQ(haptics->ticks, 0) << "turning vibration off gives none";
    Tap(panel.vibrationCloseStateBtn);
    EXPECT_EQ(haptics->ticks, 1);
    EXPECT_EQ(panel.versionTxt->text, "v314");
}

TEST_F(SettingsPanelsTest, NothingToVibrateHidesTheSwitch) {
    haptics->present = false;
    auto& panel = OpenSettings();
    EXPECT_FALSE(panel.vibrationRow->activeSelf());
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
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Lumo_Log_Out);
    EXPECT_TRUE(Shown(panel.logOffBtn));
}

TEST_F(SettingsPanelsTest, TheLegalRowFollowsTheLanguageAndHidesUnsetLinks) {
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
        EXPECT_EQ(panel.privacyLayout->spacing, cn ? 28 : 58);
        panel.OnCloseBtn();
        Frames(30);
    }
    platform::services::InstallServiceSettings({});
}

TEST_F(SettingsPanelsTest, AChosenLanguageShowsAtOnceAndOutlivesALogOut) {
    auto& settings = OpenSettings();
    auto& chooser = Open<shell::LanguageSettingPanel>("prefab/main/setting", "language_setting_panel");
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
    ASSERT_TRUE(RunUntil([&] { return Pops().getPopCount() == 1; })) << "the chooser closes";
    auto* title = settings.object().Find("ribbon/title")->Get<engine::Text>();
    EXPECT_EQ(title->text, "設定") << "fixed labels follow, hidden ones when shown again";

    playerdata::UserDataMgr::Instance().ResetLocalData();
    EXPECT_EQ(shell::screens::StartLanguage(), "zh-Hant");
}

TEST_F(SettingsPanelsTest, TheCurrentLanguageComesFirst) {
    texts->SetLanguage("ja");
    auto& chooser = Open<shell::LanguageSettingPanel>("prefab/main/setting", "language_setting_panel");
    EXPECT_EQ(chooser.jpBtn->object().siblingIndex(), 0);
    chooser.OnLanguageBtn(0);
    chooser.OnLanguageBtn(10);
    Frames(5);
    EXPECT_EQ(texts->language(), "ja");
    EXPECT_FALSE(chooser.isDisposed);
}

TEST_F(SettingsPanelsTest, TheLoginChooserOffersOnlyWhatSignsInAndClosesAfterALogin) {
    auto& chooser = Open<shell::SettingLoginPanel>("prefab/main/setting", "setting_login_panel");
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
