/*
 * Fries egg and meat on shared griddles and builds them onto bread. A raw tap starts the first
 * idle griddle; the done piece leaves by an out event that matches the fillEvent of its tray, and
 * the tray's takeEvent is also routed by the station to a plate, which then tells the level. A
 * griddle's isKaoJianDan decides its poses, done hook and out event, so it must be settled before
 * the griddle is filled.
 */
#include "stores/DanGao/stations/mian_bao.h"

#include "stores/DanGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

namespace dangao {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeMianBao::Describe() const {
    // No sourceEvent is named: two raw taps feed the same griddles, and the handlers added in
    // OnStart tell them apart.
    return {.dish = gamecore::FoodType::MianBao,
            .slotsItem = kMianBaoGuo,
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kMianBaoPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Mian_Bao_Pan)};
}

void MakeMianBao::OnStart() {
    Station::OnStart();
    engine::Ref<MakeMianBao> self(this);
    kit::RouteToPlates<DoneMianBao>(*this, doneItemsRoot, GameEvent::Tap_Src_Mian_Bao,
                                    &DoneMianBao::AddMianBao);
    // The egg tray names this same event as its takeEvent, so one tap concerns both the tray and
    // the bread; the bacon route below works alike.
    kit::RouteToPlates<DoneMianBao>(*this, doneItemsRoot, GameEvent::Tap_Src_Mian_Bao_Dan,
                                    &DoneMianBao::AddJianDan);
    kit::RouteToPlates<DoneMianBao>(*this, doneItemsRoot, GameEvent::Tap_Src_Mian_Bao_Pei_Gen,
                                    &DoneMianBao::AddPeiGen);
    // A raw piece with every cooker busy is used up without effect.
    auto fry = [this, self](std::string_view event, bool egg) {
        // The handler holds a Ref and tests it, so an event arriving after the station is gone
        // starts nothing. It returns true whether or not a griddle started.
        AddHandler(event, [self, egg](const gamecore::EventPayload&) {
            if (self) self->StartFrying(egg);
            return true;
        });
    };
    fry(GameEvent::Tap_Src_Mian_Bao_Dan_Sheng, true);
    fry(GameEvent::Tap_Src_Mian_Bao_Pei_Gen_Sheng, false);
}

bool MakeMianBao::StartFrying(bool egg) {
    // Only the first griddle that can be filled is asked, and its answer is returned as it is.
    // With the first busy and two idle, the second gets the piece.
    for (MakeMianBaoItem* griddle : CookersOf<MakeMianBaoItem>())
        if (griddle->isCanFill) return egg ? griddle->StartMakeJianDan() : griddle->StartMakePeiGen();
    return false;
}

// ---- One griddle cooker ----

kit::Recipe MakeMianBaoItem::Describe() const {
    // The hook depends on the current piece, so this plan is not constant for a griddle; StartKind
    // reads it again for each piece.
    return {.cookSeconds = kFrySeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = isKaoJianDan ? "OnJiDanKaoDone" : "OnPeiGenKaoDone"};
}

std::string MakeMianBaoItem::Piece() const {
    if (isKaoJianDan) return "jidan";
    // The egg keeps one name at all grades, while the meat's name follows its grade: grade 2 gives
    // "chang", and so the poses "chang_put", "chang_cooking" and "chang_done".
    int grade = kit::Grade(kMianBaoPeiGen);
    return grade == 3 ? "roupai" : grade == 2 ? "chang" : "peigen";
}

// The burnt piece that a double tap throws away stands in for the griddle's own.
kit::CookPoses MakeMianBaoItem::NamePoses() const {
    std::string piece = Piece();
    return {.lead = piece + "_put",
            .leadSeconds = 0.267f,
            .cooking = piece + "_cooking",
            .done = piece + "_done"};
}

bool MakeMianBaoItem::StartKind(bool egg) {
    // Checked before the kind is changed, because a busy griddle would otherwise switch the poses
    // and out event of the piece already on it.
    if (!isCanFill) return false;
    isKaoJianDan = egg;
    // The stored recipe still carries the hook from before the kind changed; without this, bacon
    // fried after an egg would report "OnJiDanKaoDone".
    recipe.doneHook = Describe().doneHook;
    return CheckFill();
}

void MakeMianBaoItem::OnKaoHu() {
    PosedCooker::OnKaoHu();
    // The burnt piece has to match what was frying: an egg shows "jidan_zhuhu", grade 3 meat
    // "roupai_zhuhu".
    kit::ShowPose(burnt, Piece() + "_zhuhu");
}

std::string_view MakeMianBaoItem::OutEvent() const {
    // Decided from the current piece rather than fixed in the recipe, so that eggs and meat from
    // one griddle reach their own trays.
    return isKaoJianDan ? GameEvent::Request_Out_Jian_Dan : GameEvent::Request_Out_Pei_Gen;
}

// ---- One plate ----

std::string DoneMianBao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Mian_Bao); }

// The plate names itself as the hook's component, unlike the cake's cream hook, which names the
// station.
void DoneMianBao::Added(std::string_view hook) { kit::Hook(hook, *this, &object()); }

bool DoneMianBao::AddJianDan() {
    if (!PutTopping(jianDan)) return false;
    Added("OnJianDanAddDone");
    return true;
}

bool DoneMianBao::AddPeiGen() {
    if (!PutTopping(peiGen)) return false;
    Added("OnPeiGenAddDone");
    return true;
}

// ---- The ordered bread ----

std::vector<kit::MarkedOption> NeedMianBao::Marks() const {
    return {{config.haveJianDan, &jianDan, kEggPrice.Now()}, {config.havePeiGen, &peiGen, kBaconPrice.Now()}};
}

kit::OrderPlan NeedMianBao::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Mian_Bao),
            .price = kBreadPrice,
            .counter = "Make_Many_MianBao"};
}

// ---- Sources and trays ----

kit::TrayPlan SrcMianBaoDan::Describe() const {
    return {.fillEvent = std::string(GameEvent::Request_Out_Jian_Dan),
            .takeEvent = std::string(GameEvent::Tap_Src_Mian_Bao_Dan),
            .filledHook = "OnJiDanChuGuoDone"};
}

void SrcMianBaoDan::OnStart() {
    int grade = kit::Grade(kMianBaoJianDan);
    // Chosen before the base starts, since OnFilled plays this name and a slot filled earlier
    // would find it unset. Grades other than 2 and 3 use "egg_1".
    houQiAnimName = grade == 3 ? "egg_3" : grade == 2 ? "egg_2" : "egg_1";
    TrayStock::OnStart();
}

void SrcMianBaoDan::OnFilled(engine::Object& slot) {
    kit::PlayPose(engine::Ref<engine::Object>(&slot), houQiAnimName);
    kit::PlayOnce("audio|jia_tiao_liao");
}

kit::TrayPlan SrcMianBaoPeiGen::Describe() const {
    return {.fillEvent = std::string(GameEvent::Request_Out_Pei_Gen),
            .takeEvent = std::string(GameEvent::Tap_Src_Mian_Bao_Pei_Gen),
            .filledHook = "OnPeiGenChuGuoDone"};
}

DEFINE_COMPONENT(MakeMianBao);
DEFINE_COMPONENT(MakeMianBaoItem);
DEFINE_COMPONENT(DoneMianBao);
DEFINE_COMPONENT(NeedMianBao);
DEFINE_COMPONENT(SrcMianBao);
DEFINE_COMPONENT(SrcMianBaoDanSheng);
DEFINE_COMPONENT(SrcMianBaoPeiGenSheng);
DEFINE_COMPONENT(SrcMianBaoDan);
DEFINE_COMPONENT(SrcMianBaoPeiGen);

}  // namespace dangao
