/*
 * Takes a skewer from its source over the grill to a customer or the rack. A source raises its
 * kind's event, the station lays that kind on a free place, and the place works through the steps
 * of Plan, with a tap to flip. At the done step OnStep readies a hidden DoneShaoKao, which the
 * next tap offers through TrySendOrAddContainer. The kind number, 1 to 5, ties it together: it
 * picks the row of kKinds, the look on the grill and the picture on the skewer.
 */
#include "stores/ShaoKao/stations/shao_kao.h"

#include "stores/ShaoKao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/poses.h"
#include "gameplay/running/game_logic.h"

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
// The row order is the kind number minus one. Describe lists the source events in this order, and
// the looks in Plan and the pictures in SetType follow it too, so a row moved here must move there
// as well.
const Kind kKinds[] = {
    {GameEvent::Tap_Src_Kao_Dou_Jin, kKaoDouJin, &kDouJinPrice},
    {GameEvent::Tap_Src_Kao_Yu_Mi, kKaoYuMi, &kYuMiPrice},
    {GameEvent::Tap_Src_Kao_La_Jiao, kKaoLaJiao, &kLaJiaoPrice},
    {GameEvent::Tap_Src_Kao_Ji_Rou, kKaoJiRou, &kJiRouPrice},
    {GameEvent::Tap_Src_Kao_Xia, kKaoXia, &kXiaPrice},
};

// Gives null for 0, which stands for no kind, and for numbers outside 1 to 5, so callers test the
// result or make sure of the kind first.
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
    // The sound loops, so its handle is kept for OnDestroy to stop it.
    ambience = kit::PlayLooped("audio|bbq_bg");
}

void MakeShaoKao::OnDestroy() {
    Station::OnDestroy();
    kit::StopSound(ambience);
}

// ---- One place on the grill ----

kit::StepPlan MakeShaoKaoItem::Plan() const {
    using kit::LookAct;
    const Kind* known = KindOf(kind);
    // Kind 0 passes without a message. It and unknown kinds still get a usable plan: the clamp
    // turns 0 into look 0 and 7 into look 4, and the grade falls back to kKaoDouJin's.
    if (kind != 0 && !known) engine::log::Error("未知烧烤类型：{}", kind);
    size_t look = size_t(std::clamp(kind, 1, 5) - 1);
    std::string set = "lv" + std::to_string(kit::Grade(known ? known->item : kKaoDouJin));
    float speed = kGrillSpeed.Now();
    auto pose = [&](std::string_view name, bool loop = false, float at = 1) {
        return kit::LookPlay{
            .look = look, .act = LookAct::Pose, .name = set + std::string(name), .loop = loop, .speed = at};
    };
    // State and OnStep compare step numbers, so the order of the steps must match their constants.
    // At grill grade 1 each side gets half of 6 seconds, so 3, with the 0.2 second puff and the
    // 0.4 second flip on top. A skewer left waiting for its flip burns as "_hu1", a finished one
    // as "_hu2".
    return {.recipe = {.cookSeconds = kGrillSeconds,
                       .burnSeconds = kBurnSeconds,
                       .sounds = kit::kFrySounds,
                       .doneHook = "OnShaoKaoKaoDone"},
            .looks = {douJinAnim, yuMiAnim, laJiaoAnim, jiRouAnim, xiaAnim},
            .steps = {{.name = "puff",
                       .seconds = 0.2f,
                       .instantSeconds = 0,
                       .looks = {pose("_cooking1", true, speed)},
                       .startsWorking = true},
                      {.name = "DoCooking1", .cookShare = 0.5f, .instantSeconds = 0, .smoke = true},
                      {.name = "OnWaitFlip",
                       .waitsForTap = true,
                       .ring = kit::BurnRing::Fresh,
                       .burnt = {pose("_hu1")},
                       .revived = {pose("_cooking1", true)},
                       .hook = "OnShaoKaoWaitFlip"},
                      {.name = "DoFlip", .seconds = 0.4f, .looks = {pose("_fanmian")}},
                      {.name = "DoCooking2",
                       .cookShare = 0.5f,
                       .instantSeconds = 0,
                       .looks = {pose("_cooking2", true, speed)}}},
            .done = {pose("_done", true)},
            .burnt = {pose("_hu2")}};
}

ShaoKaoMakeState MakeShaoKaoItem::State() const {
    switch (curState) {
        case kit::CommonMakeState::Reset: return ShaoKaoMakeState::Reset;
        case kit::CommonMakeState::Done: return ShaoKaoMakeState::Done;
        case kit::CommonMakeState::Hu: return ShaoKaoMakeState::Hu;
        default: break;
    }
    // The puff counts as Cooking_1, and the flip itself still reports Wait_Flip.
    int step = CurrentStep();
    if (step <= DoCooking1) return ShaoKaoMakeState::Cooking_1;
    return step == DoCooking2 ? ShaoKaoMakeState::Cooking_2 : ShaoKaoMakeState::Wait_Flip;
}

void MakeShaoKaoItem::OnStep(int step) {
    // The puff shows while the skewer goes on; a reset takes it too.
    SetShown(smokeStart, step == kPuff);
    if (step != DoneStep()) return;
    if (auto look = plan_.looks[size_t(std::clamp(kind, 1, 5) - 1)]) {
        if (auto* thump = look->Get<kit::JiQiScaleAnim>()) thump->Play(1);
    }
    // A skewer left over from a run that was reset is used again; a new one is made only when the
    // last was handed on.
    if (!curDoneItem && doneShaoKao) {
        engine::Object& made = world().Instantiate(*doneShaoKao, &object());
        made.transform().SetLocalPosition({0, 0, 0});
        curDoneItem = engine::Ref<DoneShaoKao>(made.Get<DoneShaoKao>());
    }
    if (curDoneItem) {
        if (curDoneItem->shaoKao) curDoneItem->shaoKao->SetType(kind);
        // It stays hidden because the grill's own "_done" pose shows the food until the tap.
        curDoneItem->object().SetActive(false);
    }
    if (GameLogic::Is(&GameLogic::isAutoSend)) StartRoutine(AutoSendProcess());
}

engine::Routine MakeShaoKaoItem::AutoSendProcess() {
    co_await engine::Wait(0.2);
    while (GameLogic::Is(&GameLogic::isAutoSend)) {
        // The state is checked afresh each round, since the skewer may burn or be taken in
        // between. A refused skewer stays Done and is offered again half a second later.
        if (GameLogic::Is(&GameLogic::isRushTimeStarted) && curState == kit::CommonMakeState::Done) OnTap();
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
    // Let go of the skewer before RestoreMake, which hides whatever curDoneItem still holds and
    // would make the skewer just handed on vanish.
    curDoneItem = {};
    RestoreMake();
}

void MakeShaoKaoItem::RestoreMake() {
    StepCooker::RestoreMake();
    SetShown(smokeStart, false);
    if (curDoneItem) curDoneItem->object().SetActive(false);
}

// ---- The skewer's kind ----

void ShaoKaoTypesRoot::SetType(int kind) {
    type = kind;
    kit::ShowKindIn(object(), kind, douJin, yuMi, laJiao, jiRou, xia);
}

// ---- A finished skewer ----

std::string DoneShaoKao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Shao_Kao); }

bool DoneShaoKao::Shown() const { return shaoKao && shaoKao->object().activeSelf(); }

// A waiting customer comes before the rack. Serving ends the tapping, while a racked skewer stays
// tappable so that a later tap can serve it.
bool DoneShaoKao::TrySendOrAddContainer() {
    if (!CanTap() || !Shown()) return false;
    if (TrySendFood()) {
        SetCanTap(false);
        return true;
    }
    // A skewer already on the rack stops at the first test, so it is not put there twice; with no
    // customer for it the tap returns false.
    if (isInContainer ||
        !kit::SendToShelf(*this, GameEvent::Check_Done_ShaoKao_Pos, GameEvent::Add_One_Done_ShaoKao))
        return false;
    isInContainer = true;
    return true;
}

void DoneShaoKao::OnDoubleTap() {
    // Serving clears CanTap, so a served skewer cannot be thrown away as well.
    if (!CanTap() || !Shown()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
}

void DoneShaoKao::Reset() {
    DoneBase::Reset();
    if (shaoKao) shaoKao->SetType(0);
}

// ---- The rack ----

size_t ContainerDoneShaoKao::Count() const {
    size_t count = 0;
    for (size_t i = 0; i < OpenSlots(); ++i)
        for (auto& child : doneShaoKaoRoots[i]->children()) count += !child->destroying();
    return count;
}

// The smaller of the two sizes is taken so that resize never adds empty places: a list of four
// stays four when the grade allows five. The trim comes before Shelf::OnStart, which then meets
// the shortened list.
void ContainerDoneShaoKao::OnStart() {
    // The grill's item counts its places, so the rack drops the ones its grade keeps closed.
    doneShaoKaoRoots.resize(std::min(doneShaoKaoRoots.size(), size_t(kRackCount.Now())));
    Shelf::OnStart();
    AnswerOn(GameEvent::Check_Done_ShaoKao_Pos, GameEvent::Add_One_Done_ShaoKao);
}

// ---- The ordered skewer ----

kit::OrderPlan NeedShaoKao::Describe() const {
    // An order without a known kind is priced as kDouJinPrice instead of reading through null.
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
    // Three kinds wait for their level flags; the others are open from the start.
    switch (Kind()) {
        case ShaoKaoType::La_Jiao: return kit::IsFlagOn("laJiaoIsOpen");
        case ShaoKaoType::Ji_Rou: return kit::IsFlagOn("jiRouIsOpen");
        case ShaoKaoType::Xia: return kit::IsFlagOn("xiaIsOpen");
        default: return true;
    }
}

// The row is read without a test, so Kind() must lie within 1 to 5.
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
