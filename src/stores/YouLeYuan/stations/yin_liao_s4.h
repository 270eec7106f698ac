#pragma once
// Park drinks: the machines fill plain cups by themselves, when rush time
// starts, when the story visitor orders and whenever a cup was served or
// thrown away. A flavour source flavours the first plain cup; only a
// flavoured cup is served or thrown away. Nothing burns.

#include "stores/YouLeYuan/stations/you_le_yuan_config.h"

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"

namespace youleyuan {

class DoneYinLiaoS4;

class MakeYinLiaoS4 : public kit::DispenserStation {
    COMPONENT(MakeYinLiaoS4, kit::DispenserStation)

public:
    engine::Ref<engine::Object> srcType1, srcType2;  // the tutorials point at them
    FIELDS(srcType1, srcType2)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;

private:
    // The first cup standing in a machine, in machine order, that takes the flavour.
    bool Flavour(bool isT1);
};

class MakeYinLiaoS4Item : public kit::DispenserMachine {
    COMPONENT(MakeYinLiaoS4Item, kit::DispenserMachine)

public:
    std::shared_ptr<const engine::Template> doneTemplate;
    FIELDS(doneTemplate)

    kit::Recipe Describe() const override;
    // The cup standing in the machine, or null while it fills.
    DoneYinLiaoS4* Cup() const;

protected:
    const std::shared_ptr<const engine::Template>& CupTemplate() const override { return doneTemplate; }
    void PlaceCup(engine::Object& cup) override;
};

class DoneYinLiaoS4 : public kit::DispensedFood, public YinLiaoS4InterFace {
    COMPONENT(DoneYinLiaoS4, kit::DispensedFood)

public:
    engine::Ref<engine::Object> origin, t1, t2;
    FIELDS(origin, t1, t2)

    std::string GetSendFoodNotifyID() const override;
    YinLiaoS4Config GetConfig() const override { return {kit::Shown(t1)}; }
    bool IsFlavoured() const { return kit::Shown(t1) || kit::Shown(t2); }
    bool AddFlavour(bool isT1);
    // The machine it stands in, known from the moment it is made.
    void SetMachine(kit::Cooker& machine) { makeItem = engine::Ref<kit::Cooker>(&machine); }

    void OnTap() override;
    void OnDoubleTap() override;
};

class NeedYinLiaoS4 : public kit::PricedOptionsNeed<DoneYinLiaoS4> {
    COMPONENT(NeedYinLiaoS4, kit::PricedOptionsNeed<DoneYinLiaoS4>)

public:
    engine::Ref<engine::Object> t1, t2;
    FIELDS(t1, t2)

    kit::OrderPlan Describe() const override;

protected:
    void ShowOptions() override;
};

KIT_TAP_SOURCE(SrcYinLiaoS4T1);
KIT_TAP_SOURCE(SrcYinLiaoS4T2);

}  // namespace youleyuan
