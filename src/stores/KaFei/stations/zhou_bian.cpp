/*
 * Runs the cup stand: a plate takes a cup, then one topping, and is then served, set in the
 * container or thrown away. The station lets its plan pass on the cup taps and sends topping taps
 * to the first waiting plate itself. The plate's plan fixes the order of parts, and OnAdded swaps
 * the plain cup for the combined picture that GetConfig reads. A tap on a finished cup tries a
 * customer first and the container second, and isInContainer tells whether a holder must be
 * refilled.
 */
#include "stores/KaFei/stations/zhou_bian.h"

#include "stores/KaFei/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/level_hook.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace kafei {

// ---- The station ----

kit::StationPlan MakeZhouBian::Describe() const {
    // Only the cups are listed as part sources. The toppings get their own handlers in OnStart,
    // since a topping tapped onto an empty plate must also pulse the cup hints.
    return {.dish = gamecore::FoodType::ZhouBian,
            .hideWhenClosed = true,
            .plates = &doneRoot,
            .platesItem = kZhouBianT1,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Zhou_Bian_Pan),
            .partSources = {{std::string(GameEvent::Tap_Src_Zhou_Bian_T1), "t1"},
                            {std::string(GameEvent::Tap_Src_Zhou_Bian_T2), "t2"}}};
}

void MakeZhouBian::OnCreate() {
    Station::OnCreate();
    SetShown(stationLock, !isOpen());
}

void MakeZhouBian::OnStart() {
    Station::OnStart();
    engine::Ref<MakeZhouBian> self(this);
    for (auto [event, part] :
         {std::pair{GameEvent::Tap_Src_Zhou_Bian_P1, "p1"}, {GameEvent::Tap_Src_Zhou_Bian_P2, "p2"}}) {
        AddHandler(event,
                   [self, part](const gamecore::EventPayload&) { return self && self->OnTapTopping(part); });
    }
}

bool MakeZhouBian::OnTapTopping(std::string_view part) {
    auto plates = kit::WaitingPlates<DoneZhouBian>(doneRoot);
    if (plates.empty()) return false;
    if (!plates.front()->HasFood()) {
        for (auto* hint : {&srcT1HintAnim, &srcT2HintAnim})
            if (*hint && (*hint)->object().activeInHierarchy()) (*hint)->Play(1);
    }
    return plates.front()->Add(part);
}

// ---- The plate ----

kit::PartsPlan DoneZhouBian::Plan() const {
    // The exclusions leave four finished cups: t1 or t2, each with p1 or p2. Either cup opens the
    // way for a topping.
    return {.parts = {{.name = "t1", .picture = t1, .excludes = {"t2"}},
                      {.name = "t2", .picture = t2, .excludes = {"t1"}},
                      {.name = "p1", .picture = p1, .after = {"t1", "t2"}, .excludes = {"p2"}},
                      {.name = "p2", .picture = p2, .after = {"t1", "t2"}, .excludes = {"p1"}}},
            .servedWith = {"p1", "p2"}};
}

// The plain cup gives way to the cup with its topping.
void DoneZhouBian::OnAdded(std::string_view part, int /*count*/) {
    if (part == "t1" || part == "t2") {
        if (auto* station = object().GetInParent<MakeZhouBian>(true))
            kit::Hook("OnZhouBianBeiFillDone", *station, &object());
        return;
    }
    // Read the cup before both pictures are hidden, or each cup would pass for T2. With t1 on the
    // plate and p1 added, cupT1 is true and p1t1 is shown.
    bool cupT1 = kit::Shown(t1);
    SetShown(t1, false);
    SetShown(t2, false);
    if (part == "p1") SetShown(cupT1 ? p1t1 : p1t2, true);
    if (part == "p2") SetShown(cupT1 ? p2t1 : p2t2, true);
}

void DoneZhouBian::OnTap() {
    if (!CanTap() || !CanServe()) return;
    // Found while the cup still stands in its holder.
    FindRoot();
    // A cup served out of the container skips Replace, because its holder already got a fresh
    // plate when the cup moved over.
    if (TrySendFood()) {
        if (!isInContainer) Replace();
        return;
    }
    if (isInContainer) return;
    // If the container does not take the cup, it stays on its holder and can be tapped again.
    if (!kit::SendToShelf(*this, GameEvent::Check_Done_Zhou_Bian_Pos, GameEvent::Add_One_Done_Zhou_Bian))
        return;
    isInContainer = true;
    Replace();
}

// A cup thrown away from the container leaves no holder to refill.
void DoneZhouBian::OnDoubleTap() {
    if (!isInContainer) return HeldPlate::OnDoubleTap();
    if (!CanTap() || !HasFood()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
}

void DoneZhouBian::Reset() {
    // The four combined pictures are not in the plan, so they are hidden here. One left showing
    // would make GetConfig misread the next cup.
    PartsPlate::Reset();
    for (auto* cup : {&p1t1, &p1t2, &p2t1, &p2t2}) SetShown(*cup, false);
}

// ---- The container ----

void ContainerDoneZhouBian::OnStart() {
    Shelf::OnStart();
    AnswerOn(GameEvent::Check_Done_Zhou_Bian_Pos, GameEvent::Add_One_Done_Zhou_Bian);
}

// ---- The ordered cup ----

int NeedZhouBian::GetFoodPrice() const {
    // The two prices are added as floats and cut to a whole number once, at the end.
    float price = (config.isT1 ? kMugT1Price : kMugT2Price).Now();
    price += (config.isP1 ? kMugTopping1Price : kMugTopping2Price).Now();
    return int(price);
}

void NeedZhouBian::ShowOptions() {
    SetShown(p1, config.isP1);
    SetShown(p2, !config.isP1);
    SetShown(p1t1, config.isP1 && config.isT1);
    SetShown(p1t2, config.isP1 && !config.isT1);
    SetShown(p2t1, !config.isP1 && config.isT1);
    SetShown(p2t2, !config.isP1 && !config.isT1);
}

DEFINE_COMPONENT(MakeZhouBian);
DEFINE_COMPONENT(DoneZhouBian);
DEFINE_COMPONENT(ContainerDoneZhouBian);
DEFINE_COMPONENT(NeedZhouBian);

}  // namespace kafei
