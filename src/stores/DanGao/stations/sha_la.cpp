/*
 * Gives salad its machine looks, batch plan, serving event and order. ShaLaMachine works out its
 * pose names once on creation, and its Show methods then play them for loading, working and
 * standby. The batch plan draws places and seconds from the machine's grade, while the order's
 * price follows the salad's grade. The decoration is switched on or off once, by whether the dish
 * is open.
 */
#include "stores/DanGao/stations/sha_la.h"

#include "stores/DanGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"

#include <algorithm>

namespace dangao {
namespace GameEvent = gamecore::GameEvent;

// ---- The machine ----

void ShaLaMachine::OnCreate() {
    // The machine's grade picks the standby and the toss's speed, the
    // salad's grade what is tossed; the fillings of the first column are
    // not in grade order.
    int a = kit::PictureGrade(kShaLaJi);
    int b = kit::PictureGrade(kShaLa);
    // Both grades must lie within 1 to 3, as they index this table directly. Machine grade 2 with
    // salad grade 1 reads kPut[1][0], which is 3, giving "sl1_put3", "sl1_cooking2" and
    // "sl2_standby".
    constexpr int kPut[3][3] = {{1, 1, 1}, {3, 2, 2}, {2, 3, 3}};  // [a - 1][b - 1]
    std::string salad = "sl" + std::to_string(b);
    standbyAnimName = "sl" + std::to_string(a) + "_standby";
    putAnimName = salad + "_put" + std::to_string(kPut[a - 1][b - 1]);
    makeAnimName = salad + "_cooking" + std::to_string(a);
}

void ShaLaMachine::ShowLoading(float speed) { kit::PlayPose(skeletonAnim, putAnimName, {.speed = speed}); }

void ShaLaMachine::ShowWorking() {
    kit::PlayPose(skeletonAnim, makeAnimName, {.loop = true});
    // The dressing goes by the salad's grade, not the machine's, and is read at each toss, whereas
    // the body's pose names were fixed on creation.
    int dressing = kit::Grade(kShaLa);
    kit::PlayPose(houQiAnim, dressing == 2 ? "cu" : dressing == 3 ? "you" : "");
}

void ShaLaMachine::ShowStandby() {
    kit::PlayPose(skeletonAnim, standbyAnimName);
    // The dressing is an object of its own, so changing the body's pose does not end it; without
    // this reset it could stay over the idle machine.
    kit::ResetPose(houQiAnim);
}

// ---- The station ----

kit::BatchPlan MakeShaLa::Describe() const {
    // Places and seconds grow together with the machine: grade 2 makes 2 bowls in 5 seconds, grade
    // 3 makes 3 in 3 seconds.
    return {.dish = gamecore::FoodType::ShaLa,
            .places = kSaladCount,
            .seconds = kSaladSeconds,
            .loadSeconds = 0.36f,
            .begin = "audio|shala_begin",
            .working = "audio|shala_working",
            .done = "audio|shala_done",
            .effectAt = {-1.8f, 57.3f, 0},
            .doneHook = "OnShaLaDone",
            .hookEachDish = true};
}

std::string DoneShaLa::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Sha_La); }

kit::OrderPlan NeedShaLa::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Sha_La),
            .price = kSaladPrice,
            .counter = "Make_Many_ShaLa"};
}

// ---- The decoration ----

void ShaLaJiDecorate::OnCreate() { object().SetActive(kit::IsDishOpen(int(gamecore::FoodType::ShaLa))); }

DEFINE_COMPONENT(ShaLaMachine);
DEFINE_COMPONENT(MakeShaLa);
DEFINE_COMPONENT(DoneShaLa);
DEFINE_COMPONENT(NeedShaLa);
DEFINE_COMPONENT(ShaLaJiDecorate);

}  // namespace dangao
