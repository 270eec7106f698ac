/*
 * Keeps the bar of energy, coins and diamonds up to date and slides it in and out of view. OnStart
 * draws the stored values, binds the add buttons and subscribes to the bus; from then on events
 * drive the bar. Some events carry new numbers, some ask for an icon as the target of a gain
 * flight, and others move the bar. Energy has two views, normal and infinite, and EnergyMgr's
 * infiniteLeftTime decides between them.
 */
#include "meta/economy/user_assets_ui.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/economy/gain_anims.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/energy_mgr.h"

#include "actions/effects/hooks.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_rebuilder.h"
#include "framework/core/string_util.h"
#include "gamecore/bus/game_event.h"

#include <any>

namespace meta {

namespace GameEvent = gamecore::GameEvent;
using playerdata::EnergyMgr;
using playerdata::UserDataMgr;

namespace {

constexpr int kChunJie = 302;
constexpr int kN2 = 802;
constexpr double kSlideSeconds = 0.3;

// Only a payload that holds exactly an int is used; an empty one or another type gives the
// fallback.
int IntOf(const gamecore::EventPayload& payload, int fallback) {
    const int* value = std::any_cast<int>(&payload);
    return value ? *value : fallback;
}

}  // namespace

// The resting height is read once, before a slide can move the bar. Reading it at each slide would
// take a halfway position for the resting one.
void UserAssetsUI::OnCreate() { shownY_ = object().transform().localPosition().y; }

void UserAssetsUI::OnStart() {
    DrawEnergy();
    SetText(coinValue, framework::StringUtil::GroupDigits(UserDataMgr::Instance().GetUserCoin()));
    SetText(diamondValue, framework::StringUtil::GroupDigits(UserDataMgr::Instance().GetUserDiamond()));
    connections_.push_back(Bind(addEnergyBtn, *this, &UserAssetsUI::OnAddEnergyBtn));
    connections_.push_back(Bind(addCoinBtn, *this, &UserAssetsUI::OnAddCoinBtn));
    connections_.push_back(Bind(addDiamondBtn, *this, &UserAssetsUI::OnAddDiamondBtn));

    engine::Ref<UserAssetsUI> self(this);
    AddHandler(GameEvent::Energy_Update, [self](const gamecore::EventPayload&) {
        if (self) self->DrawEnergy();
        return false;
    });
    // The event may carry the number to show, which need not equal the stored balance; without one
    // the stored balance is drawn.
    AddHandler(GameEvent::Coin_Update_UI, [self](const gamecore::EventPayload& payload) {
        if (self)
            SetText(self->coinValue, framework::StringUtil::GroupDigits(
                                         IntOf(payload, UserDataMgr::Instance().GetUserCoin())));
        return false;
    });
    AddHandler(GameEvent::Diamond_Update_UI, [self](const gamecore::EventPayload& payload) {
        if (self)
            SetText(self->diamondValue, framework::StringUtil::GroupDigits(
                                            IntOf(payload, UserDataMgr::Instance().GetUserDiamond())));
        return false;
    });
    AddHandler(GameEvent::Energy_Restore_Time_Update, [self](const gamecore::EventPayload& payload) {
        if (self) self->ShowRestoreTime(IntOf(payload, 0));
        return false;
    });
    // A payload without an int counts as 0, which ShowInfinite takes as the end of infinite
    // energy.
    AddHandler(GameEvent::Energy_Infinite_Time_Update, [self](const gamecore::EventPayload& payload) {
        if (self) self->ShowInfinite(IntOf(payload, 0));
        return false;
    });
    AddHandler(GameEvent::Game_Data_Reset, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        self->DrawEnergy();
        SetText(self->coinValue, framework::StringUtil::GroupDigits(UserDataMgr::Instance().GetUserCoin()));
        SetText(self->diamondValue,
                framework::StringUtil::GroupDigits(UserDataMgr::Instance().GetUserDiamond()));
        return false;
    });
    AnswerTarget(GameEvent::Request_Add_Coin_Anim, &UserAssetsUI::coinIcon);
    AnswerTarget(GameEvent::Request_Add_Diamond_Anim, &UserAssetsUI::diamondIcon);
    // The energy icon is a component and not an Object, so it does not fit AnswerTarget and its
    // object is wrapped here.
    AddHandler(GameEvent::Request_Add_Infinite_Energy_Anim, [self](const gamecore::EventPayload& payload) {
        auto* anim = std::any_cast<GainAnim*>(&payload);
        if (!self || !anim || !*anim || !self->energyIcon) return false;
        (*anim)->target = engine::Ref<engine::Object>(&self->energyIcon->object());
        return true;
    });
    Listen(GameEvent::Level_Conditons_Loaded, &UserAssetsUI::SlideOut);
    Listen(GameEvent::NPC_Go_Front, &UserAssetsUI::SlideOut);
    Listen(GameEvent::NPC_Go_Back, &UserAssetsUI::SlideIn);
    Listen(GameEvent::Notify_User_Assets_UI_Entry, &UserAssetsUI::SlideIn);
    Listen(GameEvent::Notify_User_Assets_UI_Exit, &UserAssetsUI::SlideOut);
}

// The icon is passed as a pointer to member, so it is looked up when the event comes, not when the
// handler is added. The handler returns true only after it has set a target.
void UserAssetsUI::AnswerTarget(std::string_view event, engine::Ref<engine::Object> UserAssetsUI::* icon) {
    engine::Ref<UserAssetsUI> self(this);
    AddHandler(event, [self, icon](const gamecore::EventPayload& payload) {
        auto* anim = std::any_cast<GainAnim*>(&payload);
        if (!self || !anim || !*anim || !(self.get()->*icon)) return false;
        (*anim)->target = self.get()->*icon;
        return true;
    });
}

void UserAssetsUI::Listen(std::string_view event, void (UserAssetsUI::*action)()) {
    engine::Ref<UserAssetsUI> self(this);
    AddHandler(event, [self, action](const gamecore::EventPayload&) {
        if (self) (self.get()->*action)();
        return false;
    });
}

void UserAssetsUI::DrawEnergy() {
    EnergyMgr* energy = EnergyMgr::Instance();
    // Infinite energy takes over the whole display, so the normal count is not drawn while any of
    // it is left.
    if (energy && energy->infiniteLeftTime >= 1) {
        ShowInfinite(energy->infiniteLeftTime);
        return;
    }
    int count = UserDataMgr::Instance().GetUserEnergy();
    SetText(energyValue, std::to_string(count) + "/" + std::to_string(EnergyMgr::MaxEnergyCount));
    // Full energy has nothing to wait for, so the countdown is cleared.
    if (count >= EnergyMgr::MaxEnergyCount)
        SetText(energyRestoreTime, "");
    else
        ShowRestoreTime(energy ? energy->curTimeProcess : 0);
    if (energyIcon && normalEnergyIcon) energyIcon->SetSprite(normalEnergyIcon);
    // The text has just changed, so its layout is rebuilt at once.
    if (energyValue) engine::LayoutRebuilder::ForceRebuild(energyValue->object());
}

void UserAssetsUI::ShowRestoreTime(int progress) {
    EnergyMgr* energy = EnergyMgr::Instance();
    // Without this return, a restore tick would write over the infinite countdown, as both use the
    // same label.
    if (energy && energy->infiniteLeftTime >= 1) return;
    SetText(energyRestoreTime, MinutesSeconds(EnergyMgr::SecondsToNextPoint(progress)) + "\n+1");
}

// DrawEnergy calls this with 1 or more only, so the branch that fills the energy is reached from
// the time event.
void UserAssetsUI::ShowInfinite(int seconds) {
    if (seconds < 1) {
        // The energy is full when infinite energy ends; its update redraws the normal view.
        UserDataMgr::Instance().SetUserEnergy(EnergyMgr::MaxEnergyCount);
        return;
    }
    SetText(energyRestoreTime, MinutesSeconds(seconds));
    SetText(energyValue, Term("infinite_energy"));
    if (energyIcon && infiniteEnergyIcon) energyIcon->SetSprite(infiniteEnergyIcon);
}

void UserAssetsUI::OnAddEnergyBtn() {
    EnergyMgr* energy = EnergyMgr::Instance();
    // With infinite energy running the energy panel stays closed, even if the stored count is
    // below the maximum.
    bool infinite = energy && energy->infiniteLeftTime >= 1;
    if (!infinite && playerdata::UserDefaults::GetInt(playerdata::UserDefaults::User_Energy_Count) <
                         EnergyMgr::MaxEnergyCount) {
        OpenPop(std::string(kEnergyBundle), std::string(kEnergyPanel));
    } else {
        RefuseTip("energy_full_tips");
        PlaySound("audio|click");
    }
    effects::AnalyticsEvent::Post("click_add_energy_btn");
}

void UserAssetsUI::OnAddCoinBtn() {
    if (EconomyHooks::showCoinShop) EconomyHooks::showCoinShop();
    effects::AnalyticsEvent::Post("click_add_coin_btn");
}

void UserAssetsUI::OnAddDiamondBtn() {
    GetDiamond();
    effects::AnalyticsEvent::Post("click_add_diamond_btn");
}

void UserAssetsUI::SlideIn() {
    // The running slide is stopped first, or two would set the position in turn. The new one
    // starts from wherever the bar is, so turning back midway shows no jump.
    StopRoutine(slide_);
    slide_ = StartRoutine(Slide(shownY_));
}

// The festival stores keep their bar when it sits above its resting place.
void UserAssetsUI::SlideOut() {
    int store = UserDataMgr::Instance().curChooseGameType.value;
    // Only a height above 0 keeps the bar in these two stores; at 0 or below it slides out as
    // elsewhere.
    if ((store == kChunJie || store == kN2) && object().transform().localPosition().y > 0) return;
    StopRoutine(slide_);
    slide_ = StartRoutine(Slide(shownY_ + hiddenOffset));
}

engine::Routine UserAssetsUI::Slide(float toY) {
    glm::vec3 from = object().transform().localPosition();
    double elapsed = 0;
    while (elapsed < kSlideSeconds) {
        co_await engine::NextFrame();
        elapsed += world().clock().realDeltaTime;
        // The cap at 1 makes the last step land exactly on toY, even when a long frame runs past
        // 0.3 seconds.
        float t = static_cast<float>(std::min(elapsed / kSlideSeconds, 1.0));
        // The slide starts fast and slows down: halfway through the time it has covered 0.75 of
        // the distance.
        float eased = 1 - (1 - t) * (1 - t);
        object().transform().SetLocalPosition({from.x, from.y + (toY - from.y) * eased, from.z});
    }
}

DEFINE_COMPONENT(UserAssetsUI);

}  // namespace meta
