#include "stores/ShaoKao/stations/tie_ban_shao.h"

#include "stores/ShaoKao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"

namespace shaokao {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;
namespace {

// Each meat's source event, its upgrade item and its price, squid first.
struct Meat {
    std::string_view sourceEvent;
    UpgradeItem item;
    const kit::GradeValues* price;
};
const Meat kMeats[] = {
    {GameEvent::Tap_Src_Tie_Ban_You_Yu, kTieBanYouYu, &kYouYuPrice},
    {GameEvent::Tap_Src_Tie_Ban_Niu_Pai, kTieBanNiuPai, &kNiuPaiPrice},
    {GameEvent::Tap_Src_Tie_Ban_Sheng_Hao, kTieBanShengHao, &kShengHaoPrice},
};

const Meat* MeatOf(int meat) { return meat >= 1 && meat <= 3 ? &kMeats[meat - 1] : nullptr; }

[[maybe_unused]] const bool registered = [] {
    // The serve step waits for a plate that holds both the meat and the egg.
    gamecore::RegisterStepCondition("tieBanShaoComplete", [](engine::Component*, engine::Object* plate) {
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
    std::vector<size_t> shown =
        kit::ShownSlots(kit::SlotOrder::FromFirst, kit::SlotCount(kTieBan), makeDanItemsRoot.size());
    for (size_t i = 0; i < makeDanItemsRoot.size(); ++i)
        SetShown(makeDanItemsRoot[i], std::find(shown.begin(), shown.end(), i) != shown.end());
}

void MakeTieBanShao::OnStart() {
    Station::OnStart();
    engine::Ref<MakeTieBanShao> self(this);
    // A meat or an egg with every cooker busy is used up without effect.
    for (size_t i = 0; i < std::size(kMeats); ++i) {
        AddHandler(kMeats[i].sourceEvent, [self, meat = int(i) + 1](const gamecore::EventPayload&) {
            for (kit::Cooker* cooker : self ? self->Cookers() : std::vector<kit::Cooker*>{}) {
                auto* item = dynamic_cast<MakeTieBanShaoItem*>(cooker);
                if (item && item->StartMake(meat)) break;
            }
            return true;
        });
    }
    AddHandler(GameEvent::Tap_Src_Tie_Ban_Dan, [self](const gamecore::EventPayload&) {
        for (kit::Cooker* cooker : self ? self->EggCookers() : std::vector<kit::Cooker*>{})
            if (cooker->TryStart()) break;
        return true;
    });
    AddHandler(GameEvent::Request_Out_Tie_Ban_Shao, [self](const gamecore::EventPayload& payload) {
        const int* meat = std::any_cast<int>(&payload);
        return self && meat && self->PlaceMeat(*meat);
    });
    AddHandler(GameEvent::Request_Out_Tie_Ban_Dan,
               [self](const gamecore::EventPayload&) { return self && self->PlaceEgg(); });
}

std::vector<kit::Cooker*> MakeTieBanShao::EggCookers() const {
    std::vector<kit::Cooker*> cookers;
    for (const auto& slot : makeDanItemsRoot) {
        if (!slot || !slot->activeSelf()) continue;
        if (auto* cooker = slot->GetInChildren<kit::Cooker>(true)) cookers.push_back(cooker);
    }
    return cookers;
}

// A meat goes first onto a plate waiting with its egg, else onto any plate without a meat.
bool MakeTieBanShao::PlaceMeat(int meat) {
    auto add = [meat](DoneTieBanShao& plate) { return plate.AddRou(meat); };
    auto withEgg = [&](DoneTieBanShao& plate) { return plate.IsHaveDanNoRou() && add(plate); };
    return kit::EmptyOntoPlate<DoneTieBanShao>(*this, doneItemsRoot, withEgg, "OnTieBanDanChuGuoDone") ||
           kit::EmptyOntoPlate<DoneTieBanShao>(*this, doneItemsRoot, add, "OnTieBanShaoChuGuoDone");
}

bool MakeTieBanShao::PlaceEgg() {
    auto withMeat = [](DoneTieBanShao& plate) { return plate.IsHaveRouNoDan() && plate.AddDan(); };
    return kit::EmptyOntoPlate<DoneTieBanShao>(*this, doneItemsRoot, withMeat, "OnTieBanDanChuGuoDone") ||
           kit::EmptyOntoPlate<DoneTieBanShao>(*this, doneItemsRoot, &DoneTieBanShao::AddDan,
                                               "OnTieBanDanChuGuoDone");
}

void MakeTieBanShao::OnAllFoodReceived() {
    for (kit::Cooker* cooker : EggCookers()) cooker->RestoreMake();
    Station::OnAllFoodReceived();
}

void MakeTieBanShao::OnGameEnd() {
    Station::OnGameEnd();
    for (kit::Cooker* cooker : EggCookers()) cooker->Freeze();
}

// ---- A cooker on the iron ----

kit::Recipe TieBanCooker::Describe() const {
    return {.cookSeconds = kTieBanSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = DoneHook()};
}

engine::Routine TieBanCooker::Making() {
    BeginMaking();
    StartWorkingSound();
    kit::PlayPose(Look(), jianAnimName, {.loop = true});
    SetShown(smokeStart, true);
    co_await engine::Wait(0.2);
    SetShown(smokeMake, true);
    co_await engine::Wait(cookTime);
    SetShown(smokeStart, false);
    kit::PlayOnce(recipe.sounds.done);
    kit::PlayPose(Look(), shuAnimName, {.loop = true});
    MakeDone();
}

engine::Routine TieBanCooker::MakingInstant() {
    BeginMaking();
    ShowInstantEffect();
    kit::PlayOnce(recipe.sounds.done);
    kit::PlayPose(Look(), shuAnimName, {.loop = true});
    MakeDone();
    co_return;
}

void TieBanCooker::OnKaoHu() {
    Cooker::OnKaoHu();
    kit::PlayPose(Look(), huAnimName, {.loop = true});
}

void TieBanCooker::OnRevived() { kit::PlayPose(Look(), shuAnimName, {.loop = true}); }

void TieBanCooker::OnTapDone() {
    if (OfferToPlates()) RestoreMake();
}

void TieBanCooker::RestoreMake() {
    Cooker::RestoreMake();
    SetShown(smokeStart, false);  // a reset while the food goes on takes its puff too
    kit::ResetPose(Look());
    SetShown(Look(), false);
}

bool MakeTieBanShaoItem::StartMake(int meat) {
    if (!isCanFill) return false;
    const Meat* known = MeatOf(meat);
    engine::Ref<engine::Object> look = meat == 1 ? youYuAnim : meat == 2 ? niuPaiAnim : shengHaoAnim;
    if (!known || !look) {
        engine::log::Error("未知铁板烧类型：{}", meat);
        return false;
    }
    kind = meat;
    std::string set = "lv" + std::to_string(kit::Grade(known->item));
    jianAnimName = set + "_cooking";
    shuAnimName = set + "_done";
    huAnimName = set + "_hu";
    return TryStart();
}

engine::Ref<engine::Object> MakeTieBanShaoItem::Look() const {
    switch (TieBanShaoType(kind)) {
        case TieBanShaoType::You_Yu: return youYuAnim;
        case TieBanShaoType::Niu_Pai: return niuPaiAnim;
        case TieBanShaoType::Sheng_Hao: return shengHaoAnim;
        default: return {};
    }
}

void MakeTieBanShaoItem::RestoreMake() {
    TieBanCooker::RestoreMake();
    for (auto* look : {&youYuAnim, &niuPaiAnim, &shengHaoAnim}) SetShown(*look, false);
}

bool MakeTieBanShaoItem::OfferToPlates() { return ExecHandlers(GameEvent::Request_Out_Tie_Ban_Shao, kind); }

void MakeTieBanDanItem::OnCreate() {
    jianAnimName = "cooking";
    shuAnimName = "done";
    huAnimName = "hu";
}

bool MakeTieBanDanItem::OfferToPlates() { return ExecHandlers(GameEvent::Request_Out_Tie_Ban_Dan); }

// ---- The meat's picture ----

void TieBanShaoTypesRoot::SetType(int meat) {
    type = meat;
    SetShown(youYu, meat == int(TieBanShaoType::You_Yu));
    SetShown(niuPai, meat == int(TieBanShaoType::Niu_Pai));
    SetShown(shengHao, meat == int(TieBanShaoType::Sheng_Hao));
    object().SetActive(meat != 0);
}

// ---- A plate ----

std::string DoneTieBanShao::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Tie_Ban_Shao);
}

std::string_view DoneTieBanShao::RefillEvent() const { return GameEvent::Request_Fill_Tie_Ban_Shao_Pan; }

bool DoneTieBanShao::AddRou(int meat) {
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
        case TieBanShaoType::You_Yu: return IsFlagOn("youYuIsOpen");
        case TieBanShaoType::Niu_Pai: return IsFlagOn("niuPaiIsOpen");
        default: return IsFlagOn("shengHaoIsOpen");
    }
}

void SrcTieBanMeat::OnTap() { ExecHandlers(MeatOf(int(Meat()))->sourceEvent); }
void SrcTieBanDan::OnTap() { ExecHandlers(GameEvent::Tap_Src_Tie_Ban_Dan); }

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
