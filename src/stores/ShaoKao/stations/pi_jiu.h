#pragma once
// Beer: one to three spouts fill cups by themselves, when the story visitor
// orders, when rush time starts and again whenever a cup has been served. A
// full cup waits under its spout until tapped; beer never burns.

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/priced_need.h"

namespace shaokao {

class MakePiJiu : public kit::DispenserStation {
    COMPONENT(MakePiJiu, kit::DispenserStation)

public:
    kit::StationPlan Describe() const override;
};

// One spout: the cup fills, its clip as long as the filling, under the
// stream; the cup's grade picks the clip "pijiu<g>_cooking".
class MakePiJiuItem : public kit::DispenserMachine {
    COMPONENT(MakePiJiuItem, kit::DispenserMachine)

public:
    engine::Ref<engine::Object> shuiLiuParticle;
    std::shared_ptr<const engine::Template> piJiuTemplate;
    FIELDS(shuiLiuParticle, piJiuTemplate)

    std::string beiZiFillAnimName;  // the cup's filling clip, by the beer's grade

    kit::Recipe Describe() const override;

protected:
    void OnStart() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    const std::shared_ptr<const engine::Template>& CupTemplate() const override { return piJiuTemplate; }
    void ShowPouring(bool pouring, float speed) override;

private:
    void PourDone();
};

class DonePiJiu : public kit::DispensedFood {
    COMPONENT(DonePiJiu, kit::DispensedFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedPiJiu : public kit::PricedNeed {
    COMPONENT(NeedPiJiu, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace shaokao
