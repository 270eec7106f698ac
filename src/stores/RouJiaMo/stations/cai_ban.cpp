/*
 * Runs the chopping board and the stock it fills, which are joined only by events. A tap starts
 * either the timed chop with a separate sound routine, or the instant one; each sends a fill event
 * that the stock hears, returns the meat to rest and frees the board. When the visitor's food is
 * all received, the board resets and the stock empties.
 */
#include "stores/RouJiaMo/stations/cai_ban.h"

#include "stores/RouJiaMo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_defaults.h"

#include "framework/config/app_context.h"

#include "engine/prefs/pref_store.h"
#include "engine/scene/log.h"
#include "engine/scene/shown.h"

#include <algorithm>

namespace roujiamo {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

namespace {

constexpr std::string_view kChopSound = "audio|qie_cai";

// A missing store or a missing key counts as the first use; so does a stored 1. MarkUsed writes 0,
// which ends it.
bool IsFirstUse() {
    auto* prefs = framework::Preferences();
    std::string key(playerdata::UserDefaults::Is_First_Use_Cai_Ban);
    return !prefs || !prefs->HasKey(key) || prefs->GetInt(key) == 1;
}

void MarkUsed() {
    auto* prefs = framework::Preferences();
    if (!prefs) return;
    // A failed write is only logged, so the chop still ends normally.
    if (auto status = prefs->SetInt(std::string(playerdata::UserDefaults::Is_First_Use_Cai_Ban), 0); !status)
        engine::log::Error("the chopping board cannot note its first use: {}", status.error);
}

}  // namespace

// ---- The board ----

void RouXianCaiBan::OnStart() {
    kit::BindTaps(tapArea, *this, &RouXianCaiBan::OnTapBoard);
    std::string meat = kit::GradeDigit(kMoMoRouXian);
    int boardGrade = kit::Grade(kMoMoRouXianCaiBan);
    std::string board = std::to_string(boardGrade);
    // The meat's digit comes first and the board's grade second: meat 2 on board 3 enters with
    // "chuxian_rou2_3".
    entryAnimName = "chuxian_rou" + meat + "_" + board;
    standbyAnimName = "standby_rou" + meat + "_" + board;
    duoRouAnimName1 = "duo_rou" + meat + "_1";
    duoRouAnimName2 = "duo_rou" + meat + "_2";
    duoRouAnimName3 = "duo_rou" + meat + "_3";
    duoRouAnimName4 = "duo_rou" + meat + "_4";
    doneAnimName = "done_rou" + meat;
    // The last digit here is the board's grade, while in the meat's clips above it is the stage.
    // The two names can be equal, but they play on different objects.
    daoDuoRouAnimName = "duo_rou1_" + board;
    daoDoneAnimName = "done_rou" + board;
    speedScale = kKnifeSpeed.At(kit::PictureGrade(kMoMoRouXianCaiBan));
    kit::PlayPose(rouSkeletonAnim, standbyAnimName);
    ShowKnife("");
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &RouXianCaiBan::Reset);
}

void RouXianCaiBan::OnTapBoard() {
    // A refused tap starts nothing. Both chop routines and Reset clear isInMake, and a new way out
    // of the work must do so too.
    if (!busySign_.BeginWork(*this, isInMake, tapArea)) return;
    if (GameLogic::Is(&GameLogic::isInstantMake)) {
        StartRoutine(DuoRouInstant());
        return;
    }
    StartRoutine(DuoRou());
    qieCaiAudioRoutine = StartRoutine(QieCaiAudio());
}

void RouXianCaiBan::ShowKnife(std::string_view pose) {
    if (pose.empty()) {
        kit::ResetClips(daoSkeletonAnim, false);
        return;
    }
    // Only the chopping clip loops; the closing clip plays once.
    kit::PlayPose(daoSkeletonAnim, pose, {.loop = pose == daoDuoRouAnimName, .speed = speedScale});
}

// At speed s the stages take 1 + 2 + 2 + 2 = 7 / s seconds, or 1 + 2 = 3 / s on the first use,
// then 0.333 / s for the done pose before the stock is filled. At speed 2 a usual chop fills it
// after about 3.67 seconds.
engine::Routine RouXianCaiBan::DuoRou() {
    const float s = speedScale;
    kit::PlayPose(rouSkeletonAnim, duoRouAnimName1, {.loop = true, .speed = s});
    ShowKnife(daoDuoRouAnimName);
    co_await engine::Wait(1 / s);

    if (IsFirstUse()) {
        // The first chop ever goes straight to the last stage.
        kit::PlayPose(rouSkeletonAnim, duoRouAnimName4, {.loop = true, .speed = s});
        co_await engine::Wait(2 / s);
    } else {
        kit::PlayPose(rouSkeletonAnim, duoRouAnimName2, {.loop = true, .speed = s});
        co_await engine::Wait(2 / s);
        kit::PlayPose(rouSkeletonAnim, duoRouAnimName3, {.loop = true, .speed = s});
        co_await engine::Wait(2 / s);
        kit::PlayPose(rouSkeletonAnim, duoRouAnimName4, {.loop = true, .speed = s});
        co_await engine::Wait(2 / s);
    }

    // On the short first chop most of the twenty sounds are still to come, so the routine is
    // stopped as well as the sound.
    if (qieCaiAudioRoutine) {
        // The last sound may still ring after the routine has played its twentieth.
        StopRoutine(*qieCaiAudioRoutine);
        kit::StopSound(kChopSound);
        qieCaiAudioRoutine.reset();
    }
    kit::PlayPose(rouSkeletonAnim, doneAnimName, {.loop = true, .speed = s});
    ShowKnife(daoDoneAnimName);
    co_await engine::Wait(0.333 / s);

    // The stock is filled while the board is still busy, so this chop's portions are requested
    // before the board is freed for another.
    ExecHandlers(GameEvent::Request_Fill_Src_Rou_Xian);
    ShowKnife("");
    kit::PlayPose(rouSkeletonAnim, entryAnimName, {.speed = s});
    co_await engine::Wait(0.333 / s);

    kit::PlayPose(rouSkeletonAnim, standbyAnimName);
    isInMake = false;
    // Noted only at the end, so a first chop cut off by Reset leaves the next one short as well.
    MarkUsed();
}

// Fills the stock before any wait and skips the knife and the chopping sounds; the board stays
// busy only for the entry clip.
engine::Routine RouXianCaiBan::DuoRouInstant() {
    ExecHandlers(GameEvent::Request_Fill_Src_Rou_Xian_Instant);
    kit::PlayPose(rouSkeletonAnim, entryAnimName, {.speed = speedScale});
    co_await engine::Wait(0.333 / speedScale);

    kit::PlayPose(rouSkeletonAnim, standbyAnimName);
    isInMake = false;
    MarkUsed();
}

engine::Routine RouXianCaiBan::QieCaiAudio() {
    // Twenty gaps of 0.35 s last 7 s at speed 1, as long as the usual chop. The floor keeps fast
    // knives from crowding the sounds: speed 2.5 would give 0.14, so 0.18 is used.
    const double gap = std::max(0.35 / speedScale, 0.18);
    for (int i = 0; i < 20; ++i) {
        kit::PlayOnce(kChopSound);
        // The knife comes down with every chop.
        if (daoSkeletonAnim)
            if (auto* bounce = daoSkeletonAnim->Get<kit::JiQiScaleAnim>()) bounce->Play(speedScale);
        co_await engine::Wait(gap);
    }
}

void RouXianCaiBan::Reset() {
    // A stopped routine never reaches its own last lines, so the flag, the sound handle and the
    // poses are put back here. A chop stopped before its fill event leaves the stock unfilled.
    StopAllRoutines();
    qieCaiAudioRoutine.reset();
    isInMake = false;
    kit::PlayPose(rouSkeletonAnim, standbyAnimName);
    ShowKnife("");
}

// ---- The filling stock ----

void SrcMoMoRouXian::OnStart() {
    PortionStock::OnStart();
    // The handlers hold a Ref and test it, so an event arriving after the stock is gone does
    // nothing.
    engine::Ref<SrcMoMoRouXian> self(this);
    AddHandler(GameEvent::Request_Fill_Src_Rou_Xian, [self](const gamecore::EventPayload&) {
        if (self) self->Fill(false);
        return false;
    });
    AddHandler(GameEvent::Request_Fill_Src_Rou_Xian_Instant, [self](const gamecore::EventPayload&) {
        if (self) self->Fill(true);
        return false;
    });
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &SrcMoMoRouXian::Empty);
}

void SrcMoMoRouXian::Fill(bool instant) {
    // The sound plays only when FillAll reports success.
    if (FillAll(instant, {-1.4f, 23.7f, 0})) kit::PlayOnce(kit::kTapSound);
}

std::string SrcMoMoRouXian::OfferEvent() const { return std::string(GameEvent::Tap_Src_Rou_Xian); }

DEFINE_COMPONENT(RouXianCaiBan);
DEFINE_COMPONENT(SrcMoMoRouXian);

}  // namespace roujiamo
