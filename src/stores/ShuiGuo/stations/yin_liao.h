#pragma once
// Fruit drinks: one to three machines fill cups by themselves when rush time
// starts, when the story visitor orders and after every drink that leaves.
// The topping goes onto the first ready drink without it; a tap serves a
// drink, and only a topped drink can be thrown away (a plain one may still
// get its topping). Drinks never burn. The stall's bin slides as its lid
// opens and closes.

#include "stores/ShuiGuo/stations/shui_guo_config.h"

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/la_ji_tong.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_cup.h"

#include <glm/vec2.hpp>

namespace shuiguo {

class MakeYinLiaoS5 : public kit::ToppedDispenserStation {
    COMPONENT(MakeYinLiaoS5, kit::ToppedDispenserStation)

public:
    engine::Ref<engine::Object> srcP1;
    FIELDS(srcP1)

    kit::StationPlan Describe() const override;
    // The topping onto the first ready drink that lacks it.
    bool OnTapSrcP1();

protected:
    std::string_view ToppingEvent() const override;
    bool TopCup() override { return OnTapSrcP1(); }
};

class MakeYinLiaoS5Item : public kit::DispenserMachine {
    COMPONENT(MakeYinLiaoS5Item, kit::DispenserMachine)

public:
    engine::Ref<engine::Object> snowAnim;  // the ice that swirls while a drink is made
    engine::Ref<kit::JiQiScaleAnim> doneAnim;
    FIELDS(snowAnim, doneAnim)

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void ShowPouring(bool pouring, float speed = 1) override;

private:
    void PourDone();
};

class DoneYinLiaoS5 : public kit::ToppedCup, public YinLiaoS5InterFace {
    COMPONENT(DoneYinLiaoS5, kit::ToppedCup)

public:
    engine::Ref<engine::Object> p1;
    FIELDS(p1)

    std::string GetSendFoodNotifyID() const override;
    YinLiaoS5Config GetConfig() const override { return {HasTopping()}; }
    bool AddP1() { return PutTopping(); }

protected:
    const engine::Ref<engine::Object>& Topping() const override { return p1; }
};

class NeedYinLiaoS5 : public kit::ToppingNeed<DoneYinLiaoS5> {
    COMPONENT(NeedYinLiaoS5, kit::ToppingNeed<DoneYinLiaoS5>)

public:
    kit::ToppingOrder Describe() const override;
};

KIT_TAP_SOURCE(SrcYinLiaoS5P1);

// The bin's picture stands at one place while the lid is open, at another while closed.
class PosChangeLaJiTong : public kit::LaJiTong {
    COMPONENT(PosChangeLaJiTong, kit::LaJiTong)

public:
    glm::vec2 openPos{0}, closePos{0};
    FIELDS(openPos, closePos)

    void OnOpen() override;
    void OnClose() override;
};

}  // namespace shuiguo
