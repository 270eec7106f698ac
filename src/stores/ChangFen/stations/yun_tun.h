#pragma once
// Wonton noodles, cooked in two halves in one pot. A tap on the wontons
// starts the empty pot; once they are cooked the pot waits for noodles and
// the wontons burn if none come. A tap on the noodles boils them, and the
// pot pours the dish into every empty bowl by itself: with every bowl full
// the dish is lost. The pot itself takes only a double tap, on burnt food.

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/la_ji_tong.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"

#include <glm/vec2.hpp>

namespace changfen {

class DoneYunTun;

class MakeYunTun : public kit::StationWithPlates<DoneYunTun> {
    COMPONENT(MakeYunTun, kit::StationWithPlates<DoneYunTun>)

public:
    engine::Ref<engine::Object> srcYunTun, srcYunTunMian;  // the lessons point at them
    FIELDS(srcYunTun, srcYunTunMian)

    kit::StationPlan Describe() const override;
    // The dish into every empty bowl; what no bowl takes is lost.
    void OnRequestOut();

protected:
    void OnStart() override;
};

class MakeYunTunItem : public kit::StepCooker {
    COMPONENT(MakeYunTunItem, kit::StepCooker)

public:
    engine::Ref<engine::Object> skeletonAnim, gaiZi;  // the pot's contents by pose, and its lid
    FIELDS(skeletonAnim, gaiZi)

    void RestoreMake() override;
    void Revive() override;

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
    void OnKaoHu() override;
};

class DoneYunTun : public kit::FoodPlate {
    COMPONENT(DoneYunTun, kit::FoodPlate)

public:
    engine::Ref<engine::Object> yunTun;
    FIELDS(yunTun)

    std::string GetSendFoodNotifyID() const override;
    bool AddYunTun() { return LandFood(); }

protected:
    const engine::Ref<engine::Object>& Food() const override { return yunTun; }
};

class NeedYunTun : public kit::NeedBase {
    COMPONENT(NeedYunTun, kit::NeedBase)

public:
    std::string GetSendFoodNotifyID() const override;
    // The wontons' part and the noodles' part.
    int GetFoodPrice() const override;
};

// A source whose tap a lesson may also take on a larger area of its own,
// shown only while that lesson's step lasts.
class SrcYunTunBase : public kit::SrcBase {
    COMPONENT(SrcYunTunBase, kit::SrcBase)

public:
    engine::Ref<kit::TapItem> guideTapArea;
    FIELDS(guideTapArea)

    bool CheckIsUnlock() const override;

protected:
    void OnStart() override;
};

class SrcYunTun : public SrcYunTunBase {
    COMPONENT(SrcYunTun, SrcYunTunBase)

public:
    void OnTap() override;
};

class SrcYunTunMian : public SrcYunTunBase {
    COMPONENT(SrcYunTunMian, SrcYunTunBase)

public:
    void OnTap() override;
};

// The stall's bin, whose lid slides open and shut.
class LaJiTongLv13 : public kit::LaJiTong {
    COMPONENT(LaJiTongLv13, kit::LaJiTong)

public:
    glm::vec2 openPos{0}, closePos{0};
    FIELDS(openPos, closePos)

    void OnOpen() override;
    void OnClose() override;
};

}  // namespace changfen
