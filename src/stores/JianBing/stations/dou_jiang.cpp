/*
 * Gives the soy milk classes their animation and order data. A machine's pouring is one looping
 * clip that is started or reset as a whole, a cup plays its lid clip once when it starts, and an
 * order names the send event, price and counter.
 */
#include "stores/JianBing/stations/dou_jiang.h"

#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/poses.h"

namespace jianbing {

void MakeDouJiangItem::PlaySkeletonAnim(const engine::Ref<engine::Object>& look, std::string_view clip,
                                        bool loop, float speed) {
    kit::PlayPose(look, clip, {.loop = loop, .speed = speed});
}

void MakeDouJiangItem::ShowPouring(bool pouring, float speed) {
    if (pouring) {
        PlaySkeletonAnim(jiQiAnimation, "animation", true, speed);
    } else {
        kit::ResetPose(jiQiAnimation);
    }
}

void DoneDouJiang::OnStart() {
    kit::DispensedFood::OnStart();
    // The clip is picked by the grade of kDouJiang but its speed by kDouJiangJi, so a grade 2
    // machine closes the lid at 1.5 whatever the milk's grade.
    kit::PlayClip(skeletonAnim, "gai_doujiang_lv" + kit::GradeDigit(kDouJiang),
                  {.speed = kCupLidSpeed.Now()});
}

kit::OrderPlan NeedDouJiang::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_DouJiang),
            .price = kDouJiangPrice,
            .counter = "Make_Many_DouJiang"};
}

DEFINE_COMPONENT(MakeDouJiang);
DEFINE_COMPONENT(MakeDouJiangItem);
DEFINE_COMPONENT(DoneDouJiang);
DEFINE_COMPONENT(NeedDouJiang);

}  // namespace jianbing
