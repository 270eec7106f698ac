#pragma once
// Orange juice: one to three dispensers fill cups by themselves, when the
// story visitor orders, when rush time starts and again whenever a cup has
// left. A full cup waits in its dispenser; the cream source caps the first
// cup without cream. Juice never burns, and only a cup with cream can be
// thrown away.

#include "stores/ChaoCai/stations/chao_cai_config.h"

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_cup.h"

#include <glm/vec2.hpp>

namespace chaocai {

class MakeChengZhi : public kit::ToppedDispenserStation {
    COMPONENT(MakeChengZhi, kit::ToppedDispenserStation)

public:
    engine::Ref<engine::Object> srcNaiGai;
    FIELDS(srcNaiGai)

    kit::StationPlan Describe() const override;
    // The cream onto the cup of the lowest slot that has none.
    bool OnTapSrcNaiGai();

protected:
    std::string_view ToppingEvent() const override;
    bool TopCup() override { return OnTapSrcNaiGai(); }
};

// One dispenser, pouring in the clips of its grade.
class MakeChengZhiItem : public kit::GradedPoseMachine {
    COMPONENT(MakeChengZhiItem, kit::GradedPoseMachine)

public:
    kit::Recipe Describe() const override;

protected:
    kit::PoseSet Poses() const override;
};

class DoneChengZhi : public kit::ToppedCup, public ChengZhiInterFace {
    COMPONENT(DoneChengZhi, kit::ToppedCup)

public:
    engine::Ref<engine::Object> naiGai;
    FIELDS(naiGai)

    std::string GetSendFoodNotifyID() const override;
    ChengZhiConfig GetConfig() const override { return {HasTopping()}; }
    bool AddNaiGai();

protected:
    const engine::Ref<engine::Object>& Topping() const override { return naiGai; }
};

// The ordered juice; its bubble grows with the juice's grade and the cream.
class NeedChengZhi : public kit::OptionsNeed<DoneChengZhi> {
    COMPONENT(NeedChengZhi, kit::OptionsNeed<DoneChengZhi>)

public:
    engine::Ref<engine::Object> naiGai, scaleRoot;
    FIELDS(naiGai, scaleRoot)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;
    std::string Counter() const override { return "Make_Many_ChengZhi"; }

protected:
    void ShowOptions() override;
};

KIT_TAP_SOURCE(SrcNaiGai);

// The cream cap's place on a cup, one for each pair of juice and cream grades.
class NaiGaiLocalPos : public engine::Component {
    COMPONENT(NaiGaiLocalPos, engine::Component)

public:
    std::vector<glm::vec2> localPosList;
    FIELDS(localPosList)

protected:
    void OnCreate() override;
};

}  // namespace chaocai
