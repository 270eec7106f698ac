/*
 * Takes egg rolls from pan to stock to plate, with events joining the steps. A done roll leaves
 * its pan through Request_Out_Dan_Juan, which the stock answers by showing one more piece or by
 * refusing. A tap on the stock offers three rolls as Tap_Src_Done_Dan_Juan, which the station's
 * plan maps to the plate part danJuan. Cook time, speed and price follow the upgrade grades set in
 * items.h.
 */
#include "stores/SiChuan/stations/dan_juan.h"

#include "stores/SiChuan/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"
#include "engine/scene/transform.h"

namespace sichuan {

// ---- The station ----

kit::StationPlan MakeDanJuan::Describe() const {
    // The part names danJuan and p1 have to match those in DoneDanJuan::Plan, or a tapped source
    // finds no part to add.
    return {.dish = gamecore::FoodType::DanJuan,
            .order = kit::SlotOrder::FromFirst,
            .sourceEvent = std::string(GameEvent::Tap_Src_Dan_Juan_Mian),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Dan_Juan_Pan),
            .partSources = {{std::string(GameEvent::Tap_Src_Done_Dan_Juan), "danJuan"},
                            {std::string(GameEvent::Tap_Src_Dan_Juan_P1), "p1"}},
            .hooksRushStart = true};
}

// The station opens by its dish alone: every pan stands at every grade.
void MakeDanJuan::OnCreate() {
    Station::OnCreate();
    if (!isOpen()) return;
    for (auto& slot : makeItemsRoot) SetShown(slot, true);
}

// ---- One pan ----

kit::Recipe MakeDanJuanItem::Describe() const {
    return {.cookSeconds = kEggRollSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnDanJuanKaoDone",
            .instantSeconds = 0.2f};
}

kit::CookPoses MakeDanJuanItem::NamePoses() const {
    std::string set = "lv" + std::to_string(kit::Grade(kDanJuanGuo));
    // The lead pose shortens with the same speed that drives the cooking: 0.3 seconds at speed 1,
    // 0.15 at speed 2. At grade 2 its name is lv2_cooking1.
    return {.lead = set + "_cooking1",
            .leadSeconds = 0.3f / kEggRollSpeed.Now(),
            .cooking = set + "_cooking2",
            .done = set + "_done2",
            .cookingSpeed = kEggRollSpeed.Now(),
            .burnt = set + "_hu"};
}

// ---- The stock ----

void SrcDoneDanJuan::OnStart() {
    SlotStock::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Dan_Juan, &SrcDoneDanJuan::OnRequestFill);
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &SrcDoneDanJuan::Empty);
    kit::BindTaps(guideArea, *this, &SrcDoneDanJuan::OnTap);
}

bool SrcDoneDanJuan::OnRequestFill() {
    if (!FillOne()) return false;
    kit::PlayOnce("audio|add_pei_liao");
    // The hook fires on each fill that leaves three or more rolls, so the fourth roll fires it as
    // the third did.
    if (canUseCount() >= size_t(kRollsPerPlate)) kit::Hook("OnSrcDoneDanJuanCanUse", *this);
    return true;
}

void SrcDoneDanJuan::OnTap() {
    size_t count = canUseCount();
    // The offer comes last, so too small a stock sends no event, and an offer that no handler
    // takes leaves the rolls where they are.
    if (count < size_t(kRollsPerPlate) || !ExecHandlers(OfferEvent())) return;
    size_t left = count - size_t(kRollsPerPlate);
    // Hides from the end of the row, so it stays filled from the front: of 5 rolls, left is 2 and
    // pieces 0 and 1 stay shown.
    for (size_t i = 0; i < openItemsList.size(); ++i) SetShown(openItemsList[i], i < left);
    OnCountChanged();
}

// ---- The plate ----

kit::PartsPlan DoneDanJuan::Plan() const {
    // A plate with the topping alone is not served; it waits for its rolls.
    return {.parts = {{.name = "danJuan", .picture = danJuan}, {.name = "p1", .picture = p1}},
            .servedWith = {"danJuan"}};
}

void DoneDanJuan::OnAdded(std::string_view part, int) {
    if (part == "danJuan") kit::HookFromPart<MakeDanJuan>("OnDanJuanAddDone", *this);
}

// ---- The ordered rolls ----

// Without the topping the rolls stand in the middle of the bubble.
void NeedDanJuan::ShowOptions() {
    Super::ShowOptions();
    if (!danJuan) return;
    glm::vec3 at = danJuan->transform().localPosition();
    if (!config.haveP1) danJuan->transform().SetLocalPosition({0, at.y, at.z});
}

DEFINE_COMPONENT(MakeDanJuan);
DEFINE_COMPONENT(MakeDanJuanItem);
DEFINE_COMPONENT(SrcDoneDanJuan);
DEFINE_COMPONENT(DoneDanJuan);
DEFINE_COMPONENT(NeedDanJuan);
DEFINE_COMPONENT(SrcDanJuanMian);
DEFINE_COMPONENT(SrcDanJuanP1);

}  // namespace sichuan
