#include "stores/HuoGuo/stations/bao_zai_fan.h"

#include "stores/HuoGuo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/store_level.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/shown.h"

namespace huoguo {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;
using Step = MakeBaoZaiFanStep;

// ---- The station ----

kit::StationPlan MakeBaoZaiFan::Describe() const {
    return {.dish = gamecore::FoodType::BaoZaiFan,
            .slotsItem = kBaoZaiGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Bao_Zai_Mi),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kBaoZaiPan,
            .refillEvent = std::string(GameEvent::Request_Fill_BaoZaiFan_Pan)};
}

void MakeBaoZaiFan::OnCreate() {
    StationWithPlates::OnCreate();
    if (!isOpen()) return;
    // A closed soup or egg source stands under its cover.
    auto* level = dynamic_cast<const gamecore::StoreLevel*>(GameLogic::CurrentLevel());
    SetShown(srcTangCover, !(level && level->Flag("tangIsOpen")));
    SetShown(srcJianDanCover, !(level && level->Flag("jianDanIsOpen")));
}

void MakeBaoZaiFan::OnStart() {
    Station::OnStart();
    engine::Ref<MakeBaoZaiFan> self(this);
    // A topping no pot waits for is used up without effect.
    auto topping = [this, self](std::string_view event, bool (MakeBaoZaiFanItem::*add)()) {
        AddHandler(event, [self, add](const gamecore::EventPayload&) {
            if (self) self->Offer(add);
            return true;
        });
    };
    topping(GameEvent::Tap_Src_Bao_Zai_Rou, &MakeBaoZaiFanItem::TryAddRou);
    topping(GameEvent::Tap_Src_Bao_Zai_Cai, &MakeBaoZaiFanItem::TryAddCai);
    AddHandler(GameEvent::Request_Out_BaoZaiFan, [self](const gamecore::EventPayload& payload) {
        auto* cooker = std::any_cast<MakeBaoZaiFanItem*>(&payload);
        return self && cooker && *cooker && self->OnRequestOut(**cooker);
    });
    kit::RouteToPlates<DoneBaoZaiFan>(*this, doneItemsRoot, GameEvent::Tap_Src_Bao_Zai_Tang,
                                      &DoneBaoZaiFan::AddTang);
    kit::RouteToPlates<DoneBaoZaiFan>(*this, doneItemsRoot, GameEvent::Tap_Src_Bao_Zai_Dan,
                                      &DoneBaoZaiFan::AddJianDan);
}

bool MakeBaoZaiFan::Offer(bool (MakeBaoZaiFanItem::*add)()) {
    for (kit::Cooker* cooker : Cookers()) {
        auto* pot = dynamic_cast<MakeBaoZaiFanItem*>(cooker);
        if (pot && (pot->*add)()) return true;
    }
    return false;
}

void MakeBaoZaiFan::OnSourceTap() { Offer(&MakeBaoZaiFanItem::TryAddMi); }

bool MakeBaoZaiFan::OnRequestOut(MakeBaoZaiFanItem& cooker) {
    return kit::EmptyOntoPlate<DoneBaoZaiFan>(
        *this, doneItemsRoot, [&cooker](DoneBaoZaiFan& plate) { return plate.AddBaoZaiFan(cooker); },
        "OnBaoZaiFanChuGuo");
}

// ---- One claypot ----

kit::Recipe MakeBaoZaiFanItem::Describe() const {
    return {.burnSeconds = kRiceBurnSeconds, .sounds = kit::kRoastSounds, .doneHook = "OnBaoZaiFanDone"};
}

void MakeBaoZaiFanItem::OnCreate() {
    animTimeScale = kClaypotSpeed.Now();
    Cooker::OnCreate();
}

void MakeBaoZaiFanItem::OnStart() {
    Cooker::OnStart();
    // After the kit's own revive: rice brought back to its toppings, or still
    // waiting for them, waits a full countdown again.
    auto rewind = [self = engine::Ref<MakeBaoZaiFanItem>(this)](const gamecore::EventPayload&) {
        if (self && self->curStep == Step::Wait_Pei_Liao && !(self->isAddedRou && self->isAddedCai))
            self->StartBurnCountdown();
        return false;
    };
    AddHandler(GameEvent::Revive_No_Kao_Hu, rewind);
    AddHandler(GameEvent::Revive_No_Abandon, rewind);
}

void MakeBaoZaiFanItem::Hook(std::string_view hook) {
    auto* station = object().GetInParent<MakeBaoZaiFan>();
    if (auto* game = GameLogic::current(); game && station) game->StationHook(hook, *station);
}

void MakeBaoZaiFanItem::Bounce() {
    if (rootScaleAnim) rootScaleAnim->Play(1);
}

void MakeBaoZaiFanItem::StartBurnCountdown() {
    if (!daoJiShi) return;
    engine::Ref<MakeBaoZaiFanItem> self(this);
    daoJiShi->ResetDaoJiShi(kRiceBurnSeconds, kRiceBurnSeconds, [self] {
        if (self) self->OnKaoHu();
    });
}

engine::Routine MakeBaoZaiFanItem::CookRice(bool instant) {
    float s = animTimeScale;
    BeginMaking();
    Bounce();
    curStep = Step::Zhu_Fan_1;
    SetShown(fanSheng, true);
    kit::PlayClip(gaiZiAnim, "gaishang", {.speed = s});
    co_await engine::Wait(0.34 / s);

    if (instant) {
        ShowInstantEffect();
    } else {
        kit::PlayClip(gaiZiAnim, "cooking", {.loop = true});
        StartWorkingSound();  // it steams on until the rice is finished
        co_await engine::Wait(3 / s);
    }

    curStep = Step::Wait_Pei_Liao;
    StartBurnCountdown();
    Bounce();
    kit::PlayClip(gaiZiAnim, "jiekai");
    SetShown(fanSheng, false);
    ShowWaitingRice();
    Hook("OnZhuFanDone");
}

void MakeBaoZaiFanItem::ShowWaitingRice() {
    SetShown(fanShu1, true);
    SetShown(smokeMake, true);
}

bool MakeBaoZaiFanItem::AddTopping(bool& added) {
    if (curStep != Step::Wait_Pei_Liao || added) return false;
    added = true;
    // Both toppings in: the rice can no longer burn while it waits to steam.
    if (isAddedRou && isAddedCai && daoJiShi) daoJiShi->Stop();
    Bounce();
    StartRoutine(ToppingIn(&added == &isAddedRou));
    return true;
}

engine::Routine MakeBaoZaiFanItem::ToppingIn(bool meat) {
    SetShown(meat ? rouSheng : caiSheng, true);
    kit::PlayOnce("audio|add_pei_liao");
    if (meat) Hook("OnBaoZaiRouAddDone");
    co_await engine::Wait(0.5 / animTimeScale);
    if (meat ? isAddedCai : isAddedRou) OnAddPeiLiaoDone();
}

void MakeBaoZaiFanItem::OnAddPeiLiaoDone() {
    if (curStep != Step::Wait_Pei_Liao) return;
    curStep = Step::Zheng_Cai;
    if (daoJiShi) daoJiShi->Stop();
    StartRoutine(Steam(GameLogic::Is(&GameLogic::isInstantMake)));
}

engine::Routine MakeBaoZaiFanItem::Steam(bool instant) {
    float s = animTimeScale;
    kit::PlayClip(jiangYouAnim, "animation", {.speed = s});
    co_await engine::Wait(0.4 / s);
    kit::PlayClip(gaiZiAnim, "gaishang", {.speed = s});
    SetShown(smokeMake, false);
    co_await engine::Wait(0.34 / s);
    if (instant) {
        ShowInstantEffect();
    } else {
        kit::PlayClip(gaiZiAnim, "cooking", {.loop = true});
        co_await engine::Wait(2.6 / s);
    }
    OnMakeDone();
}

void MakeBaoZaiFanItem::OnMakeDone() {
    curStep = Step::Done;
    kit::PlayClip(gaiZiAnim, "jiekai");
    kit::PlayOnce(recipe.sounds.done);
    SetShown(fanShu1, false);
    SetShown(fanShu2, true);
    SetShown(caiSheng, false);
    SetShown(rouSheng, false);
    SetShown(caiShu, true);
    SetShown(rouShu, true);
    Bounce();
    MakeDone();  // the steaming stops, the ring starts and the level hears of it
}

void MakeBaoZaiFanItem::OnTapDone() {
    if (ExecHandlers(GameEvent::Request_Out_BaoZaiFan, this)) RestoreMake();
}

void MakeBaoZaiFanItem::HideFood() {
    for (auto* food : {&fanSheng, &fanShu1, &fanShu2, &caiSheng, &caiShu, &rouSheng, &rouShu})
        SetShown(*food, false);
}

void MakeBaoZaiFanItem::OnKaoHu() {
    StopWorkingSound();
    HideFood();
    SetShown(smokeMake, false);
    preKaoHuStep = curStep;
    Cooker::OnKaoHu();
    curStep = Step::Hu;
}

void MakeBaoZaiFanItem::OnRevived() {
    curStep = preKaoHuStep;
    if (curStep == Step::Done) {
        SetShown(fanShu2, true);
        SetShown(caiShu, true);
        SetShown(rouShu, true);
        return;
    }
    // Back to waiting for toppings, with those already in shown, so the pot
    // never refuses a topping it seems to lack.
    curState = kit::CommonMakeState::Making;
    SetShown(smokeDone, false);
    ShowWaitingRice();
    SetShown(rouSheng, isAddedRou);
    SetShown(caiSheng, isAddedCai);
    StartWorkingSound();
}

void MakeBaoZaiFanItem::RestoreMake() {
    Cooker::RestoreMake();
    curStep = preKaoHuStep = Step::Wait_Mi;
    HideFood();
    kit::ResetClips(gaiZiAnim, false);
    kit::ResetClips(jiangYouAnim, false);
    isAddedRou = isAddedCai = false;
}

// ---- One plate ----

std::string DoneBaoZaiFan::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_BaoZaiFan);
}

std::string_view DoneBaoZaiFan::RefillEvent() const { return GameEvent::Request_Fill_BaoZaiFan_Pan; }

bool DoneBaoZaiFan::AddBaoZaiFan(const MakeBaoZaiFanItem& cooker) {
    if (HasFood() || !baoZaiFan) return false;
    SetShown(baoZaiFan, true);
    SetShown(smokeDone, true);
    // The rice starts where it stood in its pot and slides into the bowl.
    if (cooker.wanRoot && wanRoot) {
        glm::vec3 from = wanRoot->transform().InverseTransformPoint(cooker.wanRoot->transform().position());
        baoZaiFan->transform().SetLocalPosition({from.x, from.y, 0});
    }
    arriving = true;
    if (!moveNode) moveNode = std::make_unique<actions::CCNode>();
    moveNode->StopAllActions();
    moveNode->CombineGameObject(baoZaiFan.get());
    engine::Ref<DoneBaoZaiFan> self(this);
    moveNode->RunAction(
        actions::CCSequence::Create(std::make_shared<actions::CCMoveTo>(0.1f, actions::CCPoint(0, 0)),
                                    std::make_shared<actions::CCCallFunc>([self] {
                                        if (!self) return;
                                        SetShown(self->cover, true);
                                        self->arriving = false;
                                    })));
    kit::PlayOnce("audio|add_pei_liao");
    return true;
}

void DoneBaoZaiFan::OnDoubleTap() {
    if (!arriving) HeldPlate::OnDoubleTap();
}

void DoneBaoZaiFan::Reset() {
    HeldPlate::Reset();
    if (moveNode) moveNode->StopAllActions();
    arriving = false;
    for (auto* part : {&baoZaiFan, &tang, &jianDan, &smokeDone, &cover}) SetShown(*part, false);
}

void DoneBaoZaiFan::OnDestroy() {
    HeldPlate::OnDestroy();
    if (moveNode) moveNode->StopAllActions();
}

// ---- The ordered rice ----

void NeedBaoZaiFan::ShowOptions() {
    if (config.haveTang) SetShown(tang, true);
    if (config.haveJianDan) SetShown(jianDan, true);
}

kit::OrderPlan NeedBaoZaiFan::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_BaoZaiFan),
            .price = kRiceMeatPrice,
            .counter = "Make_Many_BaoZaiFan"};
}

int NeedBaoZaiFan::GetFoodPrice() const {
    float price = float(PricedNeed::GetFoodPrice()) + kRiceVegPrice.Now();
    if (config.haveTang) price += kSoupPrice.Now();
    if (config.haveJianDan) price += kEggPrice.Now();
    return int(price);
}

// ---- Sources ----

bool SrcBaoZaiMi::CheckIsUnlock() const { return IsDishOpen(int(gamecore::FoodType::BaoZaiFan)); }
bool SrcBaoZaiRou::CheckIsUnlock() const { return IsDishOpen(int(gamecore::FoodType::BaoZaiFan)); }
bool SrcBaoZaiCai::CheckIsUnlock() const { return IsDishOpen(int(gamecore::FoodType::BaoZaiFan)); }
void SrcBaoZaiMi::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Zai_Mi); }
void SrcBaoZaiRou::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Zai_Rou); }
void SrcBaoZaiCai::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Zai_Cai); }
void SrcBaoZaiTang::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Zai_Tang); }
void SrcBaoZaiDan::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Zai_Dan); }

DEFINE_COMPONENT(MakeBaoZaiFan);
DEFINE_COMPONENT(MakeBaoZaiFanItem);
DEFINE_COMPONENT(DoneBaoZaiFan);
DEFINE_COMPONENT(NeedBaoZaiFan);
DEFINE_COMPONENT(SrcBaoZaiMi);
DEFINE_COMPONENT(SrcBaoZaiRou);
DEFINE_COMPONENT(SrcBaoZaiCai);
DEFINE_COMPONENT(SrcBaoZaiTang);
DEFINE_COMPONENT(SrcBaoZaiDan);

}  // namespace huoguo
