/*
 * Joins the soup pots, the chopping board and the bowls through bus events: a pot or the board
 * sends its request, and the station answers by putting a named part, "tang" or "rou", into the
 * bowls. Each bowl keeps its own parts and decides what it still takes. The second of the two main
 * parts makes it whole, and that opens it to the toppings and fires the lesson hook.
 */
#include "stores/ShanDong/stations/yang_tang.h"

#include "stores/ShanDong/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/src_base.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

#include <fmt/format.h>

namespace shandong {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeYangTang::Describe() const {
    // Pots and bowls grow with different items: the pots with kYangTangGuo, the bowls with
    // kYangTangPan, which also sets the board's speed and cutting time.
    return {.dish = gamecore::FoodType::YangTang,
            .slotsItem = kYangTangGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Yang_Tang),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kYangTangPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Yang_Tang_Pan),
            .partSources = {{std::string(GameEvent::Tap_Src_Yang_Tang_P1), "p1"},
                            {std::string(GameEvent::Tap_Src_Yang_Tang_P2), "p2"}}};
}

void MakeYangTang::OnStart() {
    Station::OnStart();
    engine::Ref<MakeYangTang> self(this);
    // One cut feeds every bowl that waits for meat; a cut no bowl takes is lost.
    AddHandler(GameEvent::Request_Out_Yang_Tang_Rou, [self](const gamecore::EventPayload&) {
        if (self) kit::PutPart(self->doneItemsRoot, "rou", kit::PlateChoice::Every);
        return true;
    });
    // A bowl holding meat is the fullest that takes soup, so it gets it first.
    AddHandler(GameEvent::Request_Out_Yang_Tang, [self](const gamecore::EventPayload&) {
        // False when no bowl took the soup, unlike the meat's handler above, which answers true
        // either way.
        return self && kit::PutPart(self->doneItemsRoot, "tang", kit::PlateChoice::Fullest) > 0;
    });
}

void MakeYangTang::OnNpcAllFoodReceived() {
    // The board is not part of the station's plan, so it is reset here by hand.
    if (caiBan) caiBan->ResetState();
    Station::OnNpcAllFoodReceived();
}

// ---- One soup pot ----

kit::Recipe MakeYangTangItem::Describe() const {
    return {.cookSeconds = kSoupPotSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kPotSounds,
            .doneHook = "OnYangTangZhuDone",
            .instantSeconds = kInstantSeconds,
            .outEvent = std::string(GameEvent::Request_Out_Yang_Tang)};
}

kit::CookPoses MakeYangTangItem::NamePoses() const {
    // The pose names carry no grade; a better pot shows in the cooking speed, 1, 1.414 or 2,
    // beside its shorter time of 7, 5 or 3 s.
    return {.cooking = "cooking", .done = "done", .cookingSpeed = kSoupPotSpeed.Now(), .burnt = "hu"};
}

// ---- The chopping board ----

kit::CutPlan YangTangCaiBan::Plan() const {
    // Board grade 2 with meat grade 3 plays "lv2_cooking_3". The plan reads every grade anew, so a
    // cut planned after an upgrade uses the new values.
    return {.clip = fmt::format("lv{}_cooking_{}", kit::Grade(kYangTangPan), kit::Grade(kYangTangRou)),
            .clipSpeed = kChopSpeed.Now(),
            .seconds = kChopSeconds.Now(),
            .instantSeconds = kInstantSeconds,
            .chopInterval = kChopSoundSeconds.Now()};
}

void YangTangCaiBan::ShowStandby() {
    kit::PlayClip(skeletonAnim,
                  fmt::format("lv{}_standby_{}", kit::Grade(kYangTangPan), kit::Grade(kYangTangRou)));
}

void YangTangCaiBan::OnCut() { ExecHandlers(GameEvent::Request_Out_Yang_Tang_Rou); }

// ---- A bowl ----

kit::PartsPlan DoneYangTang::Plan() const {
    // Meat and soup name no part they must come after, so either may land first. The toppings need
    // both, and Allows holds them back.
    return {.parts = {{.name = "rou", .picture = rou},
                      {.name = "tang", .picture = tang},
                      {.name = "p1", .picture = p1},
                      {.name = "p2", .picture = p2}},
            .thrownWith = {"tang"}};
}

// The toppings go only onto the finished soup.
bool DoneYangTang::Allows(std::string_view part) const {
    if (part == "p1" || part == "p2") return IsWhole();
    return true;
}

void DoneYangTang::OnAdded(std::string_view part, int /*count*/) {
    if (part != "rou" && part != "tang") return;
    SetShown(smokeDone, true);
    // The first of the two parts gets no further than the smoke. The second finds the bowl whole,
    // shows the joint picture and fires the hook, aimed at the tap item if there is one and at the
    // bowl otherwise.
    if (!IsWhole()) return;
    SetShown(tangAndRou, true);
    kit::HookFromPart<MakeYangTang>("OnYangTangRouAndTangDone", *this,
                                    tapItem ? &tapItem->object() : &object());
}

void DoneYangTang::Reset() {
    PartsPlate::Reset();
    // These two pictures belong to no part in Plan, so they are switched off here.
    SetShown(tangAndRou, false);
    SetShown(smokeDone, false);
}

std::string DoneYangTang::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Yang_Tang);
}

// ---- The ordered soup ----

std::string NeedYangTang::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Yang_Tang);
}

float NeedYangTang::DishPrice() const { return kSoupPrice.Now(); }

std::vector<kit::MarkedOption> NeedYangTang::Marks() const {
    // Each mark ties whether a topping was ordered to its picture and its price. With meat at
    // grade 2, p1 at grade 1 and p2 at grade 3, the marks carry 1 and 5 beside a dish price of 8,
    // which makes 14 for a soup with both.
    return {{config.haveP1, &p1, kSoupP1Price.Now()}, {config.haveP2, &p2, kSoupP2Price.Now()}};
}

// ---- Sources ----

DEFINE_COMPONENT(MakeYangTang);
DEFINE_COMPONENT(MakeYangTangItem);
DEFINE_COMPONENT(YangTangCaiBan);
DEFINE_COMPONENT(DoneYangTang);
DEFINE_COMPONENT(NeedYangTang);
DEFINE_COMPONENT(SrcYangTang);
DEFINE_COMPONENT(SrcYangTangP1);
DEFINE_COMPONENT(SrcYangTangP2);

}  // namespace shandong
