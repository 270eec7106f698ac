/*
 * Grills skewers of two kinds, keeps the grilled ones in a stock for each kind, and builds a wrap
 * on a plate from pancake, sauce, skewers and topping. Bus events link the steps: a grill's out
 * event is the fill event of the stock of its kind, and the stock's take event makes the station
 * add a skewer to the waiting plate. The plate enforces the order of the parts, and the station
 * turns some refusals into hints. The ordered wrap is drawn and priced from its own list of skewer
 * kinds.
 */
#include "stores/ShanDong/stations/zi_bo_bing.h"

#include "stores/ShanDong/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"

#include <fmt/format.h>

namespace shandong {
namespace GameEvent = gamecore::GameEvent;

namespace {

// Where a wrap's skewers lie in the bubble: one in the middle, two side by side.
constexpr float kBubbleSkewerX = 49;
// And on the plate, which is drawn larger.
constexpr float kPlateSkewerX = 22;

// Anything but Type2 counts as the first kind, None included, so a caller has to sort out unknown
// kinds beforehand, as DoneZiBoBing::AddChuan does.
std::string_view PartOf(ZiBoChuanType type) { return type == ZiBoChuanType::Type2 ? "chuan2" : "chuan1"; }

void PlaceSkewers(const std::vector<engine::Ref<ZiBoChuanTypesRoot>>& places, size_t count, float x) {
    for (size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        // With x = 22, two skewers lie at -22 and 22, and a single one at 0. An empty reference is
        // skipped but still uses up its index, so the others keep their sides.
        float at = count == 2 ? (i == 0 ? -x : x) : 0;
        places[i]->object().transform().SetLocalPosition({at, 0, 0});
    }
}

}  // namespace

// ---- The station ----

kit::StationPlan MakeZiBoBing::Describe() const {
    return {.dish = gamecore::FoodType::ZiBoBing,
            .slotsItem = kZiBoBingGuo,
            .order = kit::SlotOrder::FromFirst,
            .kindSourceEvents = {std::string(GameEvent::Tap_Src_ZiBoChuan_1),
                                 std::string(GameEvent::Tap_Src_ZiBoChuan_2)},
            .plates = &holders_,
            .refillEvent = std::string(GameEvent::Request_Fill_ZiBoBing_Pan)};
}

void MakeZiBoBing::OnCreate() {
    // Describe hands out a pointer to holders_, so the list is filled before the base class sets
    // the station up.
    holders_ = {doneItemRoot};
    Station::OnCreate();
}

DoneZiBoBing* MakeZiBoBing::Plate() const {
    // Looked up anew for each tap and not kept, since which plate is waiting changes; null when
    // there is none.
    auto plates = kit::WaitingPlates<DoneZiBoBing>(holders_);
    return plates.empty() ? nullptr : plates.front();
}

void MakeZiBoBing::OnStart() {
    Station::OnStart();
    engine::Ref<MakeZiBoBing> self(this);
    auto hook = [self](std::string_view name) {
        if (self) kit::Hook(name, *self);
    };
    AddHandler(GameEvent::Tap_Src_ZiBoBing, [self, hook](const gamecore::EventPayload&) {
        DoneZiBoBing* plate = self ? self->Plate() : nullptr;
        if (!plate || !plate->AddBing()) return false;
        hook("OnZiBoBingAdded");
        return true;
    });
    AddHandler(GameEvent::Tap_Src_ZiBoBing_Jiang, [self, hook](const gamecore::EventPayload&) {
        DoneZiBoBing* plate = self ? self->Plate() : nullptr;
        if (!plate) return false;
        if (!plate->AddJiang()) {
            // The hint plays only if the pancake is what is missing. Sauce refused for another
            // reason, such as a plate that already has it, just answers false.
            if (plate->isNoBing() && self->srcBingHintAnim) self->srcBingHintAnim->Play(1);
            return false;
        }
        hook("OnZiBoBingJiangAdded");
        return true;
    });
    AddHandler(GameEvent::Tap_Src_ZiBoBing_P1, [self](const gamecore::EventPayload&) {
        DoneZiBoBing* plate = self ? self->Plate() : nullptr;
        // The topping names no part it must follow, so a refusal here leads to no hint.
        return plate && plate->AddP1();
    });
    AddHandler(GameEvent::Tap_Src_Done_ZiBoChuan_1, [self](const gamecore::EventPayload&) {
        return self && self->AddChuan(ZiBoChuanType::Type1);
    });
    AddHandler(GameEvent::Tap_Src_Done_ZiBoChuan_2, [self](const gamecore::EventPayload&) {
        return self && self->AddChuan(ZiBoChuanType::Type2);
    });
}

bool MakeZiBoBing::AddChuan(ZiBoChuanType type) {
    DoneZiBoBing* plate = Plate();
    if (!plate) return false;
    if (!plate->AddChuan(type)) {
        // Each hint has its own test, so the player is pointed at what the plate lacks. A plate
        // refused for being full of skewers sets off neither.
        if (plate->isNoBing() && srcBingHintAnim) srcBingHintAnim->Play(1);
        if (plate->isNoJiang() && srcJiangHintAnim) srcJiangHintAnim->Play(1);
        return false;
    }
    kit::Hook("OnZiBoChuanAdded", *this, plate->tapItem ? &plate->tapItem->object() : &plate->object());
    return true;
}

// ---- One grill ----

kit::Recipe MakeZiBoChuanItem::Describe() const {
    // The out event is left out of the recipe because it depends on the skewer's kind; OutEvent
    // supplies it.
    return {.cookSeconds = kGrillSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnZiBoChuanKaoDone",
            .instantSeconds = kInstantSeconds};
}

kit::CookPoses MakeZiBoChuanItem::NamePoses() const {
    // Each start reads its kind's grade anew, as an upgrade between skewers shows at once.
    UpgradeItem item = curType() == ZiBoChuanType::Type2 ? kZiBoBingChuan2 : kZiBoBingChuan1;
    // A second-kind skewer at grade 3 gives "chuan2_3", and from it "chuan2_3_cooking",
    // "chuan2_3_done" and "chuan2_3_hu".
    std::string name = fmt::format("chuan{}_{}", int(curType()), kit::Grade(item));
    return {.cooking = name + "_cooking", .done = name + "_done", .burnt = name + "_hu"};
}

std::string_view MakeZiBoChuanItem::OutEvent() const {
    // These are the events SrcDoneZiBoChuan::Describe names as its fill events, so the two choices
    // have to stay matched or skewers land in the wrong stock.
    return curType() == ZiBoChuanType::Type2 ? GameEvent::Request_Out_ZiBoChuan_2
                                             : GameEvent::Request_Out_ZiBoChuan_1;
}

// A skewer of no known kind is refused with an error, and the grill empties.
bool MakeZiBoChuanItem::HasKnownKind() {
    if (curType() == ZiBoChuanType::Type1 || curType() == ZiBoChuanType::Type2) return true;
    engine::log::Error("未知淄博烤串类型：{}", engine::EnumName(curType()));
    RestoreMake();
    return false;
}

engine::Routine MakeZiBoChuanItem::Making() {
    // Tested before the smoke is shown, as this early exit would otherwise leave it on.
    if (!HasKnownKind()) co_return;
    SetShown(smokeStart, true);
    co_await PosedCooker::Making();
    // Reached only if the grilling runs to its end; a routine stopped halfway leaves the puff to
    // RestoreMake.
    SetShown(smokeStart, false);
}

engine::Routine MakeZiBoChuanItem::DoMakeInstant() {
    if (!HasKnownKind()) co_return;
    co_await PosedCooker::DoMakeInstant();
}

// A reset in the middle of grilling (the visitor's meal is over) takes the
// starting puff away too, so nothing stays drawn over the empty grill.
void MakeZiBoChuanItem::RestoreMake() {
    PosedCooker::RestoreMake();
    SetShown(smokeStart, false);
}

// ---- The stocks of grilled skewers ----

bool SrcDoneZiBoChuan::CheckIsUnlock() const {
    // The first kind needs no flag; the second is open only while the level's flag is on.
    return chuanType != ZiBoChuanType::Type2 || kit::IsFlagOn("ziBoChuan2IsOpen");
}

kit::TrayPlan SrcDoneZiBoChuan::Describe() const {
    bool second = chuanType == ZiBoChuanType::Type2;
    return {.fillEvent =
                std::string(second ? GameEvent::Request_Out_ZiBoChuan_2 : GameEvent::Request_Out_ZiBoChuan_1),
            .takeEvent = std::string(second ? GameEvent::Tap_Src_Done_ZiBoChuan_2
                                            : GameEvent::Tap_Src_Done_ZiBoChuan_1),
            .filledHook = second ? "OnSrcZiBoChuan2CanUse" : "OnSrcZiBoChuan1CanUse"};
}

void SrcDoneZiBoChuan::OnFilled(engine::Object& /*slot*/) {
    kit::PlayOnce(kit::kTapSound);
    if (addAnim) addAnim->Play(1);
}

// ---- A skewer's place ----

void ZiBoChuanTypesRoot::SetType(ZiBoChuanType kind) {
    // Kind and picture change together, because the wrap plate takes a shown place as filled and
    // reads its kind from here.
    type = kind;
    kit::ShowKindIn(object(), int(kind), type1, type2);
}

// ---- The wrap plate ----

kit::PartsPlan DoneZiBoBing::Plan() const {
    // The parts form a chain: pancake, then sauce, then skewers. Each kind may come twice, which
    // alone would let four skewers on; Allows limits the two kinds together.
    return {.parts = {{.name = "bing", .picture = bing},
                      {.name = "jiang", .picture = jiang, .after = {"bing"}},
                      {.name = "chuan1", .most = 2, .after = {"jiang"}},
                      {.name = "chuan2", .most = 2, .after = {"jiang"}},
                      {.name = "p1", .picture = p1}},
            .servedWith = {"chuan1", "chuan2"},
            .thrownWith = {"chuan1", "chuan2", "p1"}};
}

// The plate has as many skewer places as it draws.
bool DoneZiBoBing::Allows(std::string_view part) const {
    if (part != "chuan1" && part != "chuan2") return true;
    // Counts both kinds: with two places, one skewer of each kind fills the plate and a third is
    // refused.
    return curTypes.size() < posList.size();
}

bool DoneZiBoBing::AddChuan(ZiBoChuanType type) {
    if (type != ZiBoChuanType::Type1 && type != ZiBoChuanType::Type2) return false;
    return Add(PartOf(type));
}

void DoneZiBoBing::OnAdded(std::string_view part, int /*count*/) {
    if (part != "chuan1" && part != "chuan2") return;
    ZiBoChuanType type = part == "chuan2" ? ZiBoChuanType::Type2 : ZiBoChuanType::Type1;
    for (auto& place : posList) {
        // A hidden place is a free one, so the skewer goes to the first of those.
        if (place && !place->object().activeSelf()) {
            place->SetType(type);
            break;
        }
    }
    // Recorded before LayOut, which places by the count: the first skewer lies at 0, and the
    // second moves it to -22 and takes 22 itself.
    curTypes.push_back(type);
    SetShown(posRoot, true);
    LayOut();
}

void DoneZiBoBing::LayOut() { PlaceSkewers(posList, curTypes.size(), kPlateSkewerX); }

void DoneZiBoBing::Reset() {
    PartsPlate::Reset();
    SetShown(posRoot, false);
    for (auto& place : posList)
        if (place) place->SetType(ZiBoChuanType::None);
    // Has to be emptied along with the places, or Allows would go on counting the old skewers and
    // refuse new ones on an empty plate.
    curTypes.clear();
}

ZiBoBingConfig DoneZiBoBing::GetConfig() const {
    ZiBoBingConfig config;
    // Read from the shown places in their order on the plate; the comparison with an order ignores
    // that order.
    for (auto& place : posList)
        if (place && place->object().activeSelf()) config.types.push_back(place->type);
    config.haveP1 = Holds("p1");
    return config;
}

std::string DoneZiBoBing::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_ZiBoBing);
}

// ---- The ordered wrap ----

std::string NeedZiBoBing::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_ZiBoBing);
}

UpgradeItem NeedZiBoBing::GetUpgradeItemType(ZiBoChuanType type) {
    switch (type) {
        case ZiBoChuanType::Type1: return kZiBoBingChuan1;
        case ZiBoChuanType::Type2: return kZiBoBingChuan2;
        // None has no upgrade item, so it gets a default one.
        default: return UpgradeItem{};
    }
}

int NeedZiBoBing::GetFoodPrice() const {
    // Pancake at grade 2 and sauce at grade 1 give 3 + 1; a first-kind skewer at grade 3 adds 8, a
    // second-kind one at grade 1 adds 2, and the topping at grade 2 adds 3, 17 in all. The tables
    // hold whole numbers, so the cast to int drops nothing.
    float price = kWrapBingPrice.Now() + kWrapJiangPrice.Now();
    for (ZiBoChuanType type : config.types)
        price += (type == ZiBoChuanType::Type2 ? kChuan2Price : kChuan1Price).Now();
    if (config.haveP1) price += kWrapP1Price.Now();
    return int(price);
}

void NeedZiBoBing::ShowOptions() {
    SetShown(p1, config.haveP1);
    for (size_t i = 0; i < posList.size(); ++i) {
        // Places beyond the ordered skewers are set to None, which clears what an earlier order
        // showed there.
        if (posList[i]) posList[i]->SetType(i < config.types.size() ? config.types[i] : ZiBoChuanType::None);
    }
    PlaceSkewers(posList, config.types.size(), kBubbleSkewerX);
}

DEFINE_COMPONENT(MakeZiBoBing);
DEFINE_COMPONENT(MakeZiBoChuanItem);
DEFINE_COMPONENT(SrcDoneZiBoChuan);
DEFINE_COMPONENT(SrcDoneZiBoChuan1);
DEFINE_COMPONENT(SrcDoneZiBoChuan2);
DEFINE_COMPONENT(ZiBoChuanTypesRoot);
DEFINE_COMPONENT(DoneZiBoBing);
DEFINE_COMPONENT(NeedZiBoBing);
DEFINE_COMPONENT(SrcZiBoBing);
DEFINE_COMPONENT(SrcZiBoBingJiang);
DEFINE_COMPONENT(SrcZiBoBingP1);
DEFINE_COMPONENT(SrcZiBoChuan1);
DEFINE_COMPONENT(SrcZiBoChuan2);

}  // namespace shandong
