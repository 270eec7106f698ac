#include "meta/rewards/smbx_panel.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/rewards/reward_pop.h"

#include "shell/data/user_data_mgr.h"
#include "shell/data/user_defaults.h"

#include "actions/effects/skeleton_anim_util.h"
#include "engine/scene/world.h"
#include "gameplay/bus/game_event.h"

namespace meta {

namespace GameEvent = gameplay::GameEvent;
using shell::UserDefaults;

namespace {

constexpr int kHighFps = 60, kIdleFps = 30;

}  // namespace

BoxContents DrawBox(bool openedBefore, int r, int coins, int diamonds) {
    BoxContents box;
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
    if (UserDefaults::GetBool(UserDefaults::Is_Had_Opened_Smbx)) {
        SetShown(firstOpenBtn.get(), false);
        bool loaded = IsRewardAdLoaded();
        offer.ShowButtons(loaded);
        if (!loaded) adCheckRoutine = StartRoutine(CheckAdProcess());
        for (bool ready : {true, false})
            AddHandler(ready ? GameEvent::Reward_Ad_Loaded : GameEvent::Reward_Ad_Loading,
                       [self, ready](const gameplay::EventPayload&) {
                           if (self && !self->isGotReward) self->offer.ShowButtons(ready);
                           return false;
                       });
        AddHandler(GameEvent::Reward_Ad_Closed_And_Need_Reward, [self](const gameplay::EventPayload&) {
            if (self && !self->isGotReward && self->offer.TakeReward()) {
                self->offer.Hide();
                self->Open();
            }
            return false;
        });
    } else {
        // The first box cannot be closed unopened.
        offer.Hide();
        SetShown(firstOpenBtn.get(), true);
        SetShown(closeBtn.get(), false);
    }
    connections_.push_back(Bind(firstOpenBtn, *this, &SmbxPanel::OnFirstOpenBtn));
    connections_.push_back(Bind(openBtn, *this, &SmbxPanel::OnOpenBtn));
    connections_.push_back(Bind(loadingBtn, *this, &SmbxPanel::OnLoadingBtn));
    connections_.push_back(Bind(closeBtn, *this, &SmbxPanel::OnCloseBtn));
    SetLowFrameRate(kHighFps, true);
}

void SmbxPanel::OnDestroy() {
    StopAllRoutines();
    GameEventBehaviour::OnDestroy();
}

engine::Routine SmbxPanel::CheckAdProcess() {
    do co_await engine::Wait(kPollSeconds);
    while (!IsRewardAdLoaded());
}

void SmbxPanel::OnOpenBtn() {
    if (!isGotReward) offer.Start();
}

void SmbxPanel::OnFirstOpenBtn() {
    if (isGotReward) return;
    SetShown(firstOpenBtn.get(), false);
    Open();
}

void SmbxPanel::OnLoadingBtn() { RefuseTip("loading_ad_tips"); }

void SmbxPanel::OnCloseBtn() {
    if (!isGotReward) Dispose(true);
}

// Once the box is paid for, its contents are drawn and stored at once, and
// nothing closes the panel before the reward pop-up shows them: neither a
// close nor a killed game loses a prize that a video has paid for.
void SmbxPanel::Open() {
    isGotReward = true;
    if (closeBtn) closeBtn->interactable = false;
    StopRoutine(adCheckRoutine);
    bool openedBefore = UserDefaults::GetBool(UserDefaults::Is_Had_Opened_Smbx);
    engine::Random& random = world().random();
    int r = random.Range(0, 100);
    int coins = random.Range(100, 300);
    int diamonds = random.Range(5, 15);
    BoxContents box = DrawBox(openedBefore, r, coins, diamonds);
    shell::UserDataMgr& data = shell::UserDataMgr::Instance();
    if (box.danGao) data.UpdateGamePropCount(UserDefaults::Prop_Dan_Gao, box.danGao);
    if (box.noKaoHu) data.UpdateGamePropCount(UserDefaults::Prop_No_Kao_Hu, box.noKaoHu);
    if (box.liKeShu) data.UpdateGamePropCount(UserDefaults::Prop_Li_Ke_Shu, box.liKeShu);
    data.UpdateUserCoin(box.coins, false);
    data.UpdateUserDiamond(box.diamonds, false);
    UserDefaults::SetBool(UserDefaults::Is_Had_Opened_Smbx, true);
    StartRoutine(OpenProcess(box));
}

// The pop-up stores the infinite energy as soon as it is given.
engine::Routine SmbxPanel::OpenProcess(BoxContents box) {
    if (skeletonAnim) effects::SkeletonAnimUtil::PlaySkeletonAnim(skeletonAnim, "open", false, 1, false);
    co_await engine::Wait(kOpenWait);
    ShowReward([box](GetRewardPanel& panel) {
        panel.SetDanGao(box.danGao);
        panel.SetNoKaoHu(box.noKaoHu);
        panel.SetLiKeShu(box.liKeShu);
        panel.SetInfiniteEnergy(box.infiniteSeconds);
        panel.SetCoin(box.coins);
        panel.SetDiamond(box.diamonds);
    });
    Dispose(false);
}

void SmbxPanel::Dispose(bool needAnim) {
    if (disposed_) return;
    disposed_ = true;
    StopRoutine(adCheckRoutine);
    ClosePop(*this, needAnim);
    SetLowFrameRate(kIdleFps, false);
}

}  // namespace meta
