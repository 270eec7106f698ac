/*
 * Runs the iron-plate dish from raw food to order: a source's event fills an idle cooker, the done
 * cooker asks the station for a plate, and the plate collects one meat and one egg in either
 * order. Meats are numbered 1 to 3 throughout, and that number travels from the source's event
 * through the cooker's kind to the plate's picture, which is also where the plate's config is read
 * from. Meat and egg cookers share one two-step plan and differ in looks, pose names and events.
 * The egg pans are tracked apart from the station's own slots, so the station hides, resets and
 * freezes them itself.
 */
#include "stores/ShaoKao/stations/tie_ban_shao.h"

#include "stores/ShaoKao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"

namespace shaokao {
namespace GameEvent = gamecore::GameEvent;
namespace {

// Each meat's source event, its upgrade item and its price, squid first.
struct Meat {
    std::string_view sourceEvent;
    UpgradeItem item;
    const kit::GradeValues* price;
};
// The rows must stay in the order of TieBanShaoType, because MeatOf and the handlers in OnStart
// turn a row's index into a meat by adding or taking one: steak is 2 and sits in row 1.
const Meat kMeats[] = {
    {GameEvent::Tap_Src_Tie_Ban_You_Yu, kTieBanYouYu, &kYouYuPrice},
    {GameEvent::Tap_Src_Tie_Ban_Niu_Pai, kTieBanNiuPai, &kNiuPaiPrice},
    {GameEvent::Tap_Src_Tie_Ban_Sheng_Hao, kTieBanShengHao, &kShengHaoPrice},
};

// None (0) and any number outside 1 to 3 give null, so callers that may hold an unset kind need a
// fallback.
const Meat* MeatOf(int meat) { return meat >= 1 && meat <= 3 ? &kMeats[meat - 1] : nullptr; }

[[maybe_unused]] const bool registered = [] {
    // The serve step waits for a plate that holds both the meat and the egg.
    gamecore::RegisterStepCondition("tieBanShaoComplete", [](engine::Component*, engine::Object* plate) {
        // A missing plate, or an object without the dish component, counts as not complete.
        auto* done = plate ? plate->Get<DoneTieBanShao>() : nullptr;
        return done && done->IsCanSend();
    });
    return true;
}();

}  // namespace

// ---- The station ----

kit::StationPlan MakeTieBanShao::Describe() const {
    return {.dish = gamecore::FoodType::TieBanShao,
            .slotsItem = kTieBan,
            .order = kit::SlotOrder::FromFirst,
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kTieBanPan,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Tie_Ban_Shao_Pan)};
}

void MakeTieBanShao::OnCreate() {
    SetShown(lockLvNotOpen, false);
    Station::OnCreate();
    if (!isOpen()) {
        SetShown(lockLvNotOpen, true);
        return;
    }
    // The number of egg places comes from the same upgrade item as the meat slots, so one upgrade
    // governs both.
    std::vector<size_t> shown =
        kit::ShownSlots(kit::SlotOrder::FromFirst, kit::SlotCount(kTieBan), makeDanItemsRoot.size());
    for (size_t i = 0; i < makeDanItemsRoot.size(); ++i)
        SetShown(makeDanItemsRoot[i], std::find(shown.begin(), shown.end(), i) != shown.end());
}

void MakeTieBanShao::OnStart() {
    Station::OnStart();
    engine::Ref<MakeTieBanShao> self(this);
    // A meat or an egg with every cooker busy is used up without effect.
    for (size_t i = 0; i < std::size(kMeats); ++i)
        kit::FeedFirst<MakeTieBanShaoItem>(
            *this, kMeats[i].sourceEvent,
            [meat = int(i) + 1](MakeTieBanShaoItem& item) { return item.StartMake(meat); });
    kit::AnswerWith(*this, GameEvent::Tap_Src_Tie_Ban_Dan, &MakeTieBanShao::OnNotifyTapSrcDan);
    // A done cooker offers its food with itself, and so its meat.
    AddHandler(GameEvent::Request_Out_Tie_Ban_Shao, [self](const gamecore::EventPayload& payload) {
        // The pointer form of any_cast yields null instead of throwing when the payload is not
        // exactly a kit::Cooker*; a pointer to a derived cooker would not match either.
        auto* const* cooker = std::any_cast<kit::Cooker*>(&payload);
        return self && cooker && *cooker && self->OnRequestOutTieBanShao((*cooker)->kind);
    });
    kit::AnswerWith(*this, GameEvent::Request_Out_Tie_Ban_Dan, &MakeTieBanShao::OnRequestOutTieBanDan);
}

// An egg goes into the first idle egg pan; the tap is used up even when none is idle.
bool MakeTieBanShao::OnNotifyTapSrcDan() {
    // CheckFill both tests and fills, so the loop must stop at the first success or one tap would
    // fill several pans.
    for (kit::Cooker* pan : EggCookers())
        if (pan->CheckFill()) break;
    return true;
}

std::vector<kit::Cooker*> MakeTieBanShao::EggCookers() const {
    std::vector<kit::Cooker*> cookers;
    for (const auto& slot : makeDanItemsRoot) {
        // Places hidden in OnCreate are skipped here, which keeps closed pans from taking eggs.
        if (!slot || !slot->activeSelf()) continue;
        if (auto* cooker = slot->GetInChildren<kit::Cooker>(true)) cookers.push_back(cooker);
    }
    return cookers;
}

// A meat goes first onto a plate waiting with its egg, else onto any plate without a meat.
bool MakeTieBanShao::OnRequestOutTieBanShao(int meat) {
    // Two passes over the plates: with plate one empty and plate two holding only an egg, a steak
    // lands on plate two and completes it. A single pass would start a second half-filled dish.
    // AddRou refuses a plate that has a meat, so the second pass needs no test of its own.
    auto add = [meat](DoneTieBanShao& plate) { return plate.AddRou(meat); };
    auto withEgg = [&](DoneTieBanShao& plate) { return plate.IsHaveDanNoRou() && add(plate); };
    return kit::EmptyOntoPlate<DoneTieBanShao>(*this, doneItemsRoot, withEgg, "OnTieBanDanChuGuoDone") ||
           kit::EmptyOntoPlate<DoneTieBanShao>(*this, doneItemsRoot, add, "OnTieBanShaoChuGuoDone");
}

bool MakeTieBanShao::OnRequestOutTieBanDan() {
    // The test comes before AddDan in the condition, so a plate that does not qualify is left
    // unchanged.
    auto withMeat = [](DoneTieBanShao& plate) { return plate.IsHaveRouNoDan() && plate.AddDan(); };
    return kit::EmptyOntoPlate<DoneTieBanShao>(*this, doneItemsRoot, withMeat, "OnTieBanDanChuGuoDone") ||
           kit::EmptyOntoPlate<DoneTieBanShao>(*this, doneItemsRoot, &DoneTieBanShao::AddDan,
                                               "OnTieBanDanChuGuoDone");
}

void MakeTieBanShao::OnNpcAllFoodReceived() {
    for (kit::Cooker* cooker : EggCookers()) cooker->RestoreMake();
    Station::OnNpcAllFoodReceived();
}

void MakeTieBanShao::OnGameEnd() {
    Station::OnGameEnd();
    for (kit::Cooker* cooker : EggCookers()) cooker->Freeze();
}

// ---- A cooker on the iron ----

kit::StepPlan TieBanCooker::Plan() const {
    // The set is a prefix to each pose name: a steak of grade 2 gives "lv2_" and so "lv2_cooking",
    // while the egg's empty set leaves plain "cooking".
    std::string set = PoseSet();
    auto pose = [&](std::string_view name) {
        return kit::LookPlay{
            .look = LookNow(), .act = kit::LookAct::Pose, .name = set + std::string(name), .loop = true};
    };
    return {.recipe = {.cookSeconds = kTieBanSeconds,
                       .burnSeconds = kBurnSeconds,
                       .sounds = kit::kFrySounds,
                       .doneHook = DoneHook()},
            .looks = Looks(),
            .steps = {{.name = "puff",
                       .seconds = 0.2f,
                       .instantSeconds = 0,
                       .looks = {pose("cooking")},
                       .startsWorking = true},
                      {.name = "fry", .cookShare = 1, .instantSeconds = 0, .smoke = true}},
            .done = {pose("done")},
            .burnt = {pose("hu")},
            .outEvent = std::string(OutEvent())};
}

// The puff shows while the food goes on; a reset takes it too.
void TieBanCooker::OnStep(int step) { SetShown(smokeStart, step == 0); }

void TieBanCooker::RestoreMake() {
    StepCooker::RestoreMake();
    SetShown(smokeStart, false);
}

bool MakeTieBanShaoItem::StartMake(int meat) {
    // A busy cooker is turned away before kind is touched, since its poses and the meat it later
    // hands to a plate both come from kind.
    if (!isCanFill) return false;
    const Meat* known = MeatOf(meat);
    if (!known || !Looks()[size_t(std::clamp(meat, 1, 3) - 1)]) {
        engine::log::Error("未知铁板烧类型：{}", meat);
        return false;
    }
    // Set before the fill, because the plan picks its look and pose set from kind.
    kind = meat;
    return CheckFill();
}

std::string MakeTieBanShaoItem::PoseSet() const {
    // With no meat chosen yet, the squid's grade stands in, so the name is still well formed.
    const Meat* meat = MeatOf(kind);
    return "lv" + std::to_string(kit::Grade(meat ? meat->item : kTieBanYouYu)) + "_";
}

std::string_view MakeTieBanShaoItem::OutEvent() const { return GameEvent::Request_Out_Tie_Ban_Shao; }
std::string_view MakeTieBanDanItem::OutEvent() const { return GameEvent::Request_Out_Tie_Ban_Dan; }

// ---- The meat's picture ----

void TieBanShaoTypesRoot::SetType(int meat) {
    type = meat;
    // The pictures are passed in the order of the meat numbers, which differs from the order of
    // the fields in the class.
    kit::ShowKindIn(object(), meat, youYu, niuPai, shengHao);
}

// ---- A plate ----

std::string DoneTieBanShao::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Tie_Ban_Shao);
}

bool DoneTieBanShao::AddRou(int meat) {
    // The plate keeps no separate flag for its meat: HasRou reads whether the picture's object is
    // active, so showing or hiding that object changes what the plate accepts and whether it can
    // be served.
    if (HasRou() || !tieBanShao) return false;
    PlayNormalAddAnim();
    tieBanShao->SetType(meat);
    SetShown(smokeDone, true);
    kit::PlayOnce("audio|add_pei_liao");
    return true;
}

bool DoneTieBanShao::AddDan() {
    if (HasDan()) return false;
    Land(jianDan);
    SetShown(smokeDone, true);
    return true;
}

void DoneTieBanShao::Reset() {
    HeldPlate::Reset();
    // Zero also clears the type that GetConfig reports, so a reused plate does not keep its former
    // meat.
    if (tieBanShao) tieBanShao->SetType(0);
    SetShown(jianDan, false);
    SetShown(smokeDone, false);
}

// ---- The ordered dish ----

kit::OrderPlan NeedTieBanShao::Describe() const {
    const Meat* meat = MeatOf(config.tieBanShao);
    return {.sendEvent = std::string(GameEvent::Request_Send_Tie_Ban_Shao),
            .price = meat ? *meat->price : kYouYuPrice,
            .counter = "Make_Many_TieBanShao"};
}

void NeedTieBanShao::ShowOptions() {
    if (tieBanShao) tieBanShao->SetType(config.tieBanShao);
}

// ---- Sources ----

bool SrcTieBanMeat::CheckIsUnlock() const {
    switch (Meat()) {
        case TieBanShaoType::You_Yu: return kit::IsFlagOn("youYuIsOpen");
        case TieBanShaoType::Niu_Pai: return kit::IsFlagOn("niuPaiIsOpen");
        default: return kit::IsFlagOn("shengHaoIsOpen");
    }
}

// The lookup is used unchecked, so a new source must return a meat that has a row in kMeats, never
// None.
void SrcTieBanMeat::OnTap() { ExecHandlers(MeatOf(int(Meat()))->sourceEvent); }

DEFINE_COMPONENT(MakeTieBanShao);
DEFINE_COMPONENT(TieBanCooker);
DEFINE_COMPONENT(MakeTieBanShaoItem);
DEFINE_COMPONENT(MakeTieBanDanItem);
DEFINE_COMPONENT(TieBanShaoTypesRoot);
DEFINE_COMPONENT(DoneTieBanShao);
DEFINE_COMPONENT(NeedTieBanShao);
DEFINE_COMPONENT(SrcTieBanMeat);
DEFINE_COMPONENT(SrcTieBanYouYu);
DEFINE_COMPONENT(SrcTieBanNiuPai);
DEFINE_COMPONENT(SrcTieBanShengHao);
DEFINE_COMPONENT(SrcTieBanDan);

}  // namespace shaokao
