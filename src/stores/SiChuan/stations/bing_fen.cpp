/*
 * Fills bowls from two sources without any cooker. The station's plan ties each source's event to
 * a part name, and the bowl's plan says in what order the parts go in and which of them allow
 * serving or throwing away.
 */
#include "stores/SiChuan/stations/bing_fen.h"

#include "stores/SiChuan/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"

#include "engine/scene/shown.h"

namespace sichuan {

// ---- The station ----

kit::StationPlan MakeBingFen::Describe() const {
    return {.dish = gamecore::FoodType::BingFen,
            .hideWhenClosed = true,
            .plates = &doneItemRoots,
            .platesItem = kBingFenWan,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Bing_Fen_Pan),
            .partSources = {{std::string(GameEvent::Tap_Src_Bing_Fen), "bingFen"},
                            {std::string(GameEvent::Tap_Src_Bing_Fen_P1), "p1"}},
            .hooksRushStart = true};
}

// ---- One bowl ----

kit::PartsPlan DoneBingFen::Plan() const {
    // The names must match those in the station's partSources. The topping comes after the jelly,
    // so an empty bowl refuses it, while a bowl with jelly can be served topped or plain.
    return {.parts = {{.name = "bingFen", .picture = bingFen},
                      {.name = "p1", .picture = p1, .after = {"bingFen"}}},
            .servedWith = {"bingFen"},
            .thrownWith = {"p1"}};
}

void DoneBingFen::OnAdded(std::string_view part, int) {
    // Tested by part, so a topping added later does not report the bowl as done again.
    if (part == "bingFen") kit::HookFromPart<MakeBingFen>("OnBingFenDone", *this);
}

// ---- The ordered jelly ----

// ---- Sources ----

void SrcBingFen::OnTap() {
    ExecHandlers(GameEvent::Tap_Src_Bing_Fen);
    if (skeletonAnim) kit::PlayClip(skeletonAnim, "dianji");
}

DEFINE_COMPONENT(MakeBingFen);
DEFINE_COMPONENT(DoneBingFen);
DEFINE_COMPONENT(NeedBingFen);
DEFINE_COMPONENT(SrcBingFen);
DEFINE_COMPONENT(SrcBingFenP1);

}  // namespace sichuan
