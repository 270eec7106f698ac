#pragma once
// River lanterns: a tap on a lantern type puts that lantern on the plate, a
// tap on one of the two toppings finishes it (exactly one a plate). A tap on
// the finished plate serves it to a customer who ordered that lantern with
// that topping, or else parks it in the basket; either way a fresh plate
// comes. A plate in the basket is served by a tap from there.

#include "stores/N2/stations/lantern_image.h"
#include "stores/N2/stations/n2_config.h"

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/scale_anims.h"
#include "gameplay/kit/shelf.h"

namespace n2 {

class DoneHeDeng;
class ContainerDoneHeDeng;

class MakeHeDeng : public kit::StationWithPlates<DoneHeDeng> {
    COMPONENT(MakeHeDeng, kit::StationWithPlates<DoneHeDeng>)

public:
    engine::Ref<engine::Object> srcT1, srcT2, srcT3, srcP1, srcP2;
    engine::Ref<ContainerDoneHeDeng> container;
    FIELDS(srcT1, srcT2, srcT3, srcP1, srcP2, container)

    kit::StationPlan Describe() const override;
    bool OnTapSrc(int type);
    bool OnTapTopping(bool isP1);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // A topping before any lantern: the lantern sources pulse.
    void PlaySrcBeiHintAnim();
    DoneHeDeng* Plate() const;
};

class DoneHeDeng : public kit::HeldPlate, public HeDengInterFace {
    COMPONENT(DoneHeDeng, kit::HeldPlate)

public:
    engine::Ref<LanternImage> heDeng, p1Deng;
    engine::Ref<engine::Object> p1, p2;
    FIELDS(heDeng, p1Deng, p1, p2)

    bool AddType(int type);
    bool AddP1();
    bool AddP2();
    bool CheckIsHaveHeHua() const;
    HeDengConfig GetConfig() const override;
    std::string GetSendFoodNotifyID() const override;
    bool HasFood() const override { return CheckIsHaveHeHua(); }
    bool IsWhole() const override;
    void Reset() override;
    void OnTap() override;
    void OnDoubleTap() override;

private:
    bool InBasket() const;
};

// The basket of finished river lanterns, answering the plates on the bus.
class ContainerDoneHeDeng : public kit::Shelf {
    COMPONENT(ContainerDoneHeDeng, kit::Shelf)
    KIT_SHELF_SLOTS(doneRoots)

protected:
    void OnStart() override;
};

class NeedHeDeng : public kit::OptionsNeed<DoneHeDeng> {
    COMPONENT(NeedHeDeng, kit::OptionsNeed<DoneHeDeng>)

public:
    engine::Ref<LanternImage> heDeng, p1Deng;
    engine::Ref<engine::Object> p1, p2;
    FIELDS(heDeng, p1Deng, p1, p2)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override;
};

}  // namespace n2
