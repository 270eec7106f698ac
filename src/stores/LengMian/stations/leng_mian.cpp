#include "stores/LengMian/stations/leng_mian.h"

#include "stores/LengMian/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace lengmian {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;
using Step = MakeLengMianStep;

// ---- The station ----

kit::StationPlan MakeLengMian::Describe() const {
    return {.dish = gamecore::FoodType::LengMian,
            .slotsItem = kLengMianGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Leng_Mian_Pi),
            .plates = &doneItemsRoot,
            .platesItem = kLengMianPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Leng_Mian_Pan)};
}

std::vector<MakeLengMianItem*> MakeLengMian::Griddles() const {
    std::vector<MakeLengMianItem*> griddles;
    for (kit::Cooker* cooker : Cookers())
        if (auto* griddle = dynamic_cast<MakeLengMianItem*>(cooker)) griddles.push_back(griddle);
    return griddles;
}

void MakeLengMian::OnSourceTap() {
    for (MakeLengMianItem* griddle : Griddles())
        if (griddle->TryAddMianPi()) return;
}

void MakeLengMian::OnStart() {
    Station::OnStart();
    engine::Ref<MakeLengMian> self(this);
    // A topping no cooker waits for is used up without effect.
    auto topping = [this, self](std::string_view event, bool (MakeLengMianItem::*add)()) {
        AddHandler(event, [self, add](const gamecore::EventPayload&) {
            if (!self) return true;
            for (MakeLengMianItem* griddle : self->Griddles())
                if ((griddle->*add)()) break;
            return true;
        });
    };
    topping(GameEvent::Tap_Src_Leng_Mian_Yang_Cong, &MakeLengMianItem::TryAddYangCong);
    topping(GameEvent::Tap_Src_Leng_Mian_Chang, &MakeLengMianItem::TryAddXiangChang);
    AddHandler(GameEvent::Request_Out_Leng_Mian, [self](const gamecore::EventPayload&) {
        return self && kit::EmptyOntoPlate<DoneLengMian>(*self, self->doneItemsRoot,
                                                         &DoneLengMian::AddLengMian, "OnLengMianChuGuoDone");
    });
    kit::RouteToPlates<DoneLengMian>(*this, doneItemsRoot, GameEvent::Tap_Src_Leng_Mian_Qing_Cai,
                                     &DoneLengMian::AddQingCai);
    kit::RouteToPlates<DoneLengMian>(*this, doneItemsRoot, GameEvent::Tap_Src_Leng_Mian_Fan_Qie,
                                     &DoneLengMian::AddFanQie);
}

// ---- One griddle cooker ----

kit::Recipe MakeLengMianItem::Describe() const {
    return {.burnSeconds = kBurnSeconds, .sounds = kit::kFrySounds};
}

void MakeLengMianItem::OnCreate() {
    Cooker::OnCreate();
    animTimeScale = kGriddleSpeed.Now();
    int onion = kit::Grade(kLengMianYangCong);
    int sausage = kit::Grade(kLengMianChang);
    addCongAnimName = "cong_" + std::to_string(onion);
    addChangAnimName = "chang_" + std::to_string(sausage);
}

void MakeLengMianItem::OnStart() {
    Cooker::OnStart();
    engine::Ref<MakeLengMianItem> self(this);
    AddHandler(GameEvent::Is_Leng_Mian_Add_MianPi_Step,
               [self](const gamecore::EventPayload&) { return self && self->curStep == Step::Wait_Mian_Pi; });
}

MakeLengMian* MakeLengMianItem::Station() const { return object().GetInParent<MakeLengMian>(); }

void MakeLengMianItem::SetStep(Step step) {
    curStep = step;
    ExecHandlers(GameEvent::Make_Leng_Mian_Step_Change, step);
}

void MakeLengMianItem::StartCountdown() {
    if (!daoJiShi) return;
    engine::Ref<MakeLengMianItem> self(this);
    daoJiShi->ResetDaoJiShi(kBurnSeconds, kBurnSeconds, [self] {
        if (self) self->OnKaoHu();
    });
}

void MakeLengMianItem::Bounce() {
    if (rootScaleAnim) rootScaleAnim->Play(1);
}

void MakeLengMianItem::Play(const engine::Ref<engine::Object>& look, std::string_view clip, bool loop,
                            float speed) {
    kit::PlayClip(look, clip, {.loop = loop, .speed = speed, .reset = true});
}

bool MakeLengMianItem::TryAddMianPi() { return curStep == Step::Wait_Mian_Pi && TryStart(); }

engine::Routine MakeLengMianItem::Sheet(bool instant) {
    const float s = animTimeScale;
    Bounce();
    BeginMaking();
    SetStep(Step::Wait_Ji_Dan);
    Play(skeletonAnimTanDan, "standby", true, 1);
    SetShown(smokeMake, true);
    co_await engine::Wait(0.2 / s);

    StartWorkingSound();
    co_await engine::Wait(0.3 / s);

    if (instant) {
        EggDone(true);
        co_return;
    }
    co_await Egg();
}

engine::Routine MakeLengMianItem::Egg() {
    const float s = animTimeScale;
    SetStep(Step::Tan_Ji_Dan_And_Fan_Mian);
    Play(skeletonAnimTanDan, "jidan1", false, 2 * s);
    kit::PlayOnce("audio|add_egg");
    co_await engine::Wait(1.275 / s);

    Play(skeletonAnimFanMian, "fanmian", false, 2 * s);
    co_await engine::NextFrame();

    SetShown(skeletonAnimTanDan, false);
    co_await engine::Wait(0.5 / s);
    EggDone(false);
}

// The turned sheet waits for onion and sausage, and the countdown runs.
void MakeLengMianItem::EggDone(bool instant) {
    SetStep(Step::Wait_Pei_Liao);
    if (instant) {
        Play(skeletonAnimFanMian, "standby", false, 1);
        SetShown(skeletonAnimTanDan, false);
        ShowInstantEffect();
    }
    StartCountdown();
    Bounce();
    if (auto* game = GameLogic::current(); game && Station())
        game->StationHook("OnLengMianDanDone", *Station());
}

bool MakeLengMianItem::TryAddTopping(bool onion) {
    const auto& look = onion ? skeletonAnimYangCong : skeletonAnimXiangChang;
    if (curStep != Step::Wait_Pei_Liao || kit::Shown(look)) return false;
    Play(look, onion ? addCongAnimName : addChangAnimName, false, 1);
    kit::PlayOnce("audio|add_pei_liao");
    // With both toppings on the portion is whole: it must not burn while the
    // second one settles.
    if (BothToppingsOn() && daoJiShi) daoJiShi->Stop();
    StartRoutine(Topping(onion));
    return true;
}

engine::Routine MakeLengMianItem::Topping(bool onion) {
    co_await engine::Wait(0.5 / animTimeScale);
    (onion ? isAddedCong : isAddedChang) = true;
    if (isAddedCong && isAddedChang) ToppingsDone();
}

void MakeLengMianItem::ToppingsDone() {
    if (curStep != Step::Wait_Pei_Liao) return;
    SetStep(Step::Shua_Jiang_Qie_Duan);
    if (daoJiShi) daoJiShi->Stop();
    if (!GameLogic::Is(&GameLogic::isInstantMake)) {
        StartRoutine(Rolling());
        return;
    }
    ShowInstantEffect();
    for (auto* look : {&skeletonAnimYangCong, &skeletonAnimFanMian, &skeletonAnimXiangChang})
        SetShown(*look, false);
    Play(skeletonAnimShuaJiangQie, "standby", false, 1);
    Finish();
}

engine::Routine MakeLengMianItem::Rolling() {
    const float s = animTimeScale;
    SetShown(rollAnimDown, true);
    SetShown(rollAnimUp, true);
    SetShown(skeletonAnimYangCong, false);
    SetShown(skeletonAnimFanMian, false);
    if (makeRootScaleToAnim) makeRootScaleToAnim->Play(0.2f / s, 0.96f);
    co_await engine::Wait(0.2 / s);

    SetShown(rollAnimDown, false);
    SetShown(rollAnimUp, false);
    SetShown(rollAnimFinish, true);
    SetShown(skeletonAnimXiangChang, false);
    if (makeRootScaleToAnim) makeRootScaleToAnim->Play(0.2f / s, 1);
    co_await engine::Wait(0.2 / s);

    SetShown(rollAnimFinish, false);
    Play(skeletonAnimShuaZi, "animation", false, 1.5f * s);
    Play(skeletonAnimShuaJiangQie, "shua_jiang", false, s);
    co_await engine::Wait(0.8 / s);

    kit::ResetClips(skeletonAnimShuaZi, false);
    Play(skeletonAnimShuaJiangQie, "qiekai", false, 2 * s);
    co_await engine::Wait(1.0 / s);
    Finish();
}

// The cut noodles wait to be plated; the griddle keeps sizzling until they leave or burn.
void MakeLengMianItem::Finish() {
    SetStep(Step::Done);
    curState = kit::CommonMakeState::Done;
    SetShown(skeletonAnimTanDan, false);
    SetShown(skeletonAnimFanMian, false);
    kit::PlayOnce(recipe.sounds.done);
    SetShown(smokeMake, false);
    SetShown(smokeDone, true);
    Bounce();
    StartCountdown();
    if (auto* game = GameLogic::current()) game->StationHook("OnLengMianDone", *this);
}

void MakeLengMianItem::OnTapDone() {
    if (ExecHandlers(GameEvent::Request_Out_Leng_Mian)) RestoreMake();
}

void MakeLengMianItem::OnKaoHu() {
    StopAllRoutines();
    StopWorkingSound();
    makeBurntAudioIdx = kit::PlayOnce(recipe.sounds.burnt);
    for (auto* look :
         {&skeletonAnimTanDan, &skeletonAnimFanMian, &skeletonAnimShuaZi, &skeletonAnimShuaJiangQie})
        kit::ResetClips(*look, false);
    SetShown(skeletonAnimYangCong, false);
    SetShown(skeletonAnimXiangChang, false);
    SetShown(smokeMake, false);
    SetShown(smokeDone, false);
    SetShown(smokeHu, true);

    curLengMiangHu = curStep == Step::Done                            ? lengMiangHu3
                     : curStep == Step::Wait_Pei_Liao && isAddedChang ? lengMiangHu2
                                                                      : lengMiangHu1;
    if (curLengMiangHu) {
        curLengMiangHu->object().SetActive(true);
        curLengMiangHu->CheckInstance();
        burnt = engine::Ref<engine::Object>(curLengMiangHu->instance());
        ExecHandlers(GameEvent::Kao_Hu_Le, &curLengMiangHu->object());
    }
    preKaoHuStep = curStep;
    SetStep(Step::Hu);
    curState = kit::CommonMakeState::Hu;
}

void MakeLengMianItem::Revive() {
    if (curStep == Step::Hu) {
        if (burnt) world().Destroy(*burnt);
        burnt = {};
        if (curLengMiangHu) curLengMiangHu->object().SetActive(false);
        curLengMiangHu = {};
        StopBurntSound();
        SetStep(preKaoHuStep);
        curState = curStep == Step::Done ? kit::CommonMakeState::Done : kit::CommonMakeState::Making;
        SetShown(smokeHu, false);
        SetShown(smokeMake, true);
        if (curStep == Step::Done) {
            Play(skeletonAnimShuaJiangQie, "standby", true, 1);
        } else if (curStep == Step::Wait_Pei_Liao) {
            Play(skeletonAnimFanMian, "standby", true, 1);
            SetShown(skeletonAnimYangCong, isAddedCong);
            SetShown(skeletonAnimXiangChang, isAddedChang);
        } else if (curStep == Step::Wait_Ji_Dan) {
            Play(skeletonAnimTanDan, "standby", true, 1);
        }
    }
    // A sheet whose second topping is settling is whole already and keeps no countdown.
    bool waits = curStep == Step::Wait_Ji_Dan || curStep == Step::Done ||
                 (curStep == Step::Wait_Pei_Liao && !BothToppingsOn());
    if (waits) StartCountdown();
}

void MakeLengMianItem::RestoreMake() {
    Cooker::RestoreMake();
    SetStep(Step::Wait_Mian_Pi);
    preKaoHuStep = Step::Wait_Mian_Pi;
    if (curLengMiangHu) curLengMiangHu->object().SetActive(false);
    curLengMiangHu = {};
    for (auto* look : {&skeletonAnimTanDan, &skeletonAnimFanMian, &skeletonAnimYangCong,
                       &skeletonAnimXiangChang, &skeletonAnimShuaZi, &skeletonAnimShuaJiangQie})
        kit::ResetClips(*look, false);
    for (auto* image : {&rollAnimDown, &rollAnimUp, &rollAnimFinish}) SetShown(*image, false);
    if (makeRootScaleToAnim) makeRootScaleToAnim->Play(0, 1);
    isAddedCong = false;
    isAddedChang = false;
}

// ---- The hint ----

void MakeLengMianHintAnim::OnStart() {
    GameLogic* game = GameLogic::current();
    if (!game || game->levelIndex().value > kLastHintLevel || kit::Grade(kLengMianGuo) != 1) return;
    AddHandler(GameEvent::Is_Can_Cooking_Change, [this](const gamecore::EventPayload& payload) {
        const bool* canCook = std::any_cast<bool>(&payload);
        bool waiting = step == Step::Wait_Mian_Pi && ExecHandlers(GameEvent::Is_Leng_Mian_Add_MianPi_Step);
        if (waiting && canCook && *canCook)
            Play();
        else
            Stop();
        return false;
    });
    AddHandler(GameEvent::Make_Leng_Mian_Step_Change, [this](const gamecore::EventPayload& payload) {
        const Step* now = std::any_cast<Step>(&payload);
        if (now && *now == step && GameLogic::current() && GameLogic::current()->isCanCooking())
            Play();
        else
            Stop();
        return false;
    });
}

void MakeLengMianHintAnim::Play() {
    if (!anim) return;
    anim->SetEnabled(true);
    anim->Rewind();
    anim->PlayForward();
}

void MakeLengMianHintAnim::Stop() {
    if (anim) anim->SetEnabled(false);
    transform().SetLocalScale(glm::vec3(1));
}

// ---- One plate ----

std::string DoneLengMian::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Leng_Mian);
}

std::string_view DoneLengMian::RefillEvent() const { return GameEvent::Request_Fill_Leng_Mian_Pan; }

void DoneLengMian::Reset() {
    ToppedPlate::Reset();
    SetShown(smokeDone, false);
}

bool DoneLengMian::AddLengMian() {
    if (!PutBase()) return false;
    SetShown(smokeDone, true);
    return true;
}

// ---- The ordered noodles ----

void NeedLengMian::ShowOptions() {
    SetShown(qingCai, config.haveQingCai);
    SetShown(fanQie, config.haveFanQie);
}

kit::OrderPlan NeedLengMian::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Leng_Mian),
            .price = kNoodlePrice,
            .counter = "Make_Many_LengMian"};
}

int NeedLengMian::GetFoodPrice() const {
    float price = float(PricedNeed::GetFoodPrice()) + kSausagePrice.Now();
    if (config.haveQingCai) price += kGreensPrice.Now();
    if (config.haveFanQie) price += kTomatoPrice.Now();
    return int(price);
}

// ---- Sources ----

void SrcLengMianPi::OnTap() { ExecHandlers(GameEvent::Tap_Src_Leng_Mian_Pi); }

void SrcLengMianYangCong::OnTap() {
    ExecHandlers(GameEvent::Tap_Src_Leng_Mian_Yang_Cong);
    if (hintAnim) hintAnim->Stop();
}

void SrcLengMianChang::OnTap() {
    ExecHandlers(GameEvent::Tap_Src_Leng_Mian_Chang);
    if (hintAnim) hintAnim->Stop();
}

void SrcLengMianQingCai::OnTap() { ExecHandlers(GameEvent::Tap_Src_Leng_Mian_Qing_Cai); }
void SrcLengMianFanQie::OnTap() { ExecHandlers(GameEvent::Tap_Src_Leng_Mian_Fan_Qie); }

DEFINE_COMPONENT(MakeLengMian);
DEFINE_COMPONENT(MakeLengMianItem);
DEFINE_COMPONENT(MakeLengMianHintAnim);
DEFINE_COMPONENT(DoneLengMian);
DEFINE_COMPONENT(NeedLengMian);
DEFINE_COMPONENT(SrcLengMianPi);
DEFINE_COMPONENT(SrcLengMianYangCong);
DEFINE_COMPONENT(SrcLengMianChang);
DEFINE_COMPONENT(SrcLengMianQingCai);
DEFINE_COMPONENT(SrcLengMianFanQie);

}  // namespace lengmian
