/*
 * Steams dim sum in baskets and gathers it on one tray. A tap on a source starts a free basket on
 * that kind; a tap on a done basket sends a request with its kind, and the station answers whether
 * the tray had room. Only on a yes does the basket empty itself, so food is not lost to a full
 * tray. On the tray a place's active flag is the record of whether it is filled, and both adding
 * and listing the contents read it. The ordered dish shows its kinds with the same place
 * component.
 */
#include "stores/ChangFen/stations/zao_cha.h"

#include "stores/ChangFen/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"
#include "engine/ui/layout_rebuilder.h"

namespace changfen {
namespace GameEvent = gamecore::GameEvent;
namespace {

const kit::CookSounds kSteamerSounds{
    .begin = "audio|zheng_begin", .working = "audio|zheng_working", .done = "audio|zheng_done"};

// A lesson's test on the basket a hook is about: it holds the kind.
bool BasketOfKind(engine::Component* station, engine::Object* object, ZaoChaType type) {
    // The basket may be the hook's object or the component passed as the station, so both are
    // tried; when neither is a basket the test is false.
    const MakeZaoChaItem* basket = object ? object->Get<MakeZaoChaItem>() : nullptr;
    if (!basket) basket = dynamic_cast<const MakeZaoChaItem*>(station);
    return basket && basket->curType() == type;
}

// The lambda runs during static initialisation and registers the tests by name; the bool exists
// only to make that happen.
[[maybe_unused]] const bool conditions = [] {
    gamecore::RegisterStepCondition("zaoChaKind1", [](engine::Component* station, engine::Object* object) {
        return BasketOfKind(station, object, ZaoChaType::Type1);
    });
    gamecore::RegisterStepCondition("zaoChaKind2", [](engine::Component* station, engine::Object* object) {
        return BasketOfKind(station, object, ZaoChaType::Type2);
    });
    // Exactly one basket of kind 1 and one of kind 2 on the tray.
    gamecore::RegisterStepCondition("zaoChaTrayOneAndTwo", [](engine::Component*, engine::Object* object) {
        const DoneZaoCha* tray = object ? object->Get<DoneZaoCha>() : nullptr;
        return tray && kit::SameEntries(tray->GetConfig().types, {ZaoChaType::Type1, ZaoChaType::Type2});
    });
    return true;
}();

}  // namespace

// ---- The station ----

kit::StationPlan MakeZaoCha::Describe() const {
    return {.dish = gamecore::FoodType::ZaoCha,
            .slotsItem = kZaoChaGuo,
            .order = kit::SlotOrder::FromFirst,
            .kindTapEvent = std::string(GameEvent::Tap_Src_Zao_Cha),
            .hideWhenClosed = true,
            .plates = &trays_,
            .refillEvent = std::string(GameEvent::Request_Fill_Zao_Cha_Pan)};
}

void MakeZaoCha::OnCreate() {
    // The plan from Describe points at this list, so it is filled before the base class gets to
    // run its own OnCreate.
    trays_ = {doneItemRoot};
    Station::OnCreate();
    if (!isOpen()) return;
    // Counted after the base has run. Four baskets leave both covers on, six lift lock3, and eight
    // lift lock4 as well.
    size_t baskets = Cookers().size();
    SetShown(lock12, false);
    SetShown(lock3, baskets < 6);
    SetShown(lock4, baskets < 8);
    // Asks for the tray only when it is neither present nor on its way, so it is not requested
    // twice.
    if (doneItemRoot && !doneItemRoot->instance() && !doneItemRoot->loading()) doneItemRoot->CheckInstance();
}

void MakeZaoCha::OnStart() {
    Station::OnStart();
    kit::AnswerWithPayload<ZaoChaType>(*this, GameEvent::Request_Out_Zao_Cha,
                                       &MakeZaoCha::OnRequestOutZaoCha);
}

DoneZaoCha* MakeZaoCha::Tray() const {
    // The list has a single holder, so the first waiting plate is the tray; an empty result means
    // it is not ready.
    auto trays = kit::WaitingPlates<DoneZaoCha>(trays_);
    return trays.empty() ? nullptr : trays[0];
}

void MakeZaoCha::OnNotifyTapSrc(ZaoChaType type) {
    // With no free basket the result is null, and the tap passes without starting anything or
    // raising the hook.
    if (kit::Cooker* basket = StartFirstFree(int(type)))
        kit::Hook("OnZaoChaStartMake", *this, &basket->object());
}

// The answer travels back to the basket's OnTapDone, so false must mean that nothing was placed.
bool MakeZaoCha::OnRequestOutZaoCha(ZaoChaType type) {
    DoneZaoCha* tray = Tray();
    if (!tray || !tray->AddZaoCha(type)) return false;
    kit::Hook("OnZaoChaChuGuoDone", *this, &tray->object());
    return true;
}

// ---- One basket ----

kit::Recipe MakeZaoChaItem::Describe() const {
    return {.cookSeconds = kDimSumSeconds,
            .sounds = kSteamerSounds,
            .doneHook = "OnZaoChaDone",
            .instantSeconds = 0.2f,
            .outEvent = std::string(GameEvent::Request_Out_Zao_Cha)};
}

kit::CookPoses MakeZaoChaItem::NamePoses() const { return {.cooking = "steam", .done = "done"}; }

void MakeZaoChaItem::ShowKind() { kit::ShowKind(kind, zaoCha1, zaoCha2, zaoCha3, zaoCha4); }

engine::Routine MakeZaoChaItem::Making() {
    // The picture is set before the base routine starts, so the right kind is under the lid while
    // it steams. DoMakeInstant does the same for its own path.
    ShowKind();
    co_await PosedCooker::Making();
}

engine::Routine MakeZaoChaItem::DoMakeInstant() {
    ShowKind();
    co_await PosedCooker::DoMakeInstant();
}

void MakeZaoChaItem::OnTapDone() {
    // True comes from OnRequestOutZaoCha once the tray has taken the kind. On false the basket
    // stays done and can be tapped again.
    if (ExecHandlers(OutEvent(), curType())) RestoreMake();
}

void MakeZaoChaItem::RestoreMake() {
    PosedCooker::RestoreMake();
    // The kind is cleared before ShowKind, which reads it to choose the picture.
    kind = 0;
    ShowKind();
}

// ---- The tray ----

void ZaoChaTypesRoot::SetType(ZaoChaType aType) {
    type = aType;
    kit::ShowKindIn(object(), int(aType), type1, type2, type3, type4);
}

bool DoneZaoCha::AddZaoCha(ZaoChaType type) {
    for (auto& place : posList) {
        // An active place is a filled one. With the first two places active, the new kind goes
        // into the third; unset references are passed over.
        if (!place || place->object().activeSelf()) continue;
        PlayNormalAddAnim();
        place->SetType(type);
        // HasFood looks at posRoot, so showing it is what makes the tray count as holding food.
        // The layout is rebuilt after the new place is active, so that the row includes it.
        SetShown(posRoot, true);
        if (posRoot) engine::LayoutRebuilder::ForceRebuild(*posRoot);
        kit::PlayOnce("audio|add_pei_liao");
        return true;
    }
    return false;
}

ZaoChaConfig DoneZaoCha::GetConfig() const {
    ZaoChaConfig config;
    // One entry per filled place, so the same kind placed twice is listed twice.
    for (auto& place : posList)
        if (place && place->object().activeSelf()) config.types.push_back(place->type);
    return config;
}

void DoneZaoCha::Reset() {
    HeldPlate::Reset();
    SetShown(posRoot, false);
    // Setting None hides each place, which frees it for AddZaoCha and removes it from GetConfig.
    for (auto& place : posList)
        if (place) place->SetType(ZaoChaType::None);
}

std::string DoneZaoCha::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Zao_Cha); }

// ---- The ordered dim sum ----

std::string NeedZaoCha::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Zao_Cha); }

int NeedZaoCha::GetFoodPrice() const {
    float price = 0;
    // Kinds count from 1 and the price table from 0, hence the minus one; None has no price and
    // must be skipped before the lookup. Fractions are cut off once, on the total.
    for (ZaoChaType type : config.types)
        if (type != ZaoChaType::None) price += kDimSumPrices[int(type) - 1].Now();
    return int(price);
}

// Two baskets stand either side of the middle, one in it; three where the template puts them.
void NeedZaoCha::ShowOptions() {
    // Places beyond the order get None, so pictures from an earlier, longer order do not linger:
    // two kinds on three places hide the third.
    for (size_t i = 0; i < posList.size(); ++i)
        if (posList[i]) posList[i]->SetType(i < config.types.size() ? config.types[i] : ZaoChaType::None);
    auto place = [this](size_t i, float x) {
        if (i < posList.size() && posList[i]) posList[i]->object().transform().SetLocalPosition({x, 0, 0});
    };
    // With the default spacing of 49, two baskets stand at x = -49 and x = 49.
    if (config.types.size() == 2) {
        place(0, -spacing);
        place(1, spacing);
    } else if (config.types.size() == 1) {
        place(0, 0);
    }
}

// ---- Sources ----

DEFINE_COMPONENT(MakeZaoCha);
DEFINE_COMPONENT(MakeZaoChaItem);
DEFINE_COMPONENT(ZaoChaTypesRoot);
DEFINE_COMPONENT(DoneZaoCha);
DEFINE_COMPONENT(NeedZaoCha);
// The four source classes are written out by a macro in the header; only their registration is
// needed here.
DEFINE_COMPONENT(SrcZaoCha1);
DEFINE_COMPONENT(SrcZaoCha2);
DEFINE_COMPONENT(SrcZaoCha3);
DEFINE_COMPONENT(SrcZaoCha4);

}  // namespace changfen
