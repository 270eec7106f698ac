/*
 * Boils wontons in pots and moves them by events into bowls, where they wait for a matching order.
 * A done pot asks through its out event, and the station answers by emptying it into a bowl; the
 * topping taps then work on that same row of bowls. Finished bowl and order describe their
 * toppings with the same options record, so the two can be compared. Prices and times come from
 * the grade tables in items.h.
 */
#include "stores/ChaoCai/stations/chao_shou.h"

#include "stores/ChaoCai/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/place_boards.h"
#include "gameplay/kit/plate_routes.h"

namespace chaocai {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeChaoShou::Describe() const {
    return {.dish = gamecore::FoodType::ChaoShou,
            .slotsItem = kChaoShouGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Chao_Shou),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kChaoShouPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Chao_Shou_Pan)};
}

// Each bowl stands on its board: the boards follow the bowls' grade.
void MakeChaoShou::OnCreate() {
    // The base goes first because the boards are then matched to the places that are open under
    // doneItemsRoot.
    StationWithPlates::OnCreate();
    kit::ShowBoardsUnderOpenPlaces(boardRoots, doneItemsRoot);
}

void MakeChaoShou::OnStart() {
    Station::OnStart();
    // This is the event the pot's recipe gives as its outEvent; the two must stay the same or a
    // done pot gets no answer here.
    kit::AnswerWith(*this, GameEvent::Request_Out_Chao_Shou, &MakeChaoShou::OnRequestOutChaoShou);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Chao_Shou_You, &MakeChaoShou::OnTapSrcChaoShouYou);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Chao_Shou_Cai, &MakeChaoShou::OnTapSrcChaoShouCai);
}

bool MakeChaoShou::OnTapSrcChaoShouYou() {
    // Each bowl decides for itself: one whose AddHongYou returns false is passed over and the next
    // is tried. A null result means no bowl took the oil, and the tap is answered with false.
    return kit::FirstPlateThat<DoneChaoShou>(doneItemsRoot, &DoneChaoShou::AddHongYou) != nullptr;
}

bool MakeChaoShou::OnTapSrcChaoShouCai() {
    return kit::FirstPlateThat<DoneChaoShou>(doneItemsRoot, &DoneChaoShou::AddQingCai) != nullptr;
}

// The level hears of the wontons a frame after they landed, when the pot is idle again.
bool MakeChaoShou::OnRequestOutChaoShou() {
    return kit::EmptyOntoPlate<DoneChaoShou>(*this, doneItemsRoot, &DoneChaoShou::AddChaoShou,
                                             "OnChaoShouChuGuoDone");
}

// ---- One pot ----

kit::Recipe MakeChaoShouItem::Describe() const {
    return {.cookSeconds = kPotSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kPotSounds,
            .doneHook = "OnChaoShouZhuDone",
            .instantSeconds = kInstantSeconds,
            .outEvent = std::string(GameEvent::Request_Out_Chao_Shou)};
}

kit::CookPoses MakeChaoShouItem::NamePoses() const {
    // The clip speed is read for the current grade when the poses are named. It rises roughly as
    // the boiling time falls: at grade 3 the clip runs 2.25 times as fast while the time drops
    // from 7 to 3 seconds.
    return kit::PutInPotPoses(kInstantSeconds, kPotSpeed.Now());
}

// ---- One bowl ----

std::string DoneChaoShou::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Chao_Shou);
}

// ---- The ordered wontons ----

std::string NeedChaoShou::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Chao_Shou);
}

float NeedChaoShou::DishPrice() const { return kWontonPrice.Now(); }

std::vector<kit::MarkedOption> NeedChaoShou::Marks() const {
    // Each entry ties an ordered flag to its picture and its price. With wontons at grade 3, oil
    // at grade 2 and greens at grade 1, a bowl with both toppings comes to 12 + 5 + 2 = 19.
    return {{config.haveHongYou, &hongYou, kChiliOilPrice.Now()},
            {config.haveQingCai, &qingCai, kGreensPrice.Now()}};
}

DEFINE_COMPONENT(MakeChaoShou);
DEFINE_COMPONENT(MakeChaoShouItem);
DEFINE_COMPONENT(DoneChaoShou);
DEFINE_COMPONENT(NeedChaoShou);
DEFINE_COMPONENT(SrcChaoShou);
DEFINE_COMPONENT(SrcChaoShouYou);
DEFINE_COMPONENT(SrcChaoShouCai);

}  // namespace chaocai
