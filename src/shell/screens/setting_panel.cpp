/*
 * Drives the settings pop-up: a tap on a switch swaps its pair of buttons, saves the setting and,
 * where needed, tells the audio or haptics service. OnCreate brings the buttons in line with the
 * stored settings and the login type, then binds the taps and the bus events. OnEnable lays out
 * the legal links, so that part runs anew whenever the panel is enabled, and BindLink and
 * FitLinkRow must bear being called again. The frame's height changes in two places: for a missing
 * vibration row, and as the link row comes and goes.
 */
#include "shell/screens/setting_panel.h"

#include "playerdata/data/game_setting.h"
#include "playerdata/data/user_data_mgr.h"
#include "shell/login/cloud_save_link.h"
#include "shell/login/login_checks.h"
#include "shell/login/social_login_mgr.h"
#include "shell/screens/pop_helpers.h"

#include "gamecore/bus/game_event.h"

#include "framework/audio/audio_play_manager.h"
#include "framework/plugins/extensions.h"

#include "actions/effects/hooks.h"
#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/ui/layout_rebuilder.h"
#include "platform/services/device_services.h"
#include "platform/services/service_settings.h"

#include <fmt/format.h>

namespace shell {
namespace {

namespace GE = gamecore::GameEvent;

// Shows the button of the switch's state: the open-state one while on.
void ShowSwitch(const engine::Ref<engine::Button>& open, const engine::Ref<engine::Button>& close, bool on) {
    SetShown(open, on);
    SetShown(close, !on);
}

// The field is a reference into playerdata::Setting, so the new value is in place before Save
// runs.
void Store(bool& field, bool value) {
    field = value;
    playerdata::Setting::Save();
}

// May be null, so callers test it before use.
framework::ZuvAudioPlayManager* Audio() { return framework::ZuvAudioPlayManager::instance(); }

// A missing haptics service and one that is not available both count as no.
bool CanVibrate() {
    auto* haptics = platform::services::Services().haptics.get();
    return haptics && haptics->Available();
}

// Without its lowest switch the box closes up by a row, and the frame with
// it: the other switches keep their room from the box's edges, and the
// buttons under the box keep theirs from its foot.
void CloseUpWithoutRow(engine::Object& frame, engine::Object& row, engine::Object* below) {
    engine::Object* box = row.parent();
    if (!box || !box->rect() || !frame.rect() || !row.rect()) return;
    float step = 0;
    // The row's height is taken from the layout itself: the smallest distance up to a sibling.
    // With siblings at y 150, 50 and -50 and the row at -150, the distances are 300, 200 and 100,
    // so step is 100. Siblings at the same height or lower are passed over.
    for (const auto& other : box->children())
        if (other.get() != &row && other->rect()) {
            float up = other->rect()->anchoredPosition().y - row.rect()->anchoredPosition().y;
            if (up > 0 && (step == 0 || up < step)) step = up;
        }
    // No sibling stands higher, so there is no spacing to measure and the layout stays as it is.
    if (step == 0) return;
    for (engine::RectTransform* fitted : {frame.rect(), box->rect()})
        fitted->SetSize(fitted->size() - glm::vec2(0, step));
    auto shift = [](engine::Object& moved, float dy) {
        moved.rect()->SetAnchoredPosition(moved.rect()->anchoredPosition() + glm::vec2(0, dy));
    };
    // A box that shrinks about its middle loses half a step at either edge, so the other rows go
    // down by that half. In a box 400 high the top row at 150 stood 50 under the edge; at height
    // 300 it moves to 100 and still does.
    for (const auto& other : box->children())
        if (other.get() != &row && other->rect()) shift(*other, -step / 2);
    // The box's foot has risen by the same half step, and what stands under it follows upwards.
    if (below && below->rect()) shift(*below, step / 2);
}

}  // namespace

void SettingPanel::OnCreate() {
    playerdata::Setting::Initialize();
    ShowSwitch(soundOpenStateBtn, soundCloseStateBtn, playerdata::Setting::Sound);
    ShowSwitch(musicOpenStateBtn, musicCloseStateBtn, playerdata::Setting::Music);
    ShowSwitch(vibrationOpenStateBtn, vibrationCloseStateBtn, playerdata::Setting::Vibration);
    SetShown(vibrationRow, CanVibrate());
    // The language button's parent stands for the group of buttons under the box. Without a
    // language button nothing below is moved.
    if (vibrationRow && !CanVibrate())
        CloseUpWithoutRow(object(), *vibrationRow, languageBtn ? languageBtn->object().parent() : nullptr);
    ShowLoggedIn(playerdata::UserDataMgr::Instance().GetLoginType() != playerdata::LoginType::None);
    // The version text reacts to taps only if its object also carries a button.
    if (versionTxt) {
        versionTxt->SetText(fmt::format("v{}", framework::plugins::VersionInfo::Version));
        if (auto* button = versionTxt->object().Get<engine::Button>())
            connections_.push_back(
                screens::Bind(engine::Ref<engine::Button>(button), *this, &SettingPanel::OnVersionTxt));
    }

    // The open-state button is the one seen while the sound is on, so a tap on it must switch the
    // sound off. The pairs below are crossed in the same way.
    connections_.push_back(screens::Bind(soundOpenStateBtn, *this, &SettingPanel::OnSoundClose));
    connections_.push_back(screens::Bind(soundCloseStateBtn, *this, &SettingPanel::OnSoundOpen));
    connections_.push_back(screens::Bind(musicOpenStateBtn, *this, &SettingPanel::OnMusicClose));
    connections_.push_back(screens::Bind(musicCloseStateBtn, *this, &SettingPanel::OnMusicOpen));
    connections_.push_back(screens::Bind(vibrationOpenStateBtn, *this, &SettingPanel::OnVibrationClose));
    connections_.push_back(screens::Bind(vibrationCloseStateBtn, *this, &SettingPanel::OnVibrationOpen));
    connections_.push_back(screens::Bind(languageBtn, *this, &SettingPanel::OnLanguageBtn));
    connections_.push_back(screens::Bind(logOnBtn, *this, &SettingPanel::OnLoginOnBtn));
    connections_.push_back(screens::Bind(logOffBtn, *this, &SettingPanel::OnLoginOffBtn));
    connections_.push_back(screens::Bind(closeBtn, *this, &SettingPanel::OnCloseBtn));

    // Each handler lets the event go on to later listeners.
    engine::Ref<SettingPanel> self(this);
    // Wraps a member function as a bus handler. The reference is tested at each event, so an empty
    // one skips the call.
    auto handle = [self](void (SettingPanel::*react)()) {
        return [self, react](const gamecore::EventPayload&) {
            if (self) (self.get()->*react)();
            return false;
        };
    };
    for (std::string_view id : kLoginSuccessEvents) AddHandler(id, handle(&SettingPanel::OnLoginSuccess));
    for (std::string_view id : kLogOutEvents) AddHandler(id, handle(&SettingPanel::OnLogOut));
    AddHandler(GE::Swith_Language, handle(&SettingPanel::OnSwithLanguage));
}

// Shows the logged-in state directly instead of asking UserDataMgr for the login type again.
void SettingPanel::OnLoginSuccess() {
    login::RestoreOrPost(nullptr);
    ShowLoggedIn(true);
}

void SettingPanel::OnLogOut() { ShowLoggedIn(false); }

// Hides the whole link row, whose links belong to the old language. UpdateBottomRoot shows it
// again with the new ones.
void SettingPanel::OnSwithLanguage() { SetShown(bottomRoot, false); }

void SettingPanel::OnEnable() { UpdateBottomRoot(); }

// logOnBtn is the button of a player who is logged in and opens the login info; logOffBtn is seen
// while logged out and opens the login chooser.
void SettingPanel::ShowLoggedIn(bool loggedIn) {
    SetShown(logOnBtn, loggedIn);
    SetShown(logOffBtn, !loggedIn);
}

void SettingPanel::UpdateBottomRoot() {
    // Each link row is laid out anew, since the links differ by language.
    // A link without an address hides its button.
    const auto& links = platform::services::CurrentServiceSettings().links;
    bool cn = login::IsLanguageCN();
    // This runs at every enable, so the connections of the last layout are let go first; otherwise
    // the list would grow each time.
    linkConnections_.clear();
    BindLink(termsBtn, login::TermsLink(), &SettingPanel::OnTermsBtn);
    BindLink(privacyBtn, login::PrivacyLink(), &SettingPanel::OnPrivacyBtn);
    // Outside Chinese these two get an empty link, which makes BindLink hide them.
    BindLink(kidsPrivacyBtn, cn ? login::KidsPrivacyLink() : std::string(), &SettingPanel::OnKidsPrivacyBtn);
    BindLink(icpBtn, cn ? links.icp : std::string(), &SettingPanel::OnIcpBtn);
    if (privacyLayout) privacyLayout->spacing = cn ? kSpacingCn : kSpacing;
    SetShown(bottomRoot, true);
    // The rebuild comes after the buttons' visibility and the spacing are settled, since both
    // decide the layout.
    if (bottomRoot) engine::LayoutRebuilder::ForceRebuild(*bottomRoot);
    bool anyLink = false;
    // Asks for the buttons' own active state, so a hidden parent does not count as a missing link.
    for (const auto* button : {&termsBtn, &privacyBtn, &kidsPrivacyBtn, &icpBtn})
        anyLink = anyLink || (*button && (*button)->object().activeSelf());
    FitLinkRow(anyLink);
}

// The frame closes up from its foot: what stands in its middle keeps its
// room under the ribbon, and the version comes down to where the row was.
void SettingPanel::FitLinkRow(bool anyLink) {
    if (!bottomRoot || !bottomRoot->rect() || !object().rect()) return;
    // This is the total height to be given up, not a further cut. With a row 80 high and no links
    // the change is 80; a second call gives 0 and returns; once links are back it is -80 and the
    // frame grows again.
    float givenUp = anyLink ? 0 : bottomRoot->rect()->size().y;
    float change = givenUp - linkRowGivenUp_;
    if (change == 0) return;
    linkRowGivenUp_ = givenUp;
    engine::RectTransform& frame = *object().rect();
    frame.SetSize(frame.size() - glm::vec2(0, change));
    for (const auto& child : object().children()) {
        engine::RectTransform* rect = child->rect();
        // The row itself stays put, and a child stretched between two vertical anchors is skipped
        // because its anchors already tie it to the frame's height.
        if (!rect || child.get() == bottomRoot.get() || rect->anchorMin().y != rect->anchorMax().y) continue;
        float anchorY = rect->anchorMin().y;
        // Keeps a child's distance from the frame's top edge. For a change of 80, one anchored at
        // the middle moves by -40, one at the foot by -80, and one at the top not at all.
        float dy = anchorY == 0.5f ? -change / 2 : anchorY == 0 ? -change : 0;
        if (dy != 0) rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(0, dy));
    }
}

// An empty link hides the button and binds nothing. The address is not kept: the handler looks it
// up again at the tap.
void SettingPanel::BindLink(const engine::Ref<engine::Button>& button, const std::string& link,
                            void (SettingPanel::*open)()) {
    SetShown(button, !link.empty());
    if (!link.empty()) linkConnections_.push_back(screens::Bind(button, *this, open));
}

void SettingPanel::OnTermsBtn() { login::OpenLink(login::TermsLink()); }
void SettingPanel::OnPrivacyBtn() { login::OpenLink(login::PrivacyLink()); }
void SettingPanel::OnKidsPrivacyBtn() { login::OpenLink(login::KidsPrivacyLink()); }
void SettingPanel::OnIcpBtn() { login::OpenLink(platform::services::CurrentServiceSettings().links.icp); }

void SettingPanel::OnSoundOpen() {
    ShowSwitch(soundOpenStateBtn, soundCloseStateBtn, true);
    Store(playerdata::Setting::Sound, true);
    if (Audio()) Audio()->canPlayEffectMusic = true;
    effects::AnalyticsEvent::Post("click_sound_open_btn");
}

void SettingPanel::OnSoundClose() {
    ShowSwitch(soundOpenStateBtn, soundCloseStateBtn, false);
    Store(playerdata::Setting::Sound, false);
    if (Audio()) Audio()->canPlayEffectMusic = false;
    effects::AnalyticsEvent::Post("click_sound_close_btn");
}

void SettingPanel::OnMusicOpen() {
    ShowSwitch(musicOpenStateBtn, musicCloseStateBtn, true);
    Store(playerdata::Setting::Music, true);
    if (auto* audio = Audio()) {
        audio->canPlayBackMusic = true;
        // The track is started again from the name the manager still holds; with an empty name
        // only the flag changes.
        if (!audio->backMusicName().empty())
            audio->PlayBackMusic(audio->backMusicName(), framework::ZuvAudioPlayManagerType::LOOP);
    }
    effects::AnalyticsEvent::Post("click_music_open_btn");
}

void SettingPanel::OnMusicClose() {
    ShowSwitch(musicOpenStateBtn, musicCloseStateBtn, false);
    Store(playerdata::Setting::Music, false);
    if (auto* audio = Audio()) {
        audio->canPlayBackMusic = false;
        audio->StopBackMusic();
    }
    effects::AnalyticsEvent::Post("click_music_close_btn");
}

void SettingPanel::OnVibrationOpen() {
    ShowSwitch(vibrationOpenStateBtn, vibrationCloseStateBtn, true);
    Store(playerdata::Setting::Vibration, true);
    // Gives a short pulse at once, so the player feels that vibration is on.
    if (auto* haptics = platform::services::Services().haptics.get()) haptics->Selection();
    effects::AnalyticsEvent::Post("click_vibration_open_btn");
}

void SettingPanel::OnVibrationClose() {
    ShowSwitch(vibrationOpenStateBtn, vibrationCloseStateBtn, false);
    Store(playerdata::Setting::Vibration, false);
    effects::AnalyticsEvent::Post("click_vibration_close_btn");
}

void SettingPanel::OnLanguageBtn() {
    screens::OpenPop("prefab/main/setting", "language_setting_panel");
    effects::AnalyticsEvent::Post("click_language_btn");
}

void SettingPanel::OnLoginOnBtn() {
    screens::OpenPop("prefab/main/login_info", "login_info_panel");
    effects::AnalyticsEvent::Post("click_login_info_btn");
}

void SettingPanel::OnLoginOffBtn() { screens::OpenPop("prefab/main/setting", "setting_login_panel"); }

// A manual check of error reporting: it logs an error on purpose, sends a report if there is a
// reporter, and posts an event named after the version, such as version_check_12 for version 12.
void SettingPanel::OnVersionTxt() {
    int version = framework::plugins::VersionInfo::Version;
    engine::log::Error("checking the crash reporter's error upload (v{})", version);
    if (auto* reporter = platform::services::Services().crashReporter.get())
        reporter->Report("check",
                         fmt::format("a check of the error reports from the settings, v{}", version));
    effects::AnalyticsEvent::Post(fmt::format("version_check_{}", version));
}

void SettingPanel::OnCloseBtn() { screens::CloseOnce(closeBtn, *this); }

DEFINE_COMPONENT(SettingPanel);

}  // namespace shell
