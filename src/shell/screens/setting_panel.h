#pragma once
// The settings pop-up: sound, music and vibration switches, the language, the
// login state, the version and the legal links. It follows logins, log-outs
// and language switches while it is open.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/ui/button.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/text.h"

#include <vector>

namespace shell {

class SettingPanel : public gamecore::GameEventBehaviour {
    COMPONENT(SettingPanel, gamecore::GameEventBehaviour)

public:
    static constexpr float kSpacingCn = 28, kSpacing = 58;

    engine::Ref<engine::Button> soundOpenStateBtn, soundCloseStateBtn;
    engine::Ref<engine::Button> musicOpenStateBtn, musicCloseStateBtn;
    engine::Ref<engine::Button> vibrationOpenStateBtn, vibrationCloseStateBtn;
    engine::Ref<engine::Button> languageBtn, logOnBtn, logOffBtn, termsBtn, kidsPrivacyBtn, privacyBtn,
        icpBtn, closeBtn;
    engine::Ref<engine::HorizontalLayout> privacyLayout;
    engine::Ref<engine::Object> bottomRoot;
    engine::Ref<engine::Text> versionTxt;
    // The row of the vibration switch, hidden where nothing can vibrate.
    engine::Ref<engine::Object> vibrationRow;
    FIELDS(soundOpenStateBtn, soundCloseStateBtn, musicOpenStateBtn, musicCloseStateBtn,
           vibrationOpenStateBtn, vibrationCloseStateBtn, languageBtn, logOnBtn, logOffBtn, termsBtn,
           kidsPrivacyBtn, privacyBtn, icpBtn, closeBtn, privacyLayout, bottomRoot, versionTxt, vibrationRow)

    void OnSoundOpen();
    void OnSoundClose();
    void OnMusicOpen();
    void OnMusicClose();
    void OnVibrationOpen();
    void OnVibrationClose();
    void OnLanguageBtn();
    void OnLoginOnBtn();
    void OnLoginOffBtn();
    // The legal links; each opens the document of the game's language.
    void OnTermsBtn();
    void OnPrivacyBtn();
    void OnKidsPrivacyBtn();
    void OnIcpBtn();
    void OnVersionTxt();
    void OnCloseBtn();
    void UpdateBottomRoot();

    // What the panel does when the bus tells of a login, a log-out or a new language.
    void OnLoginSuccess();
    void OnLogOut();
    void OnSwithLanguage();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowLoggedIn(bool loggedIn);
    void BindLink(const engine::Ref<engine::Button>& button, const std::string& link,
                  void (SettingPanel::*open)());
    // Without a link to show, the frame gives up the link row's height.
    void FitLinkRow(bool anyLink);
    std::vector<engine::Connection> connections_;
    std::vector<engine::Connection> linkConnections_;
    float linkRowGivenUp_ = 0;
};

}  // namespace shell
