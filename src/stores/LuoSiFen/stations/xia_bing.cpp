/*
 * Fries shrimp cakes and P1 in the same pans and joins them on a plate. What a pan holds decides
 * its poses, its out event and its hook. A done cake goes straight to a plate that accepts it,
 * while done P1 goes to the tray and waits there for a tap, which empties the slot only if the P1
 * was taken. A lesson can have a pan finish at once, in which case the timed routine is passed
 * over but the same closing hook still fires.
 */
#include "stores/LuoSiFen/stations/xia_bing.h"

#include "stores/LuoSiFen/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/tap_item.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace luosifen {
namespace GameEvent = gamecore::GameEvent;
namespace {

bool InstantForGuide() {
    // The cast gives null both for no level and for a level that is no XiaBingLesson, and either
    // way the pan cooks normally.
    auto* lesson = dynamic_cast<const XiaBingLesson*>(gameplay::GameLogic::CurrentLevel());
    return lesson && lesson->xiaBingInstantForGuide;
}

}  // namespace

// ---- The station ----

kit::StationPlan MakeXiaBing::Describe() const {
    return {.dish = gamecore::FoodType::XiaBing,
            .slotsItem = kXiaBingGuo,
            .kindSourceEvents = {std::string(GameEvent::Tap_Src_Xia_Bing),
                                 std::string(GameEvent::Tap_Src_Xia_Bing_P1_Sheng)},
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kXiaBingPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Xia_Bing_Pan),
            .partSources = {{std::string(GameEvent::Tap_Src_Xia_Bing_P1), "p1"},
                            {std::string(GameEvent::Tap_Src_Xia_Bing_P2), "p2"}}};
}

void MakeXiaBing::OnStart() {
    StationWithPlates::OnStart();
    engine::Ref<MakeXiaBing> self(this);
    AddHandler(GameEvent::Request_Out_Xia_Bing, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        // The test does the adding itself: the plate it settles on is the first whose Add
        // succeeds, and it already holds the cake when it is returned. With no such plate the
        // handler answers false.
        auto* plate = kit::FirstPlateThat<DoneXiaBing>(
            self->doneItemsRoot, [](DoneXiaBing& plate) { return plate.Add("xiaBing"); });
        if (plate) kit::Hook("OnXiaBingChuGuoDone", *self, &plate->object());
        return plate != nullptr;
    });
}

// ---- One pan ----

kit::Recipe MakeXiaBingItem::Describe() const {
    return {.cookSeconds = kXiaBingSeconds, .burnSeconds = kBurnSeconds, .sounds = kit::kFrySounds};
}

kit::CookPoses MakeXiaBingItem::NamePoses() const {
    if (isCookXiaBing()) {
        std::string cake = "bing" + kit::GradeDigit(kXiaBing);
        return {.cooking = cake + "_cooking", .done = cake + "_done", .burnt = "bing_hu"};
    }
    // P1 has its own grade, apart from the cake's. Grade 2 gives "wan2_cooking" and "wan2_done",
    // but grades 2 and 3 share the burnt pose "wan23_hu".
    std::string p1 = "wan" + kit::GradeDigit(kXiaBingP1);
    return {.cooking = p1 + "_cooking",
            .done = p1 + "_done",
            .burnt = kit::Grade(kXiaBingP1) == 1 ? "wan1_hu2" : "wan23_hu"};
}

std::string_view MakeXiaBingItem::OutEvent() const {
    return isCookXiaBing() ? GameEvent::Request_Out_Xia_Bing : GameEvent::Request_Out_Xia_Bing_P1;
}

engine::Routine MakeXiaBingItem::Making() {
    if (!InstantForGuide()) {
        co_await PosedCooker::Making();
        OnFried();
        co_return;
    }
    // The lesson's pan is done in the same frame, with no flash.
    engine::log::Info("虾饼立刻熟（用于引导）");
    // This path does not go through the base routine, so it names the poses for what the pan holds
    // now; those kept from an earlier batch may belong to the other kind.
    poses = NamePoses();
    BeginMaking();
    kit::PlayOnce(recipe.sounds.done);
    kit::PlayPose(skeletonAnim, poses.done, {.loop = true});
    MakeDone();
    OnFried();
}

engine::Routine MakeXiaBingItem::DoMakeInstant() {
    co_await PosedCooker::DoMakeInstant();
    OnFried();
}

// The timed, lesson and instant paths all end here, after the pan is done, so a level hears of the
// frying whichever way it went.
void MakeXiaBingItem::OnFried() {
    kit::Hook(isCookXiaBing() ? "OnXiaBingJianDone" : "OnXiaBingP1JianDone", *this);
}

// ---- The plate ----

kit::PartsPlan DoneXiaBing::Plan() const {
    // Both toppings need the cake under them, but the cake alone can be served, unlike a noodle
    // bowl, which must have P1.
    return {.parts = {{.name = "xiaBing", .picture = xiaBing},
                      {.name = "p1", .picture = p1, .after = {"xiaBing"}},
                      {.name = "p2", .picture = p2, .after = {"xiaBing"}}},
            .servedWith = {"xiaBing"},
            .thrownWith = {"xiaBing"}};
}

std::string DoneXiaBing::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Xia_Bing); }

// ---- The tray of fried P1 ----

kit::TrayPlan SrcXiaBingP1::Describe() const {
    return {.fillEvent = std::string(GameEvent::Request_Out_Xia_Bing_P1),
            .takeEvent = std::string(GameEvent::Tap_Src_Xia_Bing_P1)};
}

void SrcXiaBingP1::OnCreate() {
    TrayStock::OnCreate();
    chuanAnimName = "chuan" + kit::GradeDigit(kXiaBingP1);
    // Only the slots beside the pans that stand hold P1.
    std::vector<size_t> open =
        kit::ShownSlots(kit::SlotOrder::MiddleFirst, kit::SlotCount(kXiaBingGuo), places.size());
    // This list is packed, so its indices are not those of `places`. With one pan open out of
    // three, the middle place is the only one shown and its item, `itemsList[1]`, becomes slot 0.
    // TapSlot, ThrowSlot and Clear all count in the packed list.
    std::vector<engine::Ref<engine::Object>> slots;
    for (size_t i = 0; i < places.size(); ++i) {
        bool shown = std::find(open.begin(), open.end(), i) != open.end();
        SetShown(places[i], shown);
        if (shown && i < itemsList.size()) slots.push_back(itemsList[i]);
    }
    openItemsList = std::move(slots);
}

void SrcXiaBingP1::OnStart() {
    TrayStock::OnStart();
    engine::Ref<SrcXiaBingP1> self(this);
    // Each callback keeps its index into the packed list, so that list must be complete before
    // this runs and must not be reordered afterwards.
    for (size_t i = 0; i < openItemsList.size(); ++i) {
        auto* tap = openItemsList[i] ? openItemsList[i]->Get<kit::TapItem>() : nullptr;
        if (!tap) continue;
        tap->tapCallBack = [self, i] {
            if (self) self->TapSlot(i);
        };
        tap->doubleTapCallBack = [self, i] {
            if (self) self->ThrowSlot(i);
        };
    }
}

void SrcXiaBingP1::OnFilled(engine::Object& slot) {
    kit::PlayClip(engine::Ref<engine::Object>(&slot), chuanAnimName, {.reset = true});
    kit::Hook("OnXiaBingP1ChuGuoDone", *this, GetFirstValidItem());
}

engine::Object* SrcXiaBingP1::GetFirstValidItem() const {
    for (const auto& slot : openItemsList)
        if (kit::Shown(slot)) return slot.get();
    return nullptr;
}

void SrcXiaBingP1::TapSlot(size_t slot) {
    // The slot is cleared only when a handler takes the P1. If no plate has a cake waiting for it,
    // the event is refused and the P1 stays on the tray.
    if (slot < openItemsList.size() && kit::Shown(openItemsList[slot]) &&
        ExecHandlers(GameEvent::Tap_Src_Xia_Bing_P1))
        Clear(slot);
}

void SrcXiaBingP1::ThrowSlot(size_t slot) {
    if (slot >= openItemsList.size() || !kit::Shown(openItemsList[slot])) return;
    if (yuWanDiuPrefab) {
        // A new copy is thrown away, because the slot's own object stays on the tray to show the
        // next P1. Without a template the slot is still emptied, only with nothing to see thrown.
        auto& thrown = world().Instantiate(*yuWanDiuPrefab, openItemsList[slot]->parent());
        thrown.transform().SetLocalPosition({0, 0, 0});
        ExecHandlers(GameEvent::Request_Abandon_Food, &thrown);
    }
    Clear(slot);
}

void SrcXiaBingP1::Clear(size_t slot) {
    // There is no range check here, so callers test the slot first. The count is announced after
    // the reset, so that it no longer includes this slot.
    kit::ResetClips(openItemsList[slot], false);
    OnCountChanged();
}

// ---- The ordered shrimp cake ----

std::string NeedXiaBing::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Xia_Bing); }

float NeedXiaBing::DishPrice() const { return kXiaBingPrice.Now(); }

std::vector<kit::MarkedOption> NeedXiaBing::Marks() const {
    // With all items at the first grade, a cake with both toppings comes to 3 + 2 + 2 = 7.
    return {{config.haveP1, &p1, kXiaBingP1Price.Now()}, {config.haveP2, &p2, kXiaBingP2Price.Now()}};
}

DEFINE_COMPONENT(MakeXiaBing);
DEFINE_COMPONENT(MakeXiaBingItem);
DEFINE_COMPONENT(DoneXiaBing);
DEFINE_COMPONENT(SrcXiaBingP1);
DEFINE_COMPONENT(NeedXiaBing);

}  // namespace luosifen
