/*
 * Passes a chicken from the fryer to the braising pot and on to the plates, with the two cookers
 * talking through bus events and not through each other's pointers. A tap on the fried chicken
 * runs LaoProcess, which sends Request_Pa_Ji_Exchange to bring the pot in and then
 * Request_Out_Pa_Ji_Zha to fill it. The exchange has to come first, because the pot stands hidden
 * until then. When the pot is reset it sends On_Restore_Pa_Ji_Lu, and that brings the fryer back
 * for the next chicken.
 */
#include "stores/ShanDong/stations/pa_ji.h"

#include "stores/ShanDong/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/tween_plays.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"

#include <fmt/format.h>

namespace shandong {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

namespace {

// The strainer lifts the chicken out at the fryer's speed, then holds it up
// while the two cookers change places; the chicken goes into the pot at
// twice that speed. The pot leaves the spot a moment after it empties.
constexpr float kLiftSeconds = 0.667f;
// Unlike the lift and the put-in, this wait is not divided by the speed, so it is the same at
// every grade.
constexpr float kHandOverSeconds = 0.2f;
constexpr float kPutInSeconds = 1.1f;
constexpr float kPotLeavesSeconds = 0.19f;

int PotGrade() { return kit::Grade(kPaJiGuo); }
int ChickenGrade() { return kit::Grade(kPaJi); }

}  // namespace

// ---- The station ----

kit::StationPlan MakePaJi::Describe() const {
    return {.dish = gamecore::FoodType::PaJi,
            .slotsItem = kPaJiGuo,
            .order = kit::SlotOrder::FromFirst,
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kPaJiGuo,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Pa_Ji_Pan)};
}

void MakePaJi::OnStart() {
    Station::OnStart();
    engine::Ref<MakePaJi> self(this);
    AddHandler(GameEvent::Tap_Src_Pa_Ji, [self](const gamecore::EventPayload&) {
        return self && self->zhaGuo && self->zhaGuo->OnTapSrc();
    });
    // One pot of chicken fills every empty plate.
    AddHandler(GameEvent::Request_Out_Pa_Ji_Lu, [self](const gamecore::EventPayload&) {
        // The result becomes the answer to the pot's request. The self test covers a station that
        // is gone by the time the event arrives.
        return self && kit::EmptyOntoEveryPlate<DonePaJi>(*self, self->doneItemsRoot, &DonePaJi::AddPaJi,
                                                          "OnPaJiChuGuoDone");
    });
}

void MakePaJi::OnNpcAllFoodReceived() {
    // The fryer comes back whatever it was doing, even while it slid away.
    if (zhaGuo) zhaGuo->RestoreMake();
    // A hidden pot is left alone. A shown one sends On_Restore_Pa_Ji_Lu from its own RestoreMake,
    // so the fryer is then restored a second time; it is already active by then and starts no new
    // entry.
    if (luGuo && luGuo->object().activeSelf()) luGuo->RestoreMake();
    kit::ResetPlates(doneItemsRoot);
}

void MakePaJi::OnGameEnd() {
    if (zhaGuo) zhaGuo->Freeze();
    if (luGuo) luGuo->Freeze();
}

// ---- The cookers' moves on the spot ----

void PaJiZhaGuoAnim::Reset() {
    kit::StopTween(alphaAnim.get());
    kit::StopTween(posAnim.get());
    if (scaleAnim) {
        // The jump to the end comes before the switch-off; a tween merely switched off would leave
        // the fryer at whatever size its entry had reached.
        scaleAnim->Seek(1);
        scaleAnim->SetEnabled(false);
    }
}

void PaJiZhaGuoAnim::Entry() { kit::PlayTween(scaleAnim.get()); }

void PaJiZhaGuoAnim::Exit() {
    kit::PlayTween(alphaAnim.get());
    kit::PlayTween(posAnim.get());
}

void PaJiLuGuoAnim::Entry() {
    kit::PlayTween(alphaAnim.get());
    kit::PlayTween(posAnim.get());
}

void PaJiLuGuoAnim::Reset() {
    kit::StopTween(alphaAnim.get());
    kit::StopTween(posAnim.get());
}

void PaJiLuGuoAnim::Exit() {
    kit::PlayTween(alphaAnim.get(), false, false);
    kit::PlayTween(posAnim.get(), false, false);
}

void PaJiLouShao::OnCreate() {
    int g = PotGrade(), f = ChickenGrade();
    // Three chicken grades to each pot grade, both counted from 1: pot 1 with chicken 1 gives 0,
    // pot 2 with chicken 3 gives 5, pot 3 with chicken 3 gives 8. A negative result turns into a
    // huge size_t and fails the range checks below.
    size_t index = size_t(3 * g + f - 4);
    if (index < sprites.size() && target) {
        target->SetSprite(sprites[index]);
        target->SetNativeSize();
    } else {
        engine::log::Error("没找到合适的扒鸡漏勺图片：guoLevel:{} foodLevel:{}", g, f);
    }
    // Tested apart from the picture, so a grade pair that one list lacks can still use the other
    // list's entry.
    if (index < positions.size() && target)
        target->object().transform().SetLocalPosition(positions[index]);
    else
        engine::log::Error("没找到合适的扒鸡漏勺位置：guoLevel:{} foodLevel:{}", g, f);
}

// ---- The fryer ----

kit::Recipe PaJiZhaGuo::Describe() const {
    // No out event is named here, since LaoProcess sends Request_Out_Pa_Ji_Zha itself after the
    // lift.
    return {.cookSeconds = kFrySeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnPaJiZhaDone",
            .instantSeconds = kInstantSeconds};
}

kit::CookPoses PaJiZhaGuo::NamePoses() const {
    int g = PotGrade(), f = ChickenGrade();
    // Pot grade 2 with chicken grade 3 gives "lv2_cooking_lv3" and "lv2_done_lv3", while the burnt
    // pose depends on the pot alone: "lv2_hu".
    return {.cooking = fmt::format("lv{}_cooking_lv{}", g, f),
            .done = fmt::format("lv{}_done_lv{}", g, f),
            .burnt = fmt::format("lv{}_hu", g)};
}

void PaJiZhaGuo::OnStart() {
    PosedCooker::OnStart();
    kit::HearWith(*this, GameEvent::On_Restore_Pa_Ji_Lu, &PaJiZhaGuo::RestoreMake);
}

bool PaJiZhaGuo::OnTapSrc() {
    if (!object().activeSelf() || curState != kit::CommonMakeState::Reset || lifting_) return false;
    return CheckFill();
}

void PaJiZhaGuo::OnTapDone() {
    // A second tap during the lift would start a second LaoProcess beside the first. The flag
    // stays set after a refused hand-over too, so further taps do nothing until RestoreMake clears
    // it.
    if (lifting_) return;
    StartRoutine(LaoProcess());
}

engine::Routine PaJiZhaGuo::LaoProcess() {
    lifting_ = true;
    if (daoJiShi) daoJiShi->Stop();
    float speed = kChickenSpeed.Now();
    int g = PotGrade(), f = ChickenGrade();
    kit::PlayPose(skeletonAnim, fmt::format("lv{}_lao_lv{}", g, f), {.speed = speed});
    // The pose plays at the same speed that divides the wait, so the two stay in step: 0.667 s at
    // grade 1, about 0.33 s at grade 3, where the speed is 2.
    co_await engine::Wait(kLiftSeconds / speed);

    kit::PlayPose(skeletonAnim, fmt::format("lv{}_laowan", g), {.loop = true, .speed = speed, .reset = true});
    SetShown(tempShao, true);
    if (exchangeAnim) exchangeAnim->Exit();
    // The answer is not looked at, because the pot's handler returns false even after it has come
    // in.
    ExecHandlers(GameEvent::Request_Pa_Ji_Exchange);
    co_await engine::Wait(kHandOverSeconds);

    SetShown(tempShao, false);
    // A pot that is not empty refuses, and the fryer keeps holding the chicken up.
    if (!ExecHandlers(GameEvent::Request_Out_Pa_Ji_Zha)) co_return;
    // RestoreMake shows the fryer again, so hiding it has to come second; the other way round it
    // would stay on the spot together with the pot. The fryer is still active at this point, so no
    // entry plays.
    RestoreMake();
    object().SetActive(false);
}

void PaJiZhaGuo::RestoreMake() {
    PosedCooker::RestoreMake();
    lifting_ = false;
    SetShown(tempShao, false);
    // Read before SetActive(true) below, which would make the answer false every time. It is true
    // after a completed hand-over, and then the fryer scales in. Entry has to follow Reset, which
    // switches that scale tween off.
    bool wasAway = !object().activeSelf();
    // Rewound every time: a reset during the hand-over finds it half faded and off its spot.
    if (exchangeAnim) exchangeAnim->Reset();
    object().SetActive(true);
    if (wasAway && exchangeAnim) exchangeAnim->Entry();
}

void PaJiZhaGuo::Revive() {
    // A chicken on the strainer has already left the cooking, so the hand-over goes on
    // undisturbed.
    if (!lifting_) PosedCooker::Revive();
}

// ---- The braising pot ----

kit::Recipe PaJiLuGuo::Describe() const {
    return {.cookSeconds = kBraiseSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = {.working = "audio|zhu_working", .done = "audio|zhu_done", .burnt = "audio|zhu_burnt"},
            .doneHook = "OnPaJiLuDone",
            .instantSeconds = kInstantSeconds,
            .outEvent = std::string(GameEvent::Request_Out_Pa_Ji_Lu)};
}

kit::CookPoses PaJiLuGuo::NamePoses() const {
    int g = PotGrade(), f = ChickenGrade();
    // Pot grade 1 with chicken grade 3 goes from "lv1_fang_lv3" to "lv1_cooking" to
    // "lv1_done2_lv3"; the chicken's grade plays no part in the cooking and burnt poses.
    return {.lead = fmt::format("lv{}_fang_lv{}", g, f),
            .cooking = fmt::format("lv{}_cooking", g),
            .done = fmt::format("lv{}_done2_lv{}", g, f),
            .burnt = fmt::format("lv{}_hu", g)};
}

void PaJiLuGuo::OnStart() {
    PosedCooker::OnStart();
    engine::Ref<PaJiLuGuo> self(this);
    AddHandler(GameEvent::Request_Pa_Ji_Exchange, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        if (self->exchangeAnim) self->exchangeAnim->Entry();
        self->object().SetActive(true);
        self->object().transform().SetLocalScale({1, 1, 1});
        return false;
    });
    AddHandler(GameEvent::Request_Out_Pa_Ji_Zha, [self](const gamecore::EventPayload&) {
        // Checked against Reset so that a pot still in use is not filled again. The answer goes
        // back to LaoProcess, which lets the fryer go only on true.
        return self && self->curState == kit::CommonMakeState::Reset && self->CheckFill();
    });
    // Hidden only after the handlers are in place. They have to hear events while the pot is
    // hidden, as the exchange event is what shows it.
    object().SetActive(false);
}

// The chicken goes in first, at twice the pot's speed; the instant-cook prop
// shortens only the braising after it.
engine::Routine PaJiLuGuo::Making() {
    poses = NamePoses();
    BeginMaking();
    float speed = kChickenSpeed.Now();
    // Together with the braising this comes to the frying time of the same grade: 1.1 / 2 = 0.55 s
    // plus 5.45 s is 6 s at grade 1, and 1.1 / 4 = 0.275 s plus 1.725 s is 2 s at grade 3.
    // Changing the speed, the put-in time or the braising table alone breaks that sum.
    float putSeconds = kPutInSeconds / (2 * speed);
    kit::PlayPose(skeletonAnim, poses.lead, {.speed = 2 * speed});
    co_await engine::Wait(putSeconds);

    kit::PlayPose(skeletonAnim, poses.cooking, {.loop = true});
    kit::PlayOnce("audio|zhu_begin");
    StartWorkingSound();
    SetShown(smokeMake, true);
    // Tested here because DoMakeInstant runs this same routine. At grade 1 the prop brings the
    // whole time down from 6 s to 0.55 + 0.2 = 0.75 s.
    if (GameLogic::Is(&GameLogic::isInstantMake)) {
        ShowInstantEffect();
        co_await engine::Wait(kInstantSeconds);
    } else {
        co_await engine::Wait(cookTime);
    }
    kit::PlayPose(skeletonAnim, poses.done, {.loop = true});
    kit::PlayOnce(recipe.sounds.done);
    MakeDone();
}

void PaJiLuGuo::RestoreMake() {
    PosedCooker::RestoreMake();
    if (exchangeAnim) exchangeAnim->Reset();
    // Sent before the pot is hidden, so the fryer is already coming back while the pot stands for
    // its last 0.19 s.
    ExecHandlers(GameEvent::On_Restore_Pa_Ji_Lu);
    // A pot that is not active in the scene needs no hiding, and no routine is started on it.
    if (object().activeInHierarchy()) StartRoutine(DelayDisable());
}

engine::Routine PaJiLuGuo::DelayDisable() {
    co_await engine::Wait(kPotLeavesSeconds);
    object().SetActive(false);
}

// ---- A plate ----

std::string DonePaJi::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Pa_Ji); }

// ---- The ordered chicken ----

kit::OrderPlan NeedPaJi::Describe() const {
    // DonePaJi names the same event, which ties a served plate to this order. The price is 4, 8 or
    // 12 by the grade of kPaJi.
    return {.sendEvent = std::string(GameEvent::Request_Send_Pa_Ji), .price = kChickenPrice};
}

DEFINE_COMPONENT(MakePaJi);
DEFINE_COMPONENT(PaJiZhaGuoAnim);
DEFINE_COMPONENT(PaJiLuGuoAnim);
DEFINE_COMPONENT(PaJiLouShao);
DEFINE_COMPONENT(PaJiZhaGuo);
DEFINE_COMPONENT(PaJiLuGuo);
DEFINE_COMPONENT(DonePaJi);
DEFINE_COMPONENT(NeedPaJi);
DEFINE_COMPONENT(SrcPaJi);

}  // namespace shandong
