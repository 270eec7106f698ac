/*
 * Shows the energy count and sells or gives more of it, driven by events from the bus. A purchase
 * or a reward video changes the stored energy; the panel redraws when Energy_Update arrives, first
 * pulsing the icon, then filling the bar from the value last drawn. When the fill reaches the
 * maximum, the panel shows a tip and closes. The pulse and fill routines share curProcessValue and
 * their two handles, so a new update cuts off the old animation and goes on from where the bar
 * stands.
 */
#include "meta/economy/energy_panel.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/rewards/store_together.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/energy_mgr.h"

#include "actions/effects/hooks.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include <any>

namespace meta {

namespace GameEvent = gamecore::GameEvent;
using playerdata::EnergyMgr;
using playerdata::UserDataMgr;

namespace {

int StoredEnergy() { return playerdata::UserDefaults::GetInt(playerdata::UserDefaults::User_Energy_Count); }

// Running infinite energy counts as full here, though not in OnEnable: with 2 points and infinite
// time left the panel opens, but a refill is refused.
bool EnergyFull() {
    EnergyMgr* energy = EnergyMgr::Instance();
    return StoredEnergy() >= EnergyMgr::MaxEnergyCount || (energy && energy->infiniteLeftTime >= 1);
}

}  // namespace

void EnergyPanel::OnEnable() {
    // The pop-up may not exist yet at this point; ClosePop then tries again in the next frame.
    if (StoredEnergy() > EnergyMgr::MaxEnergyCount - 1) Dispose();
}

void EnergyPanel::OnStart() {
    engine::Ref<EnergyPanel> self(this);
    AddHandler(GameEvent::Energy_Restore_Time_Update, [self](const gamecore::EventPayload& payload) {
        // The pointer form of any_cast gives null for a payload that is not exactly an int, so
        // such an event is ignored instead of throwing.
        const int* progress = std::any_cast<int>(&payload);
        if (self && progress) self->ShowRestoreTime(*progress);
        return false;
    });
    AddHandler(GameEvent::Energy_Update, [self](const gamecore::EventPayload&) {
        if (self) self->OnEnergyUpdate();
        return false;
    });
    AddHandler(GameEvent::Reward_Ad_Loaded, [self](const gamecore::EventPayload&) {
        if (self) self->ShowAdButton(true);
        return false;
    });
    AddHandler(GameEvent::Reward_Ad_Loading, [self](const gamecore::EventPayload&) {
        if (self) self->ShowAdButton(false);
        return false;
    });
    // Only a video this panel started pays here.
    AddHandler(GameEvent::Reward_Ad_Closed_And_Need_Reward, [self](const gamecore::EventPayload&) {
        if (self && self->curAdIndex >= 0 && self->curAdIndex == CurShowRewardAdIndex()) {
            // Cleared before paying, so a repeated close event for the same video adds no second
            // point.
            self->curAdIndex = -1;
            UserDataMgr::Instance().UpdateUserEnergy(1);
            effects::AnalyticsEvent::Post("energy_panel_get_for_free");
        }
        return false;
    });
    ShowAdButton(IsRewardAdLoaded());
    connections_.push_back(Bind(buyBtn, *this, &EnergyPanel::OnBuyBtn));
    connections_.push_back(Bind(freeBtn, *this, &EnergyPanel::OnFreeBtn));
    connections_.push_back(Bind(freeLoaingBtn, *this, &EnergyPanel::OnFreeLoadingBtn));
    connections_.push_back(Bind(closeBtn, *this, &EnergyPanel::Dispose));
    // Sets curProcessValue as well as the bar, so the first fill starts from the count on show and
    // not from 0.
    DrawCount(UserDataMgr::Instance().GetUserEnergy());
    EnergyMgr* energy = EnergyMgr::Instance();
    ShowRestoreTime(energy ? energy->curTimeProcess : 0);
    effects::AnalyticsEvent::Post("energy_panel_show");
}

void EnergyPanel::OnDestroy() {
    StopAllRoutines();
    GameEventBehaviour::OnDestroy();
}

void EnergyPanel::ShowAdButton(bool loaded) {
    RaiseFrameRate();
    SetShown(freeBtn, loaded);
    SetShown(freeLoaingBtn, !loaded);
}

void EnergyPanel::ShowRestoreTime(int progress) {
    SetText(energyRestoreTime,
            Term("energy_time_title") + MinutesSeconds(EnergyMgr::SecondsToNextPoint(progress)));
}

void EnergyPanel::DrawCount(int count) {
    // A count of 3 fills 0.6 of the bar; a count above 5 keeps it at 1 while the text shows the
    // real number. The 5.0f here and in Fill has to agree with MaxEnergyCount.
    if (countProcess) countProcess->SetFillAmount(std::min(count / 5.0f, 1.0f));
    SetText(countTxt, std::to_string(count) + "/" + std::to_string(EnergyMgr::MaxEnergyCount));
    curProcessValue = static_cast<float>(count);
}

// A full energy refuses the refill: the diamonds would buy nothing.
void EnergyPanel::OnBuyBtn() {
    if (isDisposed || EnergyFull()) {
        RefuseTip("energy_full_tips");
        return;
    }
    UserDataMgr& data = UserDataMgr::Instance();
    // Checked before anything is stored, so a lack of diamonds changes neither balance.
    if (!data.CheckUserDiamondIsEnough(kRefillPrice)) {
        GetDiamond();
        RefuseWithNotice("tips_not_enough_diamond");
        return;
    }
    // The price and the energy are stored together: a game killed or a write
    // failing midway leaves both as they were.
    EnergyMgr* energy = EnergyMgr::Instance();
    // Taken before the store, because raising the energy to full stops the clock, and PutBack
    // needs its earlier state if the store fails.
    EnergyMgr::RestoreClock clock = energy ? energy->restoreClock() : EnergyMgr::RestoreClock{};
    bool stored = StoreTogether([&] {
        data.UpdateUserDiamond(-kRefillPrice, true);
        data.UpdateUserEnergy(EnergyMgr::MaxEnergyCount);
    });
    if (!stored) {
        // The restore clock stopped for a full energy that is not there: it goes
        // on from where it stood, and the bar is told the stored count.
        if (energy) energy->PutBack(clock);
        gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Energy_Update, data.GetUserEnergy());
        return;
    }
    // Stays off after a successful purchase, so further taps during the pulse and the fill do
    // nothing.
    if (buyBtn) buyBtn->interactable = false;
    PlaySound("audio|click");
    effects::AnalyticsEvent::Post("energy_panel_get_for_diamond");
}

void EnergyPanel::OnFreeBtn() {
    // The index is read after the showing, which counts it up; a video that did not start leaves
    // curAdIndex as it was.
    if (ShowRewardAd()) curAdIndex = CurShowRewardAdIndex();
}

void EnergyPanel::OnFreeLoadingBtn() { RefuseTip("loading_ad_tips"); }

void EnergyPanel::OnEnergyUpdate() {
    RaiseFrameRate();
    // Only the pulse is cut here. A fill still under way runs on until the new pulse ends and
    // replaces it.
    StopRoutine(pulse_);
    pulse_ = StartRoutine(Pulse());
}

engine::Routine EnergyPanel::Pulse() {
    if (energyIcon) {
        engine::Transform& icon = energyIcon->transform();
        // An interrupted pulse can leave the icon at any size, so each one begins again from 1.
        icon.SetLocalScale(1.0f);
        // Three legs of 0.2 seconds take the icon up, below its size and back. Halfway through the
        // first leg the scale is 1 + 0.29 * 0.5 = 1.145; capping the ratio at 1 makes each leg end
        // exactly on its goal.
        for (float to : {1.29f, 0.8f, 1.0f}) {
            float from = icon.localScale().x;
            for (double t = 0; t < 0.2;) {
                co_await engine::NextFrame();
                t += world().clock().deltaTime;
                icon.SetLocalScale(from + (to - from) * static_cast<float>(std::min(t / 0.2, 1.0)));
            }
        }
    }
    StopRoutine(processRoutine);
    // Read after the pulse, so the fill aims at the count stored by then.
    int count = StoredEnergy();
    // A hidden panel gets its final state at once, without a fill. It does not close here even
    // when full; OnEnable does that when it is shown again.
    if (!object().activeInHierarchy()) {
        DrawCount(count);
        if (count >= EnergyMgr::MaxEnergyCount) SetText(energyRestoreTime, Term("energy_full_tips"));
        co_return;
    }
    processRoutine = StartRoutine(Fill(static_cast<float>(count)));
}

engine::Routine EnergyPanel::Fill(float target) {
    // The fill is counted in frames, not seconds: from 2 to 5 the step is 0.1, so it takes about
    // 30 frames at whatever rate they come.
    float step = (target - curProcessValue) / kFillFrames;
    while (true) {
        curProcessValue += step;
        // Going from 3 to 1 the first step gives about 2.93, which is already at least 1, so the
        // bar jumps straight down. An equal target also ends in the first pass, and overshoot from
        // rounding is cut back to the target.
        bool reached = curProcessValue >= target;  // a lower target at once
        if (reached) curProcessValue = target;
        if (countProcess) countProcess->SetFillAmount(std::min(curProcessValue / 5.0f, 1.0f));
        if (reached) break;
        co_await engine::NextFrame();
    }
    int whole = static_cast<int>(curProcessValue);
    SetText(countTxt, std::to_string(whole) + "/" + std::to_string(EnergyMgr::MaxEnergyCount));
    // Has to stay the last step: OnFull ends in Dispose, which stops the handle this routine runs
    // under.
    if (whole >= EnergyMgr::MaxEnergyCount) OnFull();
}

void EnergyPanel::OnFull() {
    SetText(energyRestoreTime, Term("energy_full_tips"));
    RefuseTip("energy_full_tips");
    Dispose();
}

void EnergyPanel::Dispose() {
    if (isDisposed) return;
    // Set before the rest, so a close tap and a completed fill together close the pop-up only
    // once; OnBuyBtn refuses from here on.
    isDisposed = true;
    if (buyBtn) buyBtn->interactable = false;
    StopRoutine(processRoutine);
    StopRoutine(pulse_);
    ClosePop(*this);
}

DEFINE_COMPONENT(EnergyPanel);

}  // namespace meta
