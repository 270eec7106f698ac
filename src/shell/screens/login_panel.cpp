/*
 * Runs the login screen from its entry animation to the opening of the map. OnStart binds the
 * buttons, listens for login events and starts the entry routine, which reveals the buttons last.
 * A guest goes to the map directly or after a hint, while a login success first passes through
 * AfterLogin, which waits for the cloud save. All ways on meet in GotoMainScene.
 */
#include "shell/screens/login_panel.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/script_localization.h"
#include "shell/app/application.h"
#include "shell/app/entry_rules.h"
#include "shell/app/game_system.h"
#include "shell/app/launch_screen.h"
#include "shell/login/cloud_save_link.h"
#include "shell/login/login_checks.h"
#include "shell/login/social_login_mgr.h"
#include "shell/screens/pop_helpers.h"
#include "shell/stages/stages.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/panel/game_loading.h"

#include "framework/audio/audio_play_manager.h"
#include "framework/ui/dialog.h"
#include "framework/ui/ui_overlay.h"
#include "framework/ui/waiting.h"

#include "actions/effects/hooks.h"
#include "engine/input/raycast.h"
#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

namespace shell {
namespace {

using framework::ui::DialogUtils::DialogType;
namespace GE = gamecore::GameEvent;

// The guest button shows only while the stored state of this level is -1.
constexpr gamecore::LevelNumber kGuestLastLevel{208};

// The pop-up's panel, ribbon and all, stands in the band between the
// screen's top and `kept`, in the middle of it, as large as it is made or as
// fits there.
void StandAbove(engine::Object& panel, const engine::Object& kept) {
    constexpr float kMargin = 16;  // units kept to the screen's top and over the button
    engine::Object* parent = panel.parent();
    auto keptBox = framework::ui::ScreenBoxOf(kept);
    if (!parent || !keptBox || !panel.rect()) return;
    // The panel's reach above and below its middle, its ribbon's included, in its parent's units.
    const engine::Transform& place = panel.transform();
    // Both start far beyond any real reach, so the first corner measured replaces them.
    float top = -1e9f, bottom = 1e9f;
    auto reach = [&](const engine::RectTransform& rect) {
        for (const glm::vec3& corner : rect.WorldCorners()) {
            // Measured from the panel's own position and at its current scale, which is why the
            // result can be scaled by shrink below.
            float y = parent->transform().InverseTransformPoint(corner).y - place.localPosition().y;
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
    };
    reach(*panel.rect());
    // Hidden children do not count, and neither does anything deeper than the direct children.
    for (const auto& child : panel.children())
        if (child->activeSelf() && child->rect()) reach(*child->rect());
    float screenTop = engine::ScreenToLocal(*parent, {0, 0}).y - kMargin;
    // Screen y grows downwards, so the box's low y is its upper edge; local y grows upwards, so
    // the margin is added here and subtracted at the screen's top.
    float keptTop = engine::ScreenToLocal(*parent, {0, keptBox->low.y}).y + kMargin;
    float room = screenTop - keptTop, tall = top - bottom;
    // With no room above the button, or nothing to measure, the panel stays where it was made.
    if (room <= 0 || tall <= 0) return;
    // Never enlarges: a room of 300 for a panel 400 tall gives 0.75, a room of 500 gives 1.
    float shrink = std::min(1.0f, room / tall);
    panel.transform().SetLocalScale(place.localScale() * shrink);
    glm::vec3 at = place.localPosition();
    // Centres the measured reach, not the pivot. With a band from 100 to 400 and a reach from -150
    // to 250, shrink is 0.75 and y is 250 - 50 * 0.75 = 212.5; the scaled edges then fall exactly
    // on 400 and 100.
    at.y = (screenTop + keptTop) / 2 - (top + bottom) / 2 * shrink;
    panel.transform().SetLocalPosition(at);
}

}  // namespace

void LoginPanel::OnStart() {
    engine::log::Info("login screen starts");
    connections_.push_back(screens::Bind(startBtn, *this, &LoginPanel::OnStartBtn));
    connections_.push_back(screens::Bind(loginBtn, *this, &LoginPanel::OnLoginBtn));
    screens::BindLegalLinks(connections_, termsBtn, privacyBtn, kidsPrivacyBtn);

    engine::Ref<LoginPanel> self(this);
    for (std::string_view id : kLoginSuccessEvents) {
        AddHandler(id, [self](const gamecore::EventPayload&) {
            if (self) self->StartRoutine(self->AfterLogin());
            return false;  // the settings panels hear it too
        });
    }
    AddHandler(GE::Gd_Sm_Success, [self](const gamecore::EventPayload&) {
        // Goes straight to the map, without the cloud step that AfterLogin adds.
        if (self) self->GotoMainScene();
        return true;
    });
    StartRoutine(EntryAnimation());
    // GotoMainScene calls this again with 30 and false when the screen is left.
    if (LumoGameSystem* system = LumoGameSystem::Instance()) system->SetLowFPS(60, true);
}

void LoginPanel::OnDestroy() {
    // The override replaces the base version, so the base's own teardown has to be called here.
    GameEventBehaviour::OnDestroy();
    engine::log::Info("login screen is gone");
}

engine::Routine LoginPanel::EntryAnimation() {
    if (entryType == LoginEntryType::Launch_Game) {
        // Counts the time already gone since the launch screen's routine ended: after 1.2 seconds
        // 1.8 remain, after 4 there is no wait.
        double waited = world().clock().time - LaunchScreen::EntryEndTime;
        if (waited < kLaunchScreenSeconds) co_await engine::Wait(kLaunchScreenSeconds - waited);
        ExecHandlers(GE::Notify_Launch_Screen_Exit);
        co_await engine::Wait(kLaunchExitSeconds);
    }
    if (auto* audio = framework::ZuvAudioPlayManager::instance())
        audio->PlayBackMusic("audio|bgm_login", framework::ZuvAudioPlayManagerType::LOOP);
    // Opened only after the launch screen was told to leave. The routine does not wait for an
    // answer; the entry plays on behind the pop-up.
    if (NeedsPrivacyConsent()) screens::OpenPop("prefab/gd", "gd_privacy_panel");

    SetShown(bgAnim, true);
    if (bgAnim) bgAnim->Play("comeout", false, 0);
    co_await engine::Wait(0.6);
    if (bgAnim) bgAnim->Play("standby", true, 0);
    SetShown(logoAnim, true);
    if (logoAnim && logoTitle)
        if (engine::Object* sign = logoAnim->object().Find("bones/root/sign"))
            logoTitle->SetParent(sign, false);
    if (logoAnim) {
        // The first animation plays once and the queued one then loops.
        logoAnim->Play("animation", false, 0);
        logoAnim->Queue("animation2", true, 0, 0);
    }
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->Play("audio|login_logo_show");
    co_await engine::Wait(0.8);

    SetShown(startBtn, playerdata::UserDataMgr::Instance().GetLevelState(kGuestLastLevel) == -1);
    SetShown(loginBtn, true);
    SetShown(termsAndPrivacyRoot, true);
    if (termsAndPrivacyLayout) engine::LayoutRebuilder::ForceRebuild(*termsAndPrivacyLayout);
    // Set last, so ready() turns true only after the buttons have been given their final
    // visibility.
    ready_ = true;
}

void LoginPanel::OnStartBtn() {
    // On an odd launch count, such as 3, the first tap enters. On an even one, such as 4, the
    // first tap shows the hint and the next one enters, because isHintedLogin is then set.
    if (playerdata::UserDefaults::GetInt(playerdata::UserDefaults::Cur_Launch_Count) % 2 == 1 ||
        isHintedLogin) {
        effects::AnalyticsEvent::Post("login_as_visitor");
        GotoMainScene();
        return;
    }
    auto notice = framework::ui::DialogUtils::ShowTxtDialog(DialogType::Negative,
                                                            playerdata::ScriptLocalization::tips_hint_login(),
                                                            true, nullptr, nullptr, false, false, true);
    isHintedLogin = true;
    // The notice speaks of the guest button: it stands over it, not on it.
    if (!notice || !startBtn) return;
    // The callback is handed to the dialog itself, so a strong pointer in it could keep the dialog
    // alive through its own callback.
    std::weak_ptr<framework::ui::Dialog> shown = notice;
    engine::Ref<engine::Object> button(&startBtn->object());
    // The panel can be measured and moved only once its prefab is loaded.
    notice->AddNotifyLoadedCB([shown, button] {
        auto dialog = shown.lock();
        if (dialog && dialog->prefab_GameObject && button) StandAbove(*dialog->prefab_GameObject, *button);
    });
}

void LoginPanel::OnLoginBtn() {
    if (!login::IsLanguageCN()) {
        OpenPlatformLogin();
        return;
    }
    engine::Ref<LoginPanel> self(this);
    auto open = [self] {
        if (self) self->OpenPlatformLogin();
    };
    // Both answers run the same callback, so the notice informs the player but does not stop the
    // login.
    framework::ui::DialogUtils::ShowTxtDialog(DialogType::Negative,
                                              playerdata::ScriptLocalization::tips_one_device_login(), true,
                                              open, open, false, false, true);
}

void LoginPanel::OpenPlatformLogin() { screens::OpenPop("prefab/main/setting", "setting_login_panel"); }

engine::Routine LoginPanel::AfterLogin() {
    framework::ui::Waiting::NotifyShow(0.5f, 30);
    // Shared with the callback, so the flag stays valid even if the panel and this routine are
    // gone when the answer comes.
    auto done = std::make_shared<bool>(false);
    login::RestoreOrPost([done] { *done = true; });
    // Only the callback ends this wait, so RestoreOrPost has to call it on failure too or the map
    // never opens.
    co_await engine::WaitUntil([done] { return *done; });
    framework::ui::Waiting::NotifyDispose();
    GotoMainScene();
}

// The loading cover goes up before the stage changes, and the entry type is set before the main
// stage can read it. Guests arrive here as well and get the same Log_In type.
void LoginPanel::GotoMainScene() {
    if (auto* loading = gameplay::GameLoading::Instance()) loading->Show();
    if (LumoGameSystem* system = LumoGameSystem::Instance()) system->SetLowFPS(30, false);
    if (GameSystemHooks::setMainEntryType) GameSystemHooks::setMainEntryType(MainEntryType::Log_In);
    ShowMainStage();
}

DEFINE_COMPONENT(LoginPanel);

}  // namespace shell
