/*
 * Runs a prize box that is free the first time and costs a reward video after that. Both ways lead
 * to Open, which draws the contents, stores them and only then starts the opening animation; the
 * reward pop-up comes last and merely shows what is already stored. isGotReward is the shared
 * lock: while it is set, the buttons, the ad events and the swaying all stand down. A failed store
 * releases it again.
 */
#include "meta/rewards/smbx_panel.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/rewards/reward_pop.h"
#include "meta/rewards/store_together.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/energy_mgr.h"

#include "actions/effects/hooks.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include "gamecore/bus/game_event.h"

namespace meta {

namespace GameEvent = gamecore::GameEvent;
using playerdata::UserDefaults;

namespace {

constexpr int kHighFps = 60, kIdleFps = 30;
constexpr float kLidY = 112;  // where the template puts the lid

}  // namespace

BoxContents DrawBox(bool openedBefore, int r, int coins, int diamonds) {
    BoxContents box;
    // For a later box, r from 2 to 9 gives a cake, 10 to 14 noKaoHu, 15 to 19 liKeShu, and 20 or
    // more just the coins and diamonds. So r = 12 gives one noKaoHu, while r = 1, or any r in the
    // first box, gives infinite energy.
    if (openedBefore && r >= 2) {
        if (r < 10)
            box.danGao = 1;
        else if (r < 15)
            box.noKaoHu = 1;
        else if (r < 20)
            box.liKeShu = 1;
    } else {
        box.infiniteSeconds = SmbxPanel::kInfiniteSeconds;
    }
    box.coins = coins;
    box.diamonds = diamonds;
    return box;
}

void SmbxPanel::OnStart() {
    offer.watch = openBtn;
    offer.loading = loadingBtn;
    engine::Ref<SmbxPanel> self(this);
    // Decides the panel's whole mode once: the ad handlers are added only for a later box, so ad
    // events cannot touch the first, free one.
    if (UserDefaults::GetBool(UserDefaults::Is_Had_Opened_Smbx)) {
        SetShown(firstOpenBtn, false);
        bool loaded = IsRewardAdLoaded();
        offer.ShowButtons(loaded);
        if (!loaded) adCheckRoutine = StartRoutine(CheckAdProcess());
        for (bool ready : {true, false})
            AddHandler(ready ? GameEvent::Reward_Ad_Loaded : GameEvent::Reward_Ad_Loading,
                       [self, ready](const gamecore::EventPayload&) {
                           if (self && !self->isGotReward) self->offer.ShowButtons(ready);
                           return false;
                       });
        AddHandler(GameEvent::Reward_Ad_Closed_And_Need_Reward, [self](const gamecore::EventPayload&) {
            // TakeReward comes last in the test, so it is not called once a box is being opened.
            if (self && !self->isGotReward && self->offer.TakeReward()) {
                self->offer.Hide();
                effects::AnalyticsEvent::Post("smbx_panel_ad_got");
                self->Open();
            }
            return false;
        });
    } else {
        // The first box cannot be closed unopened.
        offer.Hide();
        SetShown(firstOpenBtn, true);
        SetShown(closeBtn, false);
    }
    connections_.push_back(Bind(firstOpenBtn, *this, &SmbxPanel::OnFirstOpenBtn));
    connections_.push_back(Bind(openBtn, *this, &SmbxPanel::OnOpenBtn));
    connections_.push_back(Bind(loadingBtn, *this, &SmbxPanel::OnLoadingBtn));
    connections_.push_back(Bind(closeBtn, *this, &SmbxPanel::OnCloseBtn));
    effects::AnalyticsEvent::Post("smbx_panel_show");
    SetLowFrameRate(kHighFps, true);
    StartRoutine(Sway());
}

// Rocks the closed box by up to 3 degrees each way, about one full swing every 2 seconds. Open
// sets isGotReward, which ends the loop at its next check; a failed store clears the flag within
// the same call, so the swaying goes on undisturbed.
engine::Routine SmbxPanel::Sway() {
    for (double t = 0; box && !isGotReward; t += world().clock().deltaTime) {
        box->transform().SetLocalEulerAngles({0, 0, float(3 * std::sin(t * 3.1))});
        co_await engine::NextFrame();
    }
}

// t from 0 to 1 over the opening.
void SmbxPanel::PoseOpening(float t) {
    // Fast at first, then settling: halfway through, 0.5 becomes 0.75.
    auto ease = [](float x) { return 1 - (1 - x) * (1 - x); };
    if (box) {
        // One bulge over the first 30% of the opening: at t = 0.15 the box is 12% wider and 12%
        // lower, and by t = 0.3 it has its own shape again.
        float squash = t < 0.3f ? std::sin(t / 0.3f * 3.14159f) * 0.12f : 0;
        box->transform().SetLocalEulerAngles({0, 0, 0});
        box->transform().SetLocalScale({1 + squash, 1 - squash, 1});
    }
    if (lid) {
        // The lid waits until t = 0.2. At t = 0.6, k is 0.75, which puts it 90 to the right, about
        // 158 above its place and turned by 52.5 degrees. The sine peaks before k reaches 1, so
        // the lid sinks a little at the end.
        float k = ease(std::clamp((t - 0.2f) / 0.8f, 0.0f, 1.0f));
        lid->transform().SetLocalPosition({120 * k, kLidY + 160 * std::sin(k * 3.14159f * 0.6f), 0});
        lid->transform().SetLocalEulerAngles({0, 0, -70 * k});
    }
    if (glow) glow->transform().SetLocalScale(1.2f * ease(std::clamp((t - 0.25f) / 0.6f, 0.0f, 1.0f)));
}

void SmbxPanel::OnDestroy() {
    StopAllRoutines();
    GameEventBehaviour::OnDestroy();
}

engine::Routine SmbxPanel::CheckAdProcess() {
    // Waits before the first check because OnStart has just made one. The loop leaves the buttons
    // alone; the ad event handlers switch them.
    do co_await engine::Wait(kPollSeconds);
    while (!IsRewardAdLoaded());
}

void SmbxPanel::OnOpenBtn() {
    if (!isGotReward && offer.Start()) effects::AnalyticsEvent::Post("smbx_panel_ad_show");
}

void SmbxPanel::OnFirstOpenBtn() {
    if (isGotReward) return;
    SetShown(firstOpenBtn, false);
    effects::AnalyticsEvent::Post("smbx_panel_first_got");
    Open();
}

void SmbxPanel::OnLoadingBtn() { RefuseTip("loading_ad_tips"); }

void SmbxPanel::OnCloseBtn() {
    if (isGotReward) return;
    effects::AnalyticsEvent::Post("smbx_panel_to_close");
    Dispose(true);
}

// Once the box is paid for, its contents are drawn and stored at once, all
// together, infinite energy included, and nothing closes the panel before the
// reward pop-up shows them: neither a close nor a killed game loses a prize
// that a video has paid for.
void SmbxPanel::Open() {
    // Set before anything is drawn, so a second press or ad event cannot open the same box twice.
    isGotReward = true;
    if (closeBtn) closeBtn->interactable = false;
    StopRoutine(adCheckRoutine);
    // Read before the block below sets the flag: this value chooses the draw and, if storing
    // fails, which button comes back.
    bool openedBefore = UserDefaults::GetBool(UserDefaults::Is_Had_Opened_Smbx);
    engine::Random& random = world().random();
    int r = random.Range(0, 100);
    int coins = random.Range(100, 300);
    int diamonds = random.Range(5, 15);
    BoxContents contents = DrawBox(openedBefore, r, coins, diamonds);
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    bool stored = StoreTogether([&] {
        if (contents.danGao) data.UpdateGamePropCount(UserDefaults::Prop_Dan_Gao, contents.danGao);
        if (contents.noKaoHu) data.UpdateGamePropCount(UserDefaults::Prop_No_Kao_Hu, contents.noKaoHu);
        if (contents.liKeShu) data.UpdateGamePropCount(UserDefaults::Prop_Li_Ke_Shu, contents.liKeShu);
        if (playerdata::EnergyMgr* energy = playerdata::EnergyMgr::Instance())
            energy->GrantInfiniteEnergy(contents.infiniteSeconds);
        data.UpdateUserCoin(contents.coins, false);
        data.UpdateUserDiamond(contents.diamonds, false);
        // Stored with the prizes, so the free box is used up exactly when its contents are kept.
        UserDefaults::SetBool(UserDefaults::Is_Had_Opened_Smbx, true);
    });
    if (!stored) {
        // Nothing was given: the box stays shut and may be opened again.
        isGotReward = false;
        if (closeBtn) closeBtn->interactable = true;
        if (openedBefore)
            offer.ShowButtons(IsRewardAdLoaded());
        else
            SetShown(firstOpenBtn, true);
        return;
    }
    // The contents go by value, since the routine outlives this call.
    StartRoutine(OpenProcess(contents));
}

engine::Routine SmbxPanel::OpenProcess(BoxContents contents) {
    for (double t = 0; t < kOpenWait; t += world().clock().deltaTime) {
        PoseOpening(static_cast<float>(t / kOpenWait));
        co_await engine::NextFrame();
    }
    // The loop ends without posing t = 1 exactly, so the final pose is set here.
    PoseOpening(1);
    // The pop-up may load after this routine has ended, hence the copy of the contents in the
    // callback.
    ShowReward([contents](GetRewardPanel& panel) {
        panel.SetDanGao(contents.danGao);
        panel.SetNoKaoHu(contents.noKaoHu);
        panel.SetLiKeShu(contents.liKeShu);
        panel.SetInfiniteEnergy(contents.infiniteSeconds, true);
        panel.SetCoin(contents.coins);
        panel.SetDiamond(contents.diamonds);
    });
    Dispose(false);
}

void SmbxPanel::Dispose(bool needAnim) {
    // Makes a repeated call harmless: the pop-up is closed and the frame rate raised in OnStart is
    // lowered just once.
    if (disposed_) return;
    disposed_ = true;
    StopRoutine(adCheckRoutine);
    ClosePop(*this, needAnim);
    SetLowFrameRate(kIdleFps, false);
}

DEFINE_COMPONENT(SmbxPanel);

}  // namespace meta
