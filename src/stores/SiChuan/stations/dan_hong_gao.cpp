/*
 * Takes a wheel cake from batter to customer. A pan runs the steps of its Plan and stops at
 * wait_type until the station offers it a filling. Taking one prepares a hidden cake under the
 * pan, and a tap on the filled pan shows that cake and sends it to the basket through a pair of
 * shelf events. From the basket a tap serves it. The filling number, 1 to 5, goes along the whole
 * way and decides the source event, the picture and the price.
 */
#include "stores/SiChuan/stations/dan_hong_gao.h"

#include "stores/SiChuan/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <array>

namespace sichuan {
namespace {

// Each filling's source event and its price, filling 1 first.
struct Filling {
    std::string_view sourceEvent;
    const kit::GradeValues* price;
};
const std::array<Filling, 5> kFillings = {{
    {GameEvent::Tap_Src_Dan_Hong_Gao_T1, &kFilling1Price},
    {GameEvent::Tap_Src_Dan_Hong_Gao_T2, &kFilling2Price},
    {GameEvent::Tap_Src_Dan_Hong_Gao_T3, &kFilling3Price},
    {GameEvent::Tap_Src_Dan_Hong_Gao_T4, &kFilling4Price},
    {GameEvent::Tap_Src_Dan_Hong_Gao_T5, &kFilling5Price},
}};

// Fillings count from 1 and the array from 0, so filling 3 is entry 2. Numbers such as 0 or 6 give
// null, which callers use as the test for a valid filling.
const Filling* FillingOf(int type) { return type >= 1 && type <= 5 ? &kFillings[size_t(type - 1)] : nullptr; }

}  // namespace

// ---- The station ----

kit::StationPlan MakeDanHongGao::Describe() const {
    return {.dish = gamecore::FoodType::DanHongGao,
            .slotsItem = kDanHongGaoGuo,
            .order = kit::SlotOrder::FromFirst,
            .sourceEvent = std::string(GameEvent::Tap_Src_Dan_Hong_Gao)};
}

void MakeDanHongGao::OnStart() {
    Station::OnStart();
    // The handlers hold a Ref and test it before use, so an event that arrives after the station
    // is gone does nothing.
    engine::Ref<MakeDanHongGao> self(this);
    for (int type = 1; type <= 5; ++type) {
        AddHandler(kFillings[size_t(type - 1)].sourceEvent, [self, type](const gamecore::EventPayload&) {
            if (self) self->GiveFilling(type);
            return true;
        });
    }
}

// Offers the filling to the pans in turn and stops at the first that takes it, so one tap fills at
// most one pan. False means that no pan was waiting for a filling.
bool MakeDanHongGao::GiveFilling(int type) {
    for (MakeDanHongGaoItem* pan : CookersOf<MakeDanHongGaoItem>())
        if (pan->TrySetType(type)) return true;
    return false;
}

// ---- One pan ----

kit::StepPlan MakeDanHongGaoItem::Plan() const {
    using kit::LookAct;
    // These are positions in the looks list below: batter, filling picture, ring. Reordering that
    // list without changing them would play clips on the wrong object.
    constexpr size_t kBatter = 0, kFillingLook = 1, kRing = 2;
    // The loop flag also sets bySpeed, so looping poses follow the cooking speed and single ones
    // such as "hu" do not.
    auto pose = [](std::string name, bool loop = false) {
        return kit::LookPlay{
            .look = kBatter, .act = LookAct::Pose, .name = std::move(name), .loop = loop, .bySpeed = loop};
    };
    // The filled step shows the picture, hides it if the cake burns there, and shows it again when
    // the burnt cake is revived.
    kit::LookPlay showFilling{.look = kFillingLook, .act = LookAct::Show};
    kit::LookPlay hideFilling{.look = kFillingLook, .act = LookAct::Hide};
    // The shares of pour and cooking add up to 1, so a 10 s cook would pour for 0.6 s and bake for
    // 9.4 s. State and OnStep compare step numbers with kWaitType and kFilled, so a step added or
    // moved here must be matched there.
    return {.recipe = {.cookSeconds = kWheelCakeSeconds,
                       .burnSeconds = kWheelCakeBurnSeconds,
                       .sounds = {.begin = "audio|bbq_begin",
                                  .working = "audio|bbq_working",
                                  .burnt = "audio|bbq_burnt"}},
            .looks = {skeletonAnim,
                      engine::Ref<engine::Object>(tempTypesRoot ? &tempTypesRoot->object() : nullptr),
                      circleAnim},
            .steps = {{.name = "pour",
                       .cookShare = 0.06f,
                       .instantSeconds = 0,
                       .looks = {pose("cooking1"), {.look = kRing, .name = "put"}},
                       .startsWorking = true,
                       .smoke = true},
                      {.name = "cooking",
                       .cookShare = 0.94f,
                       .instantSeconds = 0.2f,
                       .looks = {pose("cooking2", true)}},
                      {.name = "wait_type",
                       .needs = {{.name = "filling"}},
                       .ring = kit::BurnRing::Fresh,
                       .looks = {pose("done2", true)},
                       .burnt = {pose("hu")},
                       .sound = "audio|bbq_done",
                       .stopsWorking = true,
                       .smoke = false,
                       .hook = "OnDanHongGaoKaoDone",
                       .hookWithStation = true},
                      // Filling leaves the ring running: the cake burns 12 s after its batter baked.
                      {.name = "filled",
                       .waitsForTap = true,
                       .ring = kit::BurnRing::Carried,
                       .looks = {showFilling},
                       .burnt = {pose("hu"), hideFilling},
                       .revived = {pose("done2", true), showFilling},
                       .hook = "OnDanHongGaoDone"}},
            .rest = {{.look = kRing, .name = "reset"}},
            .speed = kWheelCakeSpeed};
}

// Reset and burnt are read from curState first, because the step number alone does not tell them
// apart from a cake in progress. Both pour and cooking count as Cooking.
DanHongGaoMakeState MakeDanHongGaoItem::State() const {
    switch (curState) {
        case kit::CommonMakeState::Reset: return DanHongGaoMakeState::Reset;
        case kit::CommonMakeState::Hu: return DanHongGaoMakeState::Hu;
        default: break;
    }
    int step = CurrentStep();
    if (step == kWaitType) return DanHongGaoMakeState::Wait_Type;
    return step == kFilled ? DanHongGaoMakeState::Done : DanHongGaoMakeState::Cooking;
}

bool MakeDanHongGaoItem::TrySetType(int type) {
    // Checked before curType changes, so a refused filling leaves the pan's present one as it was.
    if (!FillingOf(type) || !WaitsFor("filling")) return false;
    // Set ahead of TryAdd because OnTaken reads curType to pick the picture and the cake's
    // filling.
    curType = type;
    return TryAdd("filling");
}

void MakeDanHongGaoItem::OnTaken(std::string_view) {
    if (tempTypesRoot) tempTypesRoot->SetType(curType);
    // A cake left over from a batch that never reached the basket is used again, so a pan holds at
    // most one. It stays hidden until the pan is tapped.
    if (!curDoneItem && doneItemTemplate) {
        engine::Object& made = world().Instantiate(*doneItemTemplate, &object());
        made.transform().SetLocalPosition({0, 0, 0});
        curDoneItem = engine::Ref<DoneDanHongGao>(made.Get<DoneDanHongGao>());
    }
    if (curDoneItem) {
        curDoneItem->SetType(curType);
        curDoneItem->object().SetActive(false);
    }
}

void MakeDanHongGaoItem::OnStep(int step) {
    if (step != kWaitType && step != kFilled) return;
    if (auto* thump = object().Get<kit::JiQiScaleAnim>()) thump->Play(1);
}

// A filled pan hands its cake to the basket; a full basket leaves it burning down here.
void MakeDanHongGaoItem::OnTap() {
    if (State() != DanHongGaoMakeState::Done) {
        StepCooker::OnTap();
        return;
    }
    if (!curDoneItem) return;
    DoneDanHongGao& cake = *curDoneItem;
    // The cake must be active before it is offered, since TryAddContainer refuses one that is not
    // shown. If the basket does not take it, it is hidden again and the pan keeps it for another
    // tap.
    cake.object().SetActive(true);
    if (!cake.TryAddContainer()) {
        cake.object().SetActive(false);
        return;
    }
    // Let go before RestoreMake, which hides whatever curDoneItem points at and would otherwise
    // hide the cake just moved to the basket.
    curDoneItem = {};
    RestoreMake();
}

void MakeDanHongGaoItem::RestoreMake() {
    StepCooker::RestoreMake();
    curType = 0;
    if (tempTypesRoot) tempTypesRoot->SetType(0);
    if (curDoneItem) curDoneItem->object().SetActive(false);
}

// ---- The filling picture ----

void DanHongGaoTypesRoot::SetType(int filling) {
    // An invalid number is stored as 0, the same value RestoreMake passes to clear the picture.
    type = FillingOf(filling) ? filling : 0;
    kit::ShowKindIn(object(), type, t1, t2, t3, t4, t5);
}

// ---- A finished cake ----

void DoneDanHongGao::SetType(int filling) {
    if (danHongGaoType) danHongGaoType->SetType(filling);
}

bool DoneDanHongGao::TryAddContainer() {
    if (!CanTap() || !Shown()) return false;
    if (!kit::SendToShelf(*this, GameEvent::Check_Done_Dan_Hong_Gao_Pos,
                          GameEvent::Add_One_Done_Dan_Hong_Gao))
        return false;
    // Set once the shelf has accepted the cake, because OnTap uses it to choose between moving to
    // the basket and serving.
    isInContainer = true;
    return true;
}

void DoneDanHongGao::OnTap() {
    if (!isInContainer) {
        TryAddContainer();
        return;
    }
    // Tapping is turned off after a successful send, so a cake no customer took can be tapped
    // again.
    if (CanTap() && TrySendFood()) SetCanTap(false);
}

void DoneDanHongGao::OnDoubleTap() {
    if (!CanTap() || !Shown()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
}

// ---- The basket ----

void ContainerDoneDanHongGao::OnStart() {
    Shelf::OnStart();
    // These are the two events TryAddContainer sends, in the same order: first the check for a
    // place, then the adding. Both sides must name the same pair.
    AnswerOn(GameEvent::Check_Done_Dan_Hong_Gao_Pos, GameEvent::Add_One_Done_Dan_Hong_Gao);
}

void ContainerDoneDanHongGao::foodMoveFinished(kit::DoneBase& dish) {
    Shelf::foodMoveFinished(dish);
    kit::Hook("OnDanHongGaoOutDone", dish);
}

// ---- The ordered cake ----

kit::OrderPlan NeedDanHongGao::Describe() const {
    // An order whose type is outside 1 to 5 finds no entry and is priced as filling 1.
    const Filling* filling = FillingOf(config.type);
    return {.sendEvent = std::string(GameEvent::Request_Send_Dan_Hong_Gao),
            .price = filling ? *filling->price : kFilling1Price,
            .counter = "Make_Many_DanHongGao"};
}

void NeedDanHongGao::ShowOptions() {
    if (danHongGao) danHongGao->SetType(config.type);
}

// ---- Sources ----

bool SrcDanHongGaoFilling::CheckIsUnlock() const {
    // Fillings 1 and 2 have no flag and fall to the default, so they are open from the start.
    switch (Filling()) {
        case 3: return kit::IsFlagOn("danHongGaoT3IsOpen");
        case 4: return kit::IsFlagOn("danHongGaoT4IsOpen");
        case 5: return kit::IsFlagOn("danHongGaoT5IsOpen");
        default: return true;
    }
}

void SrcDanHongGaoFilling::OnTap() { ExecHandlers(FillingOf(Filling())->sourceEvent, Filling()); }

DEFINE_COMPONENT(MakeDanHongGao);
DEFINE_COMPONENT(MakeDanHongGaoItem);
DEFINE_COMPONENT(DanHongGaoTypesRoot);
DEFINE_COMPONENT(DoneDanHongGao);
DEFINE_COMPONENT(ContainerDoneDanHongGao);
DEFINE_COMPONENT(NeedDanHongGao);
DEFINE_COMPONENT(SrcDanHongGao);
DEFINE_COMPONENT(SrcDanHongGaoFilling);
DEFINE_COMPONENT(SrcDanHongGaoT1);
DEFINE_COMPONENT(SrcDanHongGaoT2);
DEFINE_COMPONENT(SrcDanHongGaoT3);
DEFINE_COMPONENT(SrcDanHongGaoT4);
DEFINE_COMPONENT(SrcDanHongGaoT5);

}  // namespace sichuan
