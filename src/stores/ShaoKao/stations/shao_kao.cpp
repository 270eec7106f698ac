#include "stores/ShaoKao/stations/shao_kao.h"

#include "stores/ShaoKao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/poses.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace shaokao {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;
namespace {

// Each kind's source event, its upgrade item and its price, kind 1 first.
struct Kind {
    std::string_view sourceEvent;
    UpgradeItem item;
    const kit::GradeValues* price;
};
const Kind kKinds[] = {
    {GameEvent::Tap_Src_Kao_Dou_Jin, kKaoDouJin, &kDouJinPrice},
    {GameEvent::Tap_Src_Kao_Yu_Mi, kKaoYuMi, &kYuMiPrice},
    {GameEvent::Tap_Src_Kao_La_Jiao, kKaoLaJiao, &kLaJiaoPrice},
    {GameEvent::Tap_Src_Kao_Ji_Rou, kKaoJiRou, &kJiRouPrice},
    {GameEvent::Tap_Src_Kao_Xia, kKaoXia, &kXiaPrice},
};

const Kind* KindOf(int kind) { return kind >= 1 && kind <= 5 ? &kKinds[kind - 1] : nullptr; }

}  // namespace

// ---- The grill ----

kit::StationPlan MakeShaoKao::Describe() const {
    std::vector<std::string> sources;
    for (const Kind& kind : kKinds) sources.emplace_back(kind.sourceEvent);
    return {.dish = gamecore::FoodType::ShaoKao,
            .slotsItem = kKaoJia,
            .order = kit::SlotOrder::FromFirst,
            .kindSourceEvents = std::move(sources)};
}

void MakeShaoKao::OnStart() {
    Station::OnStart();
    ambience = kit::PlayLooped("audio|bbq_bg");
}

void MakeShaoKao::OnDestroy() {
    Station::OnDestroy();
    kit::StopSound(ambience);
}

// ---- One place on the grill ----

kit::Recipe MakeShaoKaoItem::Describe() const {
    return {.cookSeconds = kGrillSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnShaoKaoKaoDone"};
}

void MakeShaoKaoItem::OnStart() {
    Cooker::OnStart();
    speedScale = kGrillSpeed.Now();
    // A skewer still waiting for its flip gets a fresh countdown from a
    // revive too, not only a burnt or a done one.
    auto revive = [self = engine::Ref<MakeShaoKaoItem>(this)](const gamecore::EventPayload&) {
        if (self && self->skewerState == ShaoKaoMakeState::Wait_Flip && !self->isFlipping)
            self->RingFor(kBurnSeconds);
        return false;
    };
    AddHandler(GameEvent::Revive_No_Kao_Hu, revive);
    AddHandler(GameEvent::Revive_No_Abandon, revive);
}

engine::Ref<engine::Object> MakeShaoKaoItem::Look() const {
    switch (ShaoKaoType(kind)) {
        case ShaoKaoType::Dou_Jin: return douJinAnim;
        case ShaoKaoType::Yu_Mi: return yuMiAnim;
        case ShaoKaoType::La_Jiao: return laJiaoAnim;
        case ShaoKaoType::Ji_Rou: return jiRouAnim;
        case ShaoKaoType::Xia: return xiaAnim;
        default: return {};
    }
}

void MakeShaoKaoItem::StartCooking1() {
    std::string set = "lv" + std::to_string(kit::Grade(KindOf(kind)->item));
    cookingAnimName1 = set + "_cooking1";
    huAnimName1 = set + "_hu1";
    flipAnimName = set + "_fanmian";
    cookingAnimName2 = set + "_cooking2";
    doneAnimName = set + "_done";
    huAnimName2 = set + "_hu2";
    BeginMaking();
    skewerState = ShaoKaoMakeState::Cooking_1;
    StartWorkingSound();
    kit::PlayPose(Look(), cookingAnimName1, {.loop = true, .speed = speedScale});
}

engine::Routine MakeShaoKaoItem::Making() {
    if (!KindOf(kind)) {
        engine::log::Error("未知烧烤类型：{}", kind);
        co_return;
    }
    StartCooking1();
    SetShown(smokeStart, true);
    co_await engine::Wait(0.2);
    SetShown(smokeMake, true);
    co_await engine::Wait(cookTime * 0.5);
    SetShown(smokeStart, false);
    OnWaitFlip();
}

engine::Routine MakeShaoKaoItem::MakingInstant() {
    if (!KindOf(kind)) {
        engine::log::Error("未知烧烤类型：{}", kind);
        co_return;
    }
    StartCooking1();
    ShowInstantEffect();
    SetShown(smokeMake, true);
    OnWaitFlip();
}

void MakeShaoKaoItem::RingFor(float seconds) {
    if (!daoJiShi) return;
    daoJiShi->ResetDaoJiShi(seconds, seconds, [self = engine::Ref<MakeShaoKaoItem>(this)] {
        if (self) self->OnKaoHu();
    });
}

void MakeShaoKaoItem::OnWaitFlip() {
    skewerState = ShaoKaoMakeState::Wait_Flip;
    RingFor(kBurnSeconds);
    if (auto* game = GameLogic::current()) game->StationHook("OnShaoKaoWaitFlip", *this);
}

void MakeShaoKaoItem::OnTap() {
    // A tap while the skewer turns over is ignored, so one flip grills one second side.
    if (skewerState == ShaoKaoMakeState::Wait_Flip && !isFlipping)
        StartRoutine(DoFlip());
    else if (skewerState == ShaoKaoMakeState::Done)
        Cooker::OnTap();
}

engine::Routine MakeShaoKaoItem::DoFlip() {
    isFlipping = true;
    if (daoJiShi) daoJiShi->Stop();
    kit::PlayPose(Look(), flipAnimName);
    co_await engine::Wait(0.4);
    isFlipping = false;

    skewerState = ShaoKaoMakeState::Cooking_2;
    kit::PlayPose(Look(), cookingAnimName2, {.loop = true, .speed = speedScale});
    if (GameLogic::Is(&GameLogic::isInstantMake))
        ShowInstantEffect();
    else
        co_await engine::Wait(cookTime * 0.5);
    OnMakeDone();
}

void MakeShaoKaoItem::OnMakeDone() {
    skewerState = ShaoKaoMakeState::Done;
    kit::PlayPose(Look(), doneAnimName, {.loop = true});
    kit::PlayOnce(recipe.sounds.done);
    if (auto look = Look()) {
        if (auto* thump = look->Get<kit::JiQiScaleAnim>()) thump->Play(1);
    }
    if (!curDoneItem && doneShaoKao) {
        engine::Object& made = world().Instantiate(*doneShaoKao, &object());
        made.transform().SetLocalPosition({0, 0, 0});
        curDoneItem = engine::Ref<DoneShaoKao>(made.Get<DoneShaoKao>());
    }
    if (curDoneItem) {
        if (curDoneItem->shaoKao) curDoneItem->shaoKao->SetType(kind);
        curDoneItem->object().SetActive(false);
    }
    if (GameLogic::Is(&GameLogic::isAutoSend)) StartRoutine(AutoSendProcess());
    MakeDone();  // the ring, the smokes and the level's hook
}

engine::Routine MakeShaoKaoItem::AutoSendProcess() {
    co_await engine::Wait(0.2);
    while (GameLogic::Is(&GameLogic::isAutoSend)) {
        if (GameLogic::Is(&GameLogic::isRushTimeStarted) && skewerState == ShaoKaoMakeState::Done) OnTap();
        co_await engine::Wait(0.5);
    }
}

void MakeShaoKaoItem::OnTapDone() {
    if (!curDoneItem) return;
    DoneShaoKao& skewer = *curDoneItem;
    skewer.object().SetActive(true);
    // The skewer is tapped as it shows; it stays on the grill when nobody takes it.
    if (!skewer.TrySendOrAddContainer()) {
        skewer.object().SetActive(false);
        return;
    }
    curDoneItem = {};
    RestoreMake();
}

void MakeShaoKaoItem::OnKaoHu() {
    preKaoHuStep = skewerState;
    kit::PlayPose(Look(), skewerState == ShaoKaoMakeState::Wait_Flip ? huAnimName1 : huAnimName2);
    // The sizzling stops with the burn, so a revive starts the one loop again.
    StopWorkingSound();
    SetShown(smokeMake, false);
    Cooker::OnKaoHu();
    skewerState = ShaoKaoMakeState::Hu;
}

void MakeShaoKaoItem::OnRevived() {
    skewerState = preKaoHuStep;
    preKaoHuStep = ShaoKaoMakeState::Reset;
    if (skewerState == ShaoKaoMakeState::Wait_Flip) {
        // Back to waiting for the flip: the kit's done state becomes cooking again.
        curState = kit::CommonMakeState::Making;
        SetShown(smokeDone, false);
        SetShown(smokeMake, true);
        kit::PlayPose(Look(), cookingAnimName1, {.loop = true, .reset = true});
        StopWorkingSound();
        StartWorkingSound();
    } else {
        kit::PlayPose(Look(), doneAnimName, {.loop = true, .reset = true});
    }
}

void MakeShaoKaoItem::RestoreMake() {
    Cooker::RestoreMake();
    skewerState = ShaoKaoMakeState::Reset;
    preKaoHuStep = ShaoKaoMakeState::Reset;
    isFlipping = false;
    SetShown(smokeStart, false);  // a reset during the first side takes its puff too
    for (auto* look : {&douJinAnim, &yuMiAnim, &laJiaoAnim, &jiRouAnim, &xiaAnim}) {
        kit::ResetPose(*look);
        SetShown(*look, false);
    }
    if (curDoneItem) curDoneItem->object().SetActive(false);
}

// ---- The skewer's kind ----

void ShaoKaoTypesRoot::SetType(int kind) {
    type = kind;
    const engine::Ref<engine::Object>* pictures[] = {&douJin, &yuMi, &laJiao, &jiRou, &xia};
    for (int i = 0; i < 5; ++i) SetShown(*pictures[i], kind == i + 1);
    object().SetActive(kind != 0);
}

// ---- A finished skewer ----

std::string DoneShaoKao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Shao_Kao); }

bool DoneShaoKao::Shown() const { return shaoKao && shaoKao->object().activeSelf(); }

bool DoneShaoKao::TrySendOrAddContainer() {
    if (!CanTap() || !Shown()) return false;
    if (TrySendFood()) {
        SetCanTap(false);
        return true;
    }
    if (isInContainer || !ExecHandlers(GameEvent::Check_Done_ShaoKao_Pos)) return false;
    isInContainer = true;
    SetCanTap(false);
    ExecHandlers(GameEvent::Add_One_Done_ShaoKao, &object());
    return true;
}

void DoneShaoKao::OnDoubleTap() {
    if (!CanTap() || !Shown()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
}

void DoneShaoKao::Reset() {
    DoneBase::Reset();
    if (shaoKao) shaoKao->SetType(0);
}

// ---- The rack ----

size_t ContainerDoneShaoKao::PlaceCount() const {
    return std::min(doneShaoKaoRoots.size(), size_t(kRackCount.Now()));
}

size_t ContainerDoneShaoKao::Count() const {
    size_t count = 0;
    for (size_t i = 0; i < PlaceCount(); ++i) count += !doneShaoKaoRoots[i]->children().empty();
    return count;
}

void ContainerDoneShaoKao::OnStart() {
    doneShaoKaoRoots.resize(PlaceCount());
    for (size_t i = 0; i < doneShaoKaoRoots.size(); ++i)
        actionNodes.push_back(std::make_unique<actions::CCNode>());
    engine::Ref<ContainerDoneShaoKao> self(this);
    AddHandler(GameEvent::Check_Done_ShaoKao_Pos,
               [self](const gamecore::EventPayload&) { return self && self->Count() < self->PlaceCount(); });
    AddHandler(GameEvent::Add_One_Done_ShaoKao, [self](const gamecore::EventPayload& payload) {
        auto* skewer = std::any_cast<engine::Object*>(&payload);
        if (self && skewer && *skewer) self->Add(**skewer);
        return false;
    });
    AddHandler(GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        for (auto& place : self->doneShaoKaoRoots)
            for (auto& child : place->children()) self->world().Destroy(*child);
        return false;
    });
}

void ContainerDoneShaoKao::Add(engine::Object& skewer) {
    auto* done = skewer.Get<DoneShaoKao>();
    if (done) {
        done->SetCanTap(false);
        done->StopNormalAddAnim();
    }
    for (size_t i = 0; i < doneShaoKaoRoots.size(); ++i) {
        engine::Object& place = *doneShaoKaoRoots[i];
        if (!place.children().empty()) continue;
        skewer.SetParent(&place, true);
        glm::vec3 from = skewer.transform().localPosition();
        actions::CCNode& node = *actionNodes[i];
        node.CombineGameObject(&skewer);
        engine::Ref<engine::Object> moved(&skewer);
        node.RunAction(actions::CCSequence::Create(
            std::make_shared<actions::CCMoveTo>(glm::length(glm::vec2(from)) / 2000, actions::CCPoint(0, 0)),
            std::make_shared<actions::CCCallFunc>([moved] {
                if (!moved) return;
                moved->transform().SetLocalPosition({0, 0, 0});
                moved->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
                if (auto* food = moved->Get<DoneShaoKao>()) food->SetCanTap(true);
                if (auto* squash = moved->Get<kit::FoodAddAnim>()) squash->Play();
            })));
        return;
    }
}

void ContainerDoneShaoKao::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    for (auto& node : actionNodes) node->StopAllActions();
}

// ---- The ordered skewer ----

kit::OrderPlan NeedShaoKao::Describe() const {
    const Kind* kind = KindOf(config.shaoKao);
    return {.sendEvent = std::string(GameEvent::Request_Send_Shao_Kao),
            .price = kind ? *kind->price : kDouJinPrice,
            .counter = "Make_Many_ShaoKao"};
}

void NeedShaoKao::ShowOptions() {
    if (shaoKao) shaoKao->SetType(config.shaoKao);
}

// ---- Sources ----

bool SrcKao::CheckIsUnlock() const {
    switch (Kind()) {
        case ShaoKaoType::La_Jiao: return IsFlagOn("laJiaoIsOpen");
        case ShaoKaoType::Ji_Rou: return IsFlagOn("jiRouIsOpen");
        case ShaoKaoType::Xia: return IsFlagOn("xiaIsOpen");
        default: return true;
    }
}

void SrcKao::OnTap() { ExecHandlers(KindOf(int(Kind()))->sourceEvent); }

DEFINE_COMPONENT(MakeShaoKao);
DEFINE_COMPONENT(MakeShaoKaoItem);
DEFINE_COMPONENT(ShaoKaoTypesRoot);
DEFINE_COMPONENT(DoneShaoKao);
DEFINE_COMPONENT(ContainerDoneShaoKao);
DEFINE_COMPONENT(NeedShaoKao);
DEFINE_COMPONENT(SrcKao);
DEFINE_COMPONENT(SrcKaoDouJin);
DEFINE_COMPONENT(SrcKaoYuMi);
DEFINE_COMPONENT(SrcKaoLaJiao);
DEFINE_COMPONENT(SrcKaoJiRou);
DEFINE_COMPONENT(SrcKaoXia);

}  // namespace shaokao
