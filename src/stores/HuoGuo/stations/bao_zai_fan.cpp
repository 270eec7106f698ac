/*
 * Cooks claypot rice in a pot, moves it to a plate and prices the order for it. Rice taps start a
 * claypot, which then runs through the steps that Plan() lists, stopping at one of them for meat
 * and greens. A finished pot leaves through the Request_Out_BaoZaiFan event, which the station
 * answers by finding a plate for it. Soup and egg taps are routed to the plates, not to the pots.
 * While the rice slides across, the plate's arriving flag holds back serving and throwing away.
 */
#include "stores/HuoGuo/stations/bao_zai_fan.h"

#include "stores/HuoGuo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/store_level.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/shown.h"

namespace huoguo {
namespace GameEvent = gamecore::GameEvent;
using Step = MakeBaoZaiFanStep;

// ---- The station ----

kit::StationPlan MakeBaoZaiFan::Describe() const {
    return {.dish = gamecore::FoodType::BaoZaiFan,
            .slotsItem = kBaoZaiGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Bao_Zai_Mi),
            .ingredientSources = {{std::string(GameEvent::Tap_Src_Bao_Zai_Rou), "rou"},
                                  {std::string(GameEvent::Tap_Src_Bao_Zai_Cai), "cai"}},
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kBaoZaiPan,
            .refillEvent = std::string(GameEvent::Request_Fill_BaoZaiFan_Pan)};
}

// The base sets the station up before the covers are touched, and a station that is not open
// leaves its covers as they are.
void MakeBaoZaiFan::OnCreate() {
    StationWithPlates::OnCreate();
    if (!isOpen()) return;
    // A closed soup or egg source stands under its cover.
    SetShown(srcTangCover, !kit::IsFlagOn("tangIsOpen"));
    SetShown(srcJianDanCover, !kit::IsFlagOn("jianDanIsOpen"));
}

void MakeBaoZaiFan::OnStart() {
    Station::OnStart();
    engine::Ref<MakeBaoZaiFan> self(this);
    AddHandler(GameEvent::Request_Out_BaoZaiFan, [self](const gamecore::EventPayload& payload) {
        // The cast matches the stored type exactly, so the sender must pack a kit::Cooker* and not
        // a pointer to the claypot class. A payload of another type, or a cooker that is not a
        // claypot, gives null here and the handler answers false instead of throwing.
        auto* cooker = std::any_cast<kit::Cooker*>(&payload);
        auto* claypot = cooker ? dynamic_cast<MakeBaoZaiFanItem*>(*cooker) : nullptr;
        return self && claypot && self->OnRequestOut(*claypot);
    });
    // The plate's own method decides whether the topping goes on, and its bool result reports that
    // back to the routing.
    kit::RouteToPlates<DoneBaoZaiFan>(*this, doneItemsRoot, GameEvent::Tap_Src_Bao_Zai_Tang,
                                      &DoneBaoZaiFan::AddTang);
    kit::RouteToPlates<DoneBaoZaiFan>(*this, doneItemsRoot, GameEvent::Tap_Src_Bao_Zai_Dan,
                                      &DoneBaoZaiFan::AddJianDan);
}

// One tap fills at most one pot. TryAddMi refuses a pot that is not in its Reset state, so the
// loop moves on to the next one, and a tap with no pot ready does nothing.
void MakeBaoZaiFan::OnSourceTap() {
    for (MakeBaoZaiFanItem* claypot : CookersOf<MakeBaoZaiFanItem>())
        if (claypot->TryAddMi()) return;
}

// The lambda holds the cooker by reference, so it is meant for use during this call. AddBaoZaiFan
// answers false for a plate that already has rice.
bool MakeBaoZaiFan::OnRequestOut(MakeBaoZaiFanItem& cooker) {
    return kit::EmptyOntoPlate<DoneBaoZaiFan>(
        *this, doneItemsRoot, [&cooker](DoneBaoZaiFan& plate) { return plate.AddBaoZaiFan(cooker); },
        "OnBaoZaiFanChuGuo");
}

// ---- One claypot ----

namespace {

// The claypot's looks, in the plan's order.
enum Look : size_t { Lid, Soy, RiceRaw, RiceCooked, RiceDone, VegRaw, VegCooked, MeatRaw, MeatCooked };

kit::LookPlay Show(Look look) { return {.look = look, .act = kit::LookAct::Show}; }
kit::LookPlay Hide(Look look) { return {.look = look, .act = kit::LookAct::Hide}; }
// The clip follows the pot's speed unless bySpeed is turned off, as the plan does for the lid's
// "cooking" and "jiekai" clips.
kit::LookPlay Clip(Look look, std::string name, bool loop = false, bool bySpeed = true) {
    return {.look = look, .name = std::move(name), .loop = loop, .bySpeed = bySpeed};
}

// The step waiting for the toppings, after the rice is covered and boiled,
// and before the soy sauce, the lid again and the steaming.
constexpr int kToppings = 2;

}  // namespace

// The looks list must keep the order of the Look enum, because steps name a look by its index: Lid
// is 0 and gaiZiAnim stands first. The toppings step must likewise stay at index kToppings, with
// cover at 0 and boil at 1. A step put in before it means raising that constant, or curStep,
// OnStep and OnRevived will act on the wrong step.
kit::StepPlan MakeBaoZaiFanItem::Plan() const {
    // Both toppings share sound and timing. Meat alone passes a hook name, so the greens keep the
    // empty default.
    auto topping = [](std::string name, Look raw, std::string hook = {}) {
        return kit::StepIngredient{.name = std::move(name),
                                   .looks = {Show(raw)},
                                   .sound = "audio|add_pei_liao",
                                   .seconds = 0.5f,
                                   .hook = std::move(hook),
                                   .hookWithStation = true};
    };
    // Before the toppings the listed times add up to 0.34 + 3 = 3.34 seconds, and after them to
    // 0.4 + 0.34 + 2.6 = 3.34. Instant cooking replaces the 3 and the 2.6 with 0, which leaves the
    // short lid and soy steps. There are two burnt lists because the pot can burn in two places:
    // while waiting it shows raw toppings, once finished it shows cooked ones.
    return {
        .recipe = {.burnSeconds = kRiceBurnSeconds,
                   .sounds = kit::kRoastSounds,
                   .doneHook = "OnBaoZaiFanDone"},
        .looks = {gaiZiAnim, jiangYouAnim, fanSheng, fanShu1, fanShu2, caiSheng, caiShu, rouSheng, rouShu},
        .steps = {{.name = "cover", .seconds = 0.34f, .looks = {Show(RiceRaw), Clip(Lid, "gaishang")}},
                  {.name = "boil",
                   .seconds = 3,
                   .instantSeconds = 0,
                   .looks = {Clip(Lid, "cooking", true, false)},
                   .startsWorking = true},
                  {.name = "toppings",
                   .needs = {topping("rou", MeatRaw, "OnBaoZaiRouAddDone"), topping("cai", VegRaw)},
                   .ring = kit::BurnRing::Fresh,
                   .looks = {Clip(Lid, "jiekai", false, false), Hide(RiceRaw), Show(RiceCooked)},
                   .burnt = {Hide(RiceCooked), Hide(MeatRaw), Hide(VegRaw)},
                   .revived = {Show(RiceCooked)},
                   .smoke = true,
                   .hook = "OnZhuFanDone",
                   .hookWithStation = true},
                  {.name = "soy", .seconds = 0.4f, .looks = {Clip(Soy, "animation")}},
                  {.name = "cover again", .seconds = 0.34f, .looks = {Clip(Lid, "gaishang")}, .smoke = false},
                  {.name = "steam",
                   .seconds = 2.6f,
                   .instantSeconds = 0,
                   .looks = {Clip(Lid, "cooking", true, false)}}},
        .done = {Clip(Lid, "jiekai", false, false), Hide(RiceCooked), Show(RiceDone), Hide(VegRaw),
                 Hide(MeatRaw), Show(VegCooked), Show(MeatCooked)},
        .burnt = {Hide(RiceDone), Hide(VegCooked), Hide(MeatCooked)},
        .speed = kClaypotSpeed,
        .outEvent = std::string(GameEvent::Request_Out_BaoZaiFan)};
}

MakeBaoZaiFanStep MakeBaoZaiFanItem::curStep() const {
    using Step = MakeBaoZaiFanStep;
    // Burning is tested first because it is a state of the cooker and not a step of the plan, so
    // the step number alone would not reveal it.
    if (curState == kit::CommonMakeState::Hu) return Step::Hu;
    int step = CurrentStep();
    if (step == kEmpty) return Step::Wait_Mi;
    if (step == DoneStep()) return Step::Done;
    // Steps 0 and 1 count as boiling the rice, 2 as waiting for toppings, and 3, 4 and 5 (soy,
    // lid, steam) as one steaming stage.
    return step < kToppings ? Step::Zhu_Fan_1 : step == kToppings ? Step::Wait_Pei_Liao : Step::Zheng_Cai;
}

// The pot bounces when rice goes in, when it opens for toppings and when it is finished. The steps
// between pass without a bounce.
void MakeBaoZaiFanItem::OnStep(int step) {
    if (step == 0 || step == kToppings || step == DoneStep())
        if (rootScaleAnim) rootScaleAnim->Play(1);
}

// Runs for meat and greens alike. With one of them in, the burn ring keeps running, and the second
// one stops it.
void MakeBaoZaiFanItem::OnTaken(std::string_view) {
    if (rootScaleAnim) rootScaleAnim->Play(1);
    // Both toppings in: the rice can no longer burn while it waits to steam.
    if (isAddedRou() && isAddedCai() && daoJiShi) daoJiShi->Stop();
}

// Back to waiting for its toppings, the rice shows those already in, so the
// pot never refuses a topping it seems to lack.
void MakeBaoZaiFanItem::OnRevived() {
    // The plan's burnt list hides both raw toppings and its revived list brings back just the
    // cooked rice, so the rest is done here. With meat in and greens missing, rouSheng is shown
    // and caiSheng stays hidden.
    if (CurrentStep() != kToppings) return;
    SetShown(rouSheng, isAddedRou());
    SetShown(caiSheng, isAddedCai());
}

// ---- One plate ----

std::string DoneBaoZaiFan::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_BaoZaiFan);
}

// HasFood reads whether baoZaiFan is shown, so showing it at once claims the plate, and a second
// pot is refused even while the first rice is still sliding.
bool DoneBaoZaiFan::AddBaoZaiFan(const MakeBaoZaiFanItem& cooker) {
    if (HasFood() || !baoZaiFan) return false;
    SetShown(baoZaiFan, true);
    SetShown(smokeDone, true);
    // The rice starts where it stood in its pot and slides into the bowl.
    if (cooker.wanRoot && wanRoot) {
        // Turns the pot's world position into a point in the plate's own bowl space. With
        // unscaled, unrotated roots, a pot 120 units to the left gives x = -120, and the move
        // below then runs from there to 0.
        glm::vec3 from = wanRoot->transform().InverseTransformPoint(cooker.wanRoot->transform().position());
        baoZaiFan->transform().SetLocalPosition({from.x, from.y, 0});
    }
    // Set before the move starts, so IsWhole is false from the first moment of the slide.
    arriving = true;
    if (!moveNode) moveNode = std::make_unique<actions::CCNode>();
    moveNode->StopAllActions();
    moveNode->CombineGameObject(baoZaiFan.get());
    engine::Ref<DoneBaoZaiFan> self(this);
    // The sequence order matters: the cover appears and the plate becomes whole after the 0.1
    // second slide has ended, not along with it.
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

// A double tap during the slide is dropped, not kept for later.
void DoneBaoZaiFan::OnDoubleTap() {
    if (!arriving) HeldPlate::OnDoubleTap();
}

// The move is stopped before the parts are hidden, and arriving is cleared by hand because a
// stopped sequence may not reach the callback that clears it.
void DoneBaoZaiFan::Reset() {
    HeldPlate::Reset();
    if (moveNode) moveNode->StopAllActions();
    arriving = false;
    for (auto* part : {&baoZaiFan, &tang, &jianDan, &smokeDone, &cover}) SetShown(*part, false);
}

// The move node was given a plain pointer to the rice, so its actions must not outlive the plate.
void DoneBaoZaiFan::OnDestroy() {
    HeldPlate::OnDestroy();
    if (moveNode) moveNode->StopAllActions();
}

// ---- The ordered rice ----

kit::OrderPlan NeedBaoZaiFan::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_BaoZaiFan),
            .price = kRiceMeatPrice,
            .counter = "Make_Many_BaoZaiFan"};
}

// The order plan carries the meat price alone, so the greens are added here. If the base gives 20
// and the greens cost 5, the dish comes to 25 before soup or egg.
float NeedBaoZaiFan::DishPrice() const { return Super::DishPrice() + kRiceVegPrice.Now(); }

std::vector<kit::MarkedOption> NeedBaoZaiFan::Marks() const {
    // Ties an order flag to the picture that marks it and to the price it adds. The prices are
    // read at the time of the call.
    return {{config.haveTang, &tang, kSoupPrice.Now()}, {config.haveJianDan, &jianDan, kEggPrice.Now()}};
}

DEFINE_COMPONENT(MakeBaoZaiFan);
DEFINE_COMPONENT(MakeBaoZaiFanItem);
DEFINE_COMPONENT(DoneBaoZaiFan);
DEFINE_COMPONENT(NeedBaoZaiFan);
// Sources declared with KIT_TAP_SOURCE in the header need a matching definition here too.
DEFINE_COMPONENT(SrcBaoZaiMi);
DEFINE_COMPONENT(SrcBaoZaiRou);
DEFINE_COMPONENT(SrcBaoZaiCai);
DEFINE_COMPONENT(SrcBaoZaiTang);
DEFINE_COMPONENT(SrcBaoZaiDan);

}  // namespace huoguo
