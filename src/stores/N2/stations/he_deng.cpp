/*
 * Carries a river lantern from the source taps to a customer or the basket. Source taps reach the
 * station as bus events; it passes them to its first plate, which accepts or refuses them. The
 * plate keeps no step counter: the pictures that are showing are its state, so a lantern has to be
 * showing before a topping can land, and one topping closes the plate. Plates in the basket are
 * the same component, so the tap handlers ask where the plate is before choosing a path.
 */
#include "stores/N2/stations/he_deng.h"

#include "stores/N2/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/level_hook.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"

namespace n2 {
namespace GameEvent = gamecore::GameEvent;
namespace {

bool Showing(const engine::Ref<LanternImage>& lantern) { return lantern && lantern->object().activeSelf(); }

}  // namespace

// ---- The station ----

kit::StationPlan MakeHeDeng::Describe() const {
    return {.dish = gamecore::FoodType::HeDeng,
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .refillEvent = std::string(GameEvent::Request_Fill_He_Deng_Pan)};
}

// One plate stands at every grade.
void MakeHeDeng::OnCreate() {
    StationWithPlates::OnCreate();
    if (!isOpen()) return;
    for (const auto& holder : doneItemsRoot) {
        if (!holder) continue;
        holder->object().SetActive(true);
        // An instance that is there or still loading is left alone, so no second one is asked for.
        if (!holder->instance() && !holder->loading()) holder->CheckInstance();
    }
}

void MakeHeDeng::OnStart() {
    Station::OnStart();
    engine::Ref<MakeHeDeng> self(this);
    kit::AnswerWithPayload<int>(*this, GameEvent::Tap_Src_He_Deng, &MakeHeDeng::OnTapSrc);
    AddHandler(GameEvent::Tap_Src_He_Deng_P1,
               [self](const auto&) { return self && self->OnTapTopping(true); });
    AddHandler(GameEvent::Tap_Src_He_Deng_P2,
               [self](const auto&) { return self && self->OnTapTopping(false); });
}

DoneHeDeng* MakeHeDeng::Plate() const {
    std::vector<DoneHeDeng*> plates = Plates();
    return plates.empty() ? nullptr : plates.front();
}

bool MakeHeDeng::OnTapSrc(int type) {
    DoneHeDeng* plate = Plate();
    if (!plate || !plate->AddType(type)) return false;
    kit::Hook("OnHeDengFilled", *this, &plate->object());
    return true;
}

bool MakeHeDeng::OnTapTopping(bool isP1) {
    DoneHeDeng* plate = Plate();
    if (!plate) return false;
    // The hint does not replace the attempt: with no lantern showing, AddP1 and AddP2 both refuse
    // and the tap answers false.
    if (!plate->CheckIsHaveHeHua()) PlaySrcBeiHintAnim();
    if (!(isP1 ? plate->AddP1() : plate->AddP2())) return false;
    kit::Hook("OnHeDengDone", *this, &plate->object());
    return true;
}

void MakeHeDeng::PlaySrcBeiHintAnim() {
    for (const auto& source : {srcT1, srcT2, srcT3})
        if (source && source->activeInHierarchy())
            if (auto* pulse = source->Get<kit::ScaleHintAnim>()) pulse->Play(1);
}

// ---- The plate ----

bool DoneHeDeng::CheckIsHaveHeHua() const { return Showing(heDeng) || Showing(p1Deng); }

bool DoneHeDeng::IsWhole() const { return kit::Shown(p1) || kit::Shown(p2); }

bool DoneHeDeng::AddType(int type) {
    // An unknown type is refused before anything is drawn, so the plate stays empty.
    if (CheckIsHaveHeHua() || !heDeng || !heDeng->SpriteOf(type)) return false;
    heDeng->Show(type);
    Land(engine::Ref<engine::Object>(&heDeng->object()));
    return true;
}

// The first topping is drawn into the lantern: its picture takes the plain one's place.
bool DoneHeDeng::AddP1() {
    if (!Showing(heDeng) || IsWhole() || !p1Deng) return false;
    p1Deng->Show(heDeng->GetCurType());
    // Hidden rather than reset, because GetConfig goes on reading the lantern type from the plain
    // picture under the first topping.
    SetShown(heDeng, false);
    Land(p1);
    return true;
}

bool DoneHeDeng::AddP2() {
    if (!Showing(heDeng) || IsWhole()) return false;
    Land(p2);
    return true;
}

// The flag is false for the second topping and also for none: a bare type 2 and a type 2 with the
// second topping both give {2, false}. The IsWhole test in OnTap keeps the bare one from being
// offered.
HeDengConfig DoneHeDeng::GetConfig() const { return {heDeng ? heDeng->GetCurType() : 0, kit::Shown(p1)}; }

void DoneHeDeng::Reset() {
    HeldPlate::Reset();
    if (heDeng) heDeng->Reset();
    if (p1Deng) p1Deng->Reset();
    SetShown(p1, false);
    SetShown(p2, false);
}

bool DoneHeDeng::InBasket() const {
    auto* station = object().GetInParent<MakeHeDeng>(true);
    return station && station->container && station->container->Holds(*this);
}

// Served or parked, a plate that stood at the station leaves room for a fresh one.
void DoneHeDeng::OnTap() {
    if (!CanTap() || !IsWhole()) return;
    if (InBasket()) {
        TrySendFood();
        return;
    }
    FindRoot();
    // The basket is asked only when no customer took the lantern; if both refuse, nothing is
    // replaced and the lantern stays.
    if (TrySendFood() ||
        kit::SendToShelf(*this, GameEvent::Check_Done_He_Deng_Pos, GameEvent::Add_One_Done_He_Deng))
        Replace();
}

void DoneHeDeng::OnDoubleTap() {
    if (!CanTap() || !CheckIsHaveHeHua()) return;
    if (InBasket()) {
        ExecHandlers(GameEvent::Request_Abandon_Food, &object());
        // Taps are shut off once the bin has been asked, so the plate is not served as well.
        SetCanTap(false);
        return;
    }
    HeldPlate::OnDoubleTap();
}

std::string DoneHeDeng::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_He_Deng); }
// ---- The ordered river lantern ----

std::string NeedHeDeng::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_He_Deng); }

int NeedHeDeng::GetFoodPrice() const {
    // Types count from 1 and prices from 0, so type 2 reads kHeDengPrices[1]; a type outside 1 to
    // 3 costs 0. The topping does not change the price.
    if (config.type < 1 || config.type > 3) return 0;
    return int(kHeDengPrices[size_t(config.type - 1)].Now());
}

void NeedHeDeng::ShowOptions() {
    if (heDeng) heDeng->Reset();
    if (p1Deng) p1Deng->Reset();
    LanternImage* shown = config.isP1 ? p1Deng.get() : heDeng.get();
    if (shown) shown->Show(config.type);
    SetShown(p1, config.isP1);
    SetShown(p2, !config.isP1);
}

DEFINE_COMPONENT(MakeHeDeng);
DEFINE_COMPONENT(DoneHeDeng);
// ---- The basket ----

void ContainerDoneHeDeng::OnStart() {
    Shelf::OnStart();
    AnswerOn(GameEvent::Check_Done_He_Deng_Pos, GameEvent::Add_One_Done_He_Deng);
}

DEFINE_COMPONENT(NeedHeDeng);
DEFINE_COMPONENT(ContainerDoneHeDeng);

}  // namespace n2
