/*
 * Runs a won level's result screen and the sharing step that the endless screen also uses. OnStart
 * wires the buttons, then pays and displays in one pass from the current GameLogic and
 * UserDataMgr, and leaves the confetti and rating prompt to delayed calls. The amount kept in
 * earned_ links the first payment to the later doubling, which starts from an ad event and not
 * from the button. Ads, sharing and rating go through InstalledResultHooks, where a hook may be
 * empty and is tested before it is called.
 */
#include "gameplay/results/balance_win.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/sound.h"
#include "gameplay/results/result_hooks.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/localization/script_localization.h"

#include "actions/effects/hooks.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "framework/config/app_context.h"
#include "framework/core/string_util.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/ui_overlay.h"

namespace gameplay {

namespace {

// Without the hook the reward counts as 0, which ShareFromResult and OnStart both treat as a
// plain, unpaid share.
int ShareRewardCoins() {
    auto& hooks = InstalledResultHooks();
    return hooks.shareReward ? hooks.shareReward() : 0;
}

// The "copied" tip appears only if the hook reports success; a missing hook or a false result ends
// the call silently.
void OpenShareSheet(const engine::Ref<engine::Button>& shareBtn) {
    if (!InstalledResultHooks().share || !InstalledResultHooks().share()) return;
    const std::string& copied = playerdata::ScriptLocalization::tips_copy_success();
    if (shareBtn)
        framework::ui::UIOverlay::Instance().ShowTipAt(copied, shareBtn->object());
    else
        framework::ui::UIOverlay::Instance().ShowTip(copied);
}

}  // namespace

// The caller owns the flag, so it must live as long as its screen. The plain branch sets it too:
// once a share has gone through without pay, a reward that turns up later is not paid on that
// screen.
void ShareFromResult(bool& isRewardedShare, const engine::Ref<engine::Button>& shareBtn,
                     std::string_view event, std::string_view rewardEvent) {
    int reward = ShareRewardCoins();
    if (reward < 1 || isRewardedShare) {
        isRewardedShare = true;
        OpenShareSheet(shareBtn);
        effects::AnalyticsEvent::Post(event);
        return;
    }
    // Set before the coins are credited, so a further tap takes the plain branch above.
    isRewardedShare = true;
    playerdata::UserDataMgr::Instance().UpdateUserCoin(reward, true);
    // The callback copies the button's Ref because it may run after this function has returned.
    OpenCoinRewardPop(reward, [shareBtn] { OpenShareSheet(shareBtn); });
    effects::AnalyticsEvent::Post(rewardEvent);
}

void BalanceWin::OnStart() {
    BalanceBase::OnStart();
    Wire(nextBtn, &BalanceWin::OnNextBtn);
    Wire(doubleCoinBtn, &BalanceWin::OnDoubleCoinBtn);
    Wire(doubleCoinLoadingBtn, &BalanceWin::OnDoubleCoinLoadingBtn);
    Wire(shareBtn, &BalanceWin::OnShareBtn);
    if (shareTips && shareTips->object().parent())
        if (auto* bubble = shareTips->object().parent()->Get<engine::Button>())
            Wire(engine::Ref<engine::Button>(bubble), &BalanceWin::OnShareBtn);

    // The buttons are already wired at this point; without a current game nothing is paid or
    // filled in.
    GameLogic* game = GameLogic::current();
    if (!game) return;
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // The level state doubles as the star count: with 2, the stars at index 0 and 1 light up and
    // index 2 stays dark.
    int starCount = int(game->levelState);
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(int(i) < starCount);
    if (diamondCount) diamondCount->SetText("0");

    if (starCount == 3) {
        // curChooseLevelState holds the state the level was chosen with, so a level that already
        // had three stars pays no diamonds and the count stays at "0".
        if (data.curChooseLevelState != 3 && game->gameLevel) {
            int diamonds = game->gameLevel->star3RewardDiamondCount;
            data.UpdateUserDiamond(diamonds, true);
            if (diamondCount) diamondCount->SetText(std::to_string(diamonds));
        }
        SetShown(shareBtn, true);
        // The delayed calls hold a Ref and test it, since the screen may be gone when they fire.
        engine::Ref<BalanceWin> self(this);
        Invoke(kConfettiDelay, [self] {
            if (self) self->PlayCaiDaiEffect();
        });
        Invoke(kRateDelay, [self] {
            if (self) self->CheckRate();
        });
    }

    // CreditCoins pays the coins and returns the amount; it is kept because DoRewardDoubleCoin
    // pays the same sum again.
    earned_ = CreditCoins(*game);
    if (coinCount) coinCount->SetText(framework::StringUtil::GroupDigits(earned_));

    if (game->gameLevel && game->gameLevel->balanceDoubleCoinEnabled) SetUpDoubleCoin();

    if (character && character->Play("1")) character->Queue("2", true);

    if (shareTips) {
        bool plain = ShareRewardCoins() < 1;
        shareTips->SetText(plain ? playerdata::ScriptLocalization::share_tips_1()
                                 : playerdata::ScriptLocalization::share_tips_2());
        // Only the unpaid offer's bubble is hidden at random; when a share earns coins the bubble
        // is left alone.
        if (plain && world().random().Value() < kShareTipHideChance && shareTips->object().parent())
            shareTips->object().parent()->SetActive(false);
    }

    if (!data.curIsRepeatPlayLevel) data.UpdateUserEnergy(1);
    ++data.smbxCheckCounter;
}

// Called only for levels that enable the offer. The isDoubleCoinRewarded tests keep late ad events
// from bringing the buttons back after the coins have been doubled.
void BalanceWin::SetUpDoubleCoin() {
    engine::Ref<BalanceWin> self(this);
    AddHandler(gamecore::GameEvent::Reward_Ad_Loaded, [self](const gamecore::EventPayload&) {
        if (self && !self->isDoubleCoinRewarded) self->ShowDoubleCoinOffer(true);
        return false;
    });
    AddHandler(gamecore::GameEvent::Reward_Ad_Loading, [self](const gamecore::EventPayload&) {
        if (self && !self->isDoubleCoinRewarded) self->ShowDoubleCoinOffer(false);
        return false;
    });
    AddHandler(gamecore::GameEvent::Reward_Ad_Closed_And_Need_Reward, [self](const gamecore::EventPayload&) {
        auto& hooks = InstalledResultHooks();
        if (!self || self->isDoubleCoinRewarded || !hooks.currentRewardAd) return false;
        // The closed ad must be the one this screen started, as remembered by OnDoubleCoinBtn; a
        // reward video opened from elsewhere must not double these coins.
        if (self->curAdIndex != hooks.currentRewardAd()) return false;
        // Set before paying, so a repeated close event finds it true and pays nothing.
        self->isDoubleCoinRewarded = true;
        self->DoRewardDoubleCoin();
        return false;
    });
    auto& hooks = InstalledResultHooks();
    // An ad may have finished loading before the handlers above were added, so the first state is
    // asked for directly.
    ShowDoubleCoinOffer(hooks.rewardAdReady && hooks.rewardAdReady());
    if (doubleCoinRedDot) doubleCoinRedDot->SetActive(false);
    effects::AnalyticsEvent::Post("double_coin_enabled");
    if (shareTipsAnim) shareTipsAnim->SetEnabled(false);
}

// The two buttons are shown in turn, never together. Readiness can come and go as ads load, but
// the show event is posted only the first time.
void BalanceWin::ShowDoubleCoinOffer(bool ready) {
    SetShown(doubleCoinBtn, ready);
    SetShown(doubleCoinLoadingBtn, !ready);
    if (ready && !isPostedDoubleCoinShow) {
        isPostedDoubleCoinShow = true;
        effects::AnalyticsEvent::Post("double_coin_show");
    }
}

void BalanceWin::OnNextBtn() {
    GameLogic* game = GameLogic::current();
    if (!game) return;
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // A replay, or a play without level data, returns to the same level; a first pass moves on to
    // the level's own successor. The target is stored before BackHome is called.
    gamecore::LevelNumber next =
        data.curIsRepeatPlayLevel || !game->gameLevel ? game->levelIndex() : game->gameLevel->nextLevelIndex;
    data.autoJumpLevelIndex = next.value;
    game->BackHome();
}

void BalanceWin::OnDoubleCoinBtn() {
    auto& hooks = InstalledResultHooks();
    // A negative result means that no ad started, and curAdIndex then keeps its value. Nothing is
    // paid here: the coins wait for the ad's close event.
    int started = hooks.showRewardAd ? hooks.showRewardAd() : -1;
    if (started >= 0) curAdIndex = started;
    effects::AnalyticsEvent::Post("double_coin_clicked");
}

void BalanceWin::OnDoubleCoinLoadingBtn() {
    framework::ui::UIOverlay::Instance().ShowTip(playerdata::ScriptLocalization::loading_ad_tips());
}

// Pays the earned amount once more rather than twice: after 120 coins it credits another 120, and
// the counter runs from 120 to 240.
void BalanceWin::DoRewardDoubleCoin() {
    int coins = earned_;
    playerdata::UserDataMgr::Instance().UpdateUserCoin(coins, false);
    SetShown(doubleCoinBtn, false);
    SetShown(doubleCoinLoadingBtn, false);
    if (doubleCoinEffect) doubleCoinEffect->SetActive(true);
    targetDoubleCoin = 2 * coins;
    // The count-up runs only on an active object; otherwise the final number is written at once.
    if (object().activeInHierarchy()) {
        countUp_ = StartRoutine(CountUp(coins));
    } else {
        OnCoinGrownDone();
    }
    kit::PlayOnce("audio|add_coin");
    effects::AnalyticsEvent::Post("double_coin_reward_success");
}

engine::Routine BalanceWin::CountUp(int from) {
    double elapsed = 0;
    while (elapsed < kCountUpSeconds) {
        co_await engine::NextFrame();
        elapsed += world().clock().deltaTime;
        if (coinCount)
            coinCount->SetText(
                framework::StringUtil::GroupDigits(from + int(elapsed * from / kCountUpSeconds)));
    }
    OnCoinGrownDone();
}

// Reached from the end of CountUp and also directly, in which case no count-up was started.
void BalanceWin::OnCoinGrownDone() {
    StopRoutine(countUp_);
    if (coinCount) coinCount->SetText(framework::StringUtil::GroupDigits(targetDoubleCoin));
}

void BalanceWin::OnShareBtn() {
    if (shareTips && shareTips->object().parent()) shareTips->object().parent()->SetActive(false);
    ShareFromResult(isRewardedShare, shareBtn, "click_share_btn_in_win", "click_share_btn_in_win_reward");
}

void BalanceWin::PlayCaiDaiEffect() {
    // The confetti falls behind the ribbon, so that the level's number on it stays readable.
    if (engine::Object* ribbon = titleTxtRoot ? titleTxtRoot->parent() : nullptr) ribbon->SetAsLastSibling();
    if (caiDaiEffect) caiDaiEffect->SetActive(true);
    kit::PlayOnce("audio|huan_hu");
}

// Runs after a delay, so the game is looked up and checked again. The last two digits of the level
// index give its place in the store: 304 passes, 305 does not. The preference is only read here,
// and a missing store does not block the prompt.
void BalanceWin::CheckRate() {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    GameLogic* game = GameLogic::current();
    if (data.curChooseLevelIndex % 100 != kRateLevelInStore || !game ||
        game->levelState != gamecore::LevelState::Star3)
        return;
    engine::PrefStore* prefs = framework::Preferences();
    if (prefs && prefs->GetInt("Is_Hinted_Rate_App", 0) == 1) return;
    if (InstalledResultHooks().gotoRate) InstalledResultHooks().gotoRate();
}

void BalanceWin::OnDestroy() {
    BalanceBase::OnDestroy();
    // Drops the confetti and rating calls that are still waiting when the screen closes early.
    CancelInvokes();
}

DEFINE_COMPONENT(BalanceWin);

}  // namespace gameplay
