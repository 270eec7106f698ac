/*
 * Sets up the pan-frying station: what it cooks, how a pan is emptied onto a plate and how sauce
 * is added. The shared Station and Cooker classes do the work from the plans returned here, and
 * the handlers bound in OnStart cover pouring and sauce. A plate's sauce is recorded by whether
 * its picture shows, which GetConfig turns into the served options.
 */
#include "stores/MiXian/stations/jian_jiao.h"

#include "stores/MiXian/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

namespace mixian {
namespace GameEvent = gamecore::GameEvent;
using kit::Shown;

// ---- The station ----

kit::StationPlan MakeJianJiao::Describe() const {
    // The plan carries the address of doneItemsRoot, not a copy, so that list has to outlive the
    // plan's use.
    return {.dish = gamecore::FoodType::JianJiao,
            .slotsItem = kJianJiaoGuo,
            .sourceEvent = std::string(GameEvent::Tap_Jian_Jiao),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kJianJiaoPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Jian_Jiao_Pan)};
}

void MakeJianJiao::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Jian_Jiao, &MakeJianJiao::OnRequestOutJianJiao);
    kit::AnswerWith(*this, GameEvent::Tap_Jian_Jiao_Jiang, &MakeJianJiao::OnNotifyTapJiangSrc);
}

bool MakeJianJiao::OnNotifyTapJiangSrc() {
    // False when no plate's AddJiang accepts, so the tap on the sauce goes unanswered.
    return kit::FirstPlateThat<DoneJianJiao>(doneItemsRoot, &DoneJianJiao::AddJiang) != nullptr;
}

bool MakeJianJiao::OnRequestOutJianJiao() {
    return kit::EmptyOntoPlate<DoneJianJiao>(*this, doneItemsRoot, &DoneJianJiao::AddJianJiao,
                                             "OnJianJiaoChuGuoDone");
}

// ---- One pan ----

kit::Recipe MakeJianJiaoItem::Describe() const {
    return {.cookSeconds = kFrySeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnJianJiaoDone",
            .outEvent = std::string(GameEvent::Request_Out_Jian_Jiao)};
}

kit::CookPoses MakeJianJiaoItem::NamePoses() const {
    // The pan fries what the dish's grade gives.
    int grade = kit::Grade(kJianJiao);
    // The dish's grade picks the product and so all five poses: grade 2 gives "baozi_fang",
    // "baozi_jian", "baozi_shu" and "baozi_hu". The frying time follows the pan's own item
    // instead, so the two upgrade apart.
    std::string product = grade == 3 ? "chunjuan" : grade == 2 ? "baozi" : "jiaozi";
    return {.lead = product + "_fang",
            .leadSeconds = 0.5f,
            .cooking = product + "_jian",
            .done = product + "_shu",
            .burnt = product + "_hu"};
}

// ---- One plate ----

std::string DoneJianJiao::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Jian_Jiao);
}

void DoneJianJiao::Reset() {
    FoodPlate::Reset();
    // Hiding the sauce also clears it from GetConfig.
    for (auto* part : {&jiang, &doneSmoke}) SetShown(*part, false);
}

JianJiaoConfig DoneJianJiao::GetConfig() const { return {Shown(jiang)}; }

bool DoneJianJiao::AddJianJiao() {
    // On a refusal the smoke is left as it was and the caller learns that the plate took nothing.
    if (!LandFood()) return false;
    SetShown(doneSmoke, true);
    return true;
}

// ---- The ordered plate ----

float NeedJianJiao::DishPrice() const { return kDumplingPrice.Now(); }

std::vector<kit::MarkedOption> NeedJianJiao::Marks() const {
    // Sauce is the one optional extra. Its price follows its own item (3, 6 or 12), while
    // DishPrice follows the dumplings' item (5, 10 or 20).
    return {{config.haveJiang, &jiang, kSaucePrice.Now()}};
}

std::string NeedJianJiao::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Jian_Jiao);
}

DEFINE_COMPONENT(MakeJianJiao);
DEFINE_COMPONENT(MakeJianJiaoItem);
DEFINE_COMPONENT(DoneJianJiao);
DEFINE_COMPONENT(NeedJianJiao);
DEFINE_COMPONENT(SrcJianJiao);
DEFINE_COMPONENT(SrcJianJiaoJiang);

}  // namespace mixian
