/*
 * Adds one ending to an ordinary customer's visit: a timed envelope rain that delays the win
 * screens. Exit takes the payment, then either hands over to LeaveCounter or starts
 * HongBaoProcess, which drives hongBaoLogic by starting its two routines and later raising their
 * stop flags. OnStart listens for a lost Game_End, on which StopRain cuts the show short. The two
 * paths share rain_ and timerSound_, so whichever ends the show can silence the timer.
 */
#include "gameplay/customers/customer_cai_shen.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/normal_customer_timer.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/localization/script_localization.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/ui_overlay.h"

namespace gameplay {

namespace {

// A level still running is not lost: isGamePassed counts only once isGameEnded is set, and no
// level at all gives false.
bool LevelLost() {
    GameLogic* game = GameLogic::current();
    return game && game->isGameEnded && !game->isGamePassed;
}

}  // namespace

void CustomerCaiShen::OnStart() {
    NormalCustomer::OnStart();
    engine::Ref<CustomerCaiShen> self(this);
    AddHandler(gamecore::GameEvent::Game_End, [self](const gamecore::EventPayload& payload) {
        // The pointer form of any_cast yields null for a payload that is not a bool, so such an
        // event is ignored instead of throwing.
        auto* passed = std::any_cast<bool>(&payload);
        if (self && passed && !*passed) self->StopRain();
        return false;
    });
}

bool CustomerCaiShen::AllCustomersLeaving() const {
    CustomerMgr* mgr = CustomerMgr::current();
    if (!mgr) return true;
    for (NormalCustomer* customer : mgr->Customers())
        if (!customer->isInExit) return false;
    return true;
}

void CustomerCaiShen::Exit() {
    if (isInExit) return;
    // Set before AllCustomersLeaving runs, which would otherwise find him in the manager's list
    // and count him as still waiting.
    isInExit = true;
    bool allReceived = PayAndThank();
    bool threeStars = gamecore::GameDriver::Instance().ExecHandlers(
        gamecore::GameEvent::Check_Count_Condition_Reach_3_Star);
    if (!allReceived || !threeStars || !AllCustomersLeaving() || LevelLost()) {
        LeaveCounter(allReceived);
        return;
    }
    // The rain's first step sets isCaiShenSendGift before the level hears of
    // this exit, so the ordinary win screen stands back.
    rain_ = StartRoutine(HongBaoProcess());
    // This path skips LeaveCounter, so the patience bar has to be taken away here.
    if (NormalCustomerTimer* bar = timer()) world().Destroy(bar->object());
    if (orderRoot) orderRoot->object().SetActive(false);
    ExecHandlers(gamecore::GameEvent::Customer_Exit_Start);
}

// Counted in waits, the flight up starts at 0.5 s and the fall at 1.5 s; their stop flags go up at
// 6.5 s and 7.5 s, the sound stops at 8.5 s and he walks out at 9 s.
engine::Routine CustomerCaiShen::HongBaoProcess() {
    engine::log::Info("god of wealth: envelope rain starts");
    GameLogic* game = GameLogic::current();
    if (game) game->isCaiShenSendGift = true;
    Play("saqian_pre", false);
    Queue("saqian_ing", true);
    object().SetAsLastSibling();
    co_await engine::Wait(0.5);

    framework::ui::UIOverlay::Instance().ShowTip(playerdata::ScriptLocalization::tips_tap_hong_bao());
    ExecHandlers(gamecore::GameEvent::Notify_Lv_Condition_UI_Exit);
    ExecHandlers(gamecore::GameEvent::Notify_Lv_In_Use_Prop_UI_Exit);
    if (hongBaoLogic) hongBaoLogic->StartRoutine(hongBaoLogic->UpProcess());
    if (auto* audio = framework::ZuvAudioPlayManager::instance())
        timerSound_ = audio->Play("audio|hong_bao_timer", framework::ZuvAudioPlayManagerType::LOOP);
    co_await engine::Wait(1);

    if (hongBaoLogic) hongBaoLogic->StartRoutine(hongBaoLogic->DownProcess());
    co_await engine::Wait(5);
    if (hongBaoLogic) hongBaoLogic->stopedUpProcess = true;
    co_await engine::Wait(1);
    if (hongBaoLogic) hongBaoLogic->stopedDownProcess = true;
    co_await engine::Wait(1);

    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->Stop(timerSound_);
    Play("saqian_end", false);
    Queue("happy_leave", true);
    co_await engine::Wait(0.5);

    PlayExitAnimation();
    // Read again because the level may have gone or been lost during the waits.
    game = GameLogic::current();
    if (!game || LevelLost()) co_return;
    if (game->caiShenGiftCount < 1) {
        ExecHandlers(gamecore::GameEvent::Notify_Lv_Condition_UI_Entry);
        ExecHandlers(gamecore::GameEvent::Notify_Lv_In_Use_Prop_UI_Entry);
        game->ShowCaiShenBalanceWin();
        co_return;
    }
    ExecHandlers(gamecore::GameEvent::Notify_User_Assets_UI_Entry);
    ShowHongBaoBalance();
}

void CustomerCaiShen::StopRain() {
    if (!rain_) return;
    // The routine stops first, so it cannot go on to a win screen; the lines below then do its
    // closing work.
    StopRoutine(rain_);
    if (hongBaoLogic) hongBaoLogic->stopedUpProcess = hongBaoLogic->stopedDownProcess = true;
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->Stop(timerSound_);
    Play("happy_leave", true);
    PlayExitAnimation();
}

void CustomerCaiShen::ShowHongBaoBalance() {
    auto pop = std::make_shared<framework::ui::PopLayout>(std::string(kBalanceBundle),
                                                          std::string(kBalanceName), "", true, false);
    pop->isBlurBackGround = false;
    pop->show();
}

DEFINE_COMPONENT(RedEnvelopeRain);
DEFINE_COMPONENT(CustomerCaiShen);

}  // namespace gameplay
