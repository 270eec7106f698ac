/*
 * Runs the rain from the first envelope to the payout. The driver's two loops make rising
 * envelopes and ask for falling ones until their stop flags are set, and the move and rotate
 * components carry the items. A touched envelope adds its coins to the running game's
 * caiShenGiftCount. The result panel reads that same sum, credits it when the player collects, and
 * then hands over to the win process.
 */
#include "stores/ChunJie/panel/hong_bao.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gameplay/kit/sound.h"
#include "gameplay/results/result_hooks.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_rebuilder.h"
#include "framework/ui/pop_layout.h"

namespace chunjie {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

namespace {

// Items leave the screen past these heights.
constexpr float kTopY = 450;
constexpr float kBottomY = -450;
constexpr double kOpenSeconds = 1;
const engine::Color kBigWinColour{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

// ---- The driver ----

engine::Routine N1HongBaoLogic::UpProcess() {
    // The flag is tested after each wait, so a stop lets no further envelope out. The first comes
    // at once and the sixth after 5 x 0.18 = 0.9 seconds.
    while (!stopedUpProcess) {
        if (upItemTemplate && upStartPos) world().Instantiate(*upItemTemplate, upStartPos.get());
        co_await engine::Wait(kSpawnSeconds);
    }
}

engine::Routine N1HongBaoLogic::DownProcess() {
    while (!stopedDownProcess) {
        // The driver only raises the event; whoever handles it chooses and places the falling
        // item.
        gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Add_Cai_Shen_Hong_Bao_Down_Item);
        co_await engine::Wait(kSpawnSeconds);
    }
}

// ---- Motion ----

void N1HongBaoMove::OnCreate() {
    // The start velocity is drawn once, so each item keeps to its own arc.
    engine::Random& random = world().random();
    xMove = random.Range(min.x, max.x);
    yMove = random.Range(min.y, max.y);
}

void N1HongBaoMove::Update() {
    float dt = float(world().clock().deltaTime);
    // Velocity changes before position. With yMove at 600 and an acceleration of -1000, an item
    // rises for about 0.6 seconds and then turns down.
    xMove += acceleration.x * dt;
    yMove += acceleration.y * dt;
    glm::vec3 at = transform().localPosition();
    transform().SetLocalPosition({at.x + xMove * dt, at.y + yMove * dt, 0});
}

void N1HongBaoRotate::OnCreate() { rotateSpeed = world().random().Range(rotateSpeedMin, rotateSpeedMax); }

void N1HongBaoRotate::Update() {
    glm::vec3 angles = transform().localEulerAngles();
    angles.z += rotateSpeed * float(world().clock().deltaTime);
    transform().SetLocalEulerAngles(angles);
}

void N1HongBaoUpItem::Update() {
    // A negative yMove means the envelope has passed its peak, so it never falls back among those
    // the player can touch. Without moveAnim only the height counts.
    if (transform().localPosition().y > kTopY || (moveAnim && moveAnim->yMove < 0)) world().Destroy(object());
}

// ---- A falling envelope ----

int N1HongBaoDownItem::AmountOf(int draw) {
    // Whole-number division drops the last digit: 0 to 9 give 0, which becomes 5; 10 to 19 give
    // 10; 20 to 29 give 20; only 30 gives 30.
    int amount = 10 * (draw / 10);
    return amount <= 5 ? 5 : amount;
}

void N1HongBaoDownItem::Update() {
    // An untouched envelope goes without giving anything; an opened one is left for Open to
    // destroy.
    if (!isOpened && transform().localPosition().y < kBottomY) world().Destroy(object());
}

void N1HongBaoDownItem::OnPointerDown(engine::PointerEvent&) {
    if (isOpened) return;
    StartRoutine(Open());
}

engine::Routine N1HongBaoDownItem::Open() {
    // Set ahead of the wait, so a touch during the second the envelope stays on screen cannot pay
    // again.
    isOpened = true;
    if (moveAnim) moveAnim->SetEnabled(false);
    if (hongBaoIcon) hongBaoIcon->SetActive(false);
    if (openAnim) openAnim->SetActive(true);
    int amount = AmountOf(world().random().Range(0, 31));
    if (coinCount) coinCount->SetText("+" + std::to_string(amount));
    // This only raises the round's sum; the player's own coins change in OnGetBtn.
    if (GameLogic* game = GameLogic::current()) game->caiShenGiftCount += amount;
    // Amounts of 20 and 30 count as big, which is 11 of the 31 draws.
    if (amount >= kBigWin) {
        if (baojiAnim) {
            baojiAnim->SetEnabled(true);
            baojiAnim->Play();
        }
        if (coinCount) coinCount->SetColor(kBigWinColour);
    }
    if (addCoinAnim) addCoinAnim->SetActive(true);
    kit::PlayOnce("audio|pop_down");
    co_await engine::Wait(kOpenSeconds);
    world().Destroy(object());
}

void N1HongBaoDownItem::PauseGameOnGuide() {
    if (GameLogic* game = GameLogic::current()) game->OnPause();
}

// ---- The result panel ----

void N1HongBaoBalancePanel::OnStart() {
    GameLogic* game = GameLogic::current();
    if (countTxt) countTxt->SetText(std::to_string(game ? game->caiShenGiftCount : 0));
    // The callback holds a Ref and tests it, since a click may arrive when the panel is gone.
    engine::Ref<N1HongBaoBalancePanel> self(this);
    if (getBtn)
        clicked_ = getBtn->onClick.Connect([self] {
            if (self) self->OnGetBtn();
        });
    StartRoutine(EntryProcess());
}

engine::Routine N1HongBaoBalancePanel::EntryProcess() {
    // The button is switched on last, 0.8 + 1.2 = 2 seconds after the start.
    co_await engine::Wait(0.8);
    kit::PlayOnce("audio|hong_bao_win");
    co_await engine::Wait(1.2);
    if (skeletonAnim) skeletonAnim->SetActive(true);
    if (coinRoot) {
        coinRoot->SetActive(true);
        engine::LayoutRebuilder::ForceRebuild(*coinRoot);
    }
    if (getBtn) getBtn->object().SetActive(true);
}

void N1HongBaoBalancePanel::OnGetBtn() {
    // The envelopes' coins are credited here, once, whatever else is tapped.
    if (collected_) return;
    collected_ = true;
    if (getBtn) getBtn->object().SetActive(false);
    GameLogic* game = GameLogic::current();
    int coins = game ? game->caiShenGiftCount : 0;
    // Credited before the pop-up opens, so the coins do not depend on its callback. Without a
    // running game the sum is 0.
    playerdata::UserDataMgr::Instance().UpdateUserCoin(coins, false);
    engine::Ref<N1HongBaoBalancePanel> self(this);
    gameplay::OpenCoinRewardPop(coins, [self] {
        if (self) self->Dispose();
    });
}

void N1HongBaoBalancePanel::Dispose() {
    // Nothing of this panel is used after the pop-up is disposed of, as it may go with it. The win
    // process starts even if no holder is found.
    if (auto* holder = object().GetInParent<framework::ui::PopLayoutHolder>(true))
        if (auto* pop = holder->GetPopLayout()) pop->dispose(true);
    if (GameLogic* game = GameLogic::current()) game->StartCaiShenBalanceWinProcess();
}

DEFINE_COMPONENT(N1HongBaoLogic);
DEFINE_COMPONENT(N1HongBaoMove);
DEFINE_COMPONENT(N1HongBaoRotate);
DEFINE_COMPONENT(N1HongBaoUpItem);
DEFINE_COMPONENT(N1HongBaoDownItem);
DEFINE_COMPONENT(N1HongBaoBalancePanel);

}  // namespace chunjie
