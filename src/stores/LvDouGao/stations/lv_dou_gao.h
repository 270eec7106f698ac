#pragma once
// Mung-bean cakes: a tap on the beans starts the one bean pot; a tap on the
// done pot fills every empty place of the tray beside it, and each tap on the
// tray lays one plain cake on the empty plate. There it takes at most one
// topping, then a stamp presses it into a shape, then the extra may go on; a
// tap serves it to a customer who ordered the same cake. A served or thrown
// plate is replaced by a fresh one; a batch left in the pot burns.

#include "stores/LvDouGao/stations/lv_dou_gao_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/tray_stock.h"

#include <glm/vec3.hpp>

namespace lvdougao {
namespace GameEvent = gamecore::GameEvent;

class DoneLvDouGao;
class LvDouGaoGuo;
class SrcLvDouGao;

class MakeLvDouGao : public kit::StationWithPlates<DoneLvDouGao> {
    COMPONENT(MakeLvDouGao, kit::StationWithPlates<DoneLvDouGao>)

public:
    engine::Ref<engine::Object> srcMian, srcT1, srcT2, srcS1, srcS2, srcP1;
    engine::Ref<SrcLvDouGao> srcLvDouGao;
    engine::Ref<kit::ScaleHintAnim> srcLvDouGaoHintAnim;
    FIELDS(srcMian, srcT1, srcT2, srcS1, srcS2, srcP1, srcLvDouGao, srcLvDouGaoHintAnim)

    kit::StationPlan Describe() const override;
    LvDouGaoGuo* guo() const;
    // The plate waiting in the holder; null while it loads or has just left.
    DoneLvDouGao* Plate() const;
    // The tray pulses when an option is tapped while its cake waits there.
    void CheckNoLvDouGaoHint() const;

    // A tap on the tray lays a plain cake on the waiting plate.
    bool OnTapSrcLvDouGao();
    // The option taps (toppings, stamps, the extra): each goes to the waiting
    // plate; one it cannot take points at the tray instead.
    bool OnTapSrcT1();
    bool OnTapSrcT2();
    bool OnTapSrcS1();
    bool OnTapSrcS2();
    bool OnTapSrcP1();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnNpcAllFoodReceived() override;

private:
    template <class Add>
    bool TapOption(Add add);
};

// The bean pot: its look, time and tray places follow its grade.
class LvDouGaoGuo : public kit::PosedCooker {
    COMPONENT(LvDouGaoGuo, kit::PosedCooker)

public:
    // The first tutorial's batch cooks in a short time, once.
    bool isAccelerateForGuide = false;
    FIELDS(isAccelerateForGuide)

    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override { return GameEvent::Request_Fill_Src_LvDouGao; }
    engine::Routine Making() override;
};

// The cakes waiting beside the pot, one place more than the pot's grade.
class SrcLvDouGao : public kit::TrayStock {
    COMPONENT(SrcLvDouGao, kit::TrayStock)

public:
    engine::Ref<kit::JiQiScaleAnim> hintAnim;
    FIELDS(hintAnim)

    kit::TrayPlan Describe() const override;
    bool CheckIsCanUse() const { return canUseCount() > 0; }
    bool CheckHavePos() const { return !IsFull(); }

protected:
    void OnCreate() override;
    void OnFilled(engine::Object& slot) override;
};

// A shaped cake by its topping and stamp, on the plate and in the bubble.
class LvDouGaoTypesRoot : public engine::Component {
    COMPONENT(LvDouGaoTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> t0s1, t0s2, t1s1, t1s2, t2s1, t2s2;
    FIELDS(t0s1, t0s2, t1s1, t1s2, t2s1, t2s2)

    LvDouGaoType type = LvDouGaoType::None;
    LvDouGaoShape shape = LvDouGaoShape::None;

    void SetType(LvDouGaoType aType, LvDouGaoShape aShape);
};

// A stamp: it drops onto the cake, squashes, springs back and lifts away
// fading, in real time, each time it is shown.
class LvDouGaoGaiAnim : public engine::Component {
    COMPONENT(LvDouGaoGaiAnim, engine::Component)

public:
    glm::vec3 fromPos{0}, toPos{0};
    float maxScale = 1.1f, minScale = 0.9f;
    bool isPlayOnEnable = true;
    FIELDS(fromPos, toPos, maxScale, minScale, isPlayOnEnable)

    void Play();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    glm::vec3 oriScale_{1};
};

class DoneLvDouGao : public kit::HeldPlate, public LvDouGaoInterFace {
    COMPONENT(DoneLvDouGao, kit::HeldPlate)

public:
    engine::Ref<engine::Object> t0BeforeShape, t1BeforeShape, t2BeforeShape, p1, smoke;
    engine::Ref<LvDouGaoTypesRoot> typesRoot;
    engine::Ref<engine::Object> gaiZhangAnim1, gaiZhangAnim2, feiJianAnim;
    FIELDS(t0BeforeShape, t1BeforeShape, t2BeforeShape, p1, smoke, typesRoot, gaiZhangAnim1, gaiZhangAnim2,
           feiJianAnim)

    LvDouGaoType curType = LvDouGaoType::None;
    LvDouGaoShape curShape = LvDouGaoShape::None;

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_LvDouGao); }
    LvDouGaoConfig GetConfig() const override { return {curType, curShape, kit::Shown(p1)}; }
    bool HasFood() const override { return curType != LvDouGaoType::None; }
    // Served once the stamp has pressed its shape.
    bool IsWhole() const override { return typesRoot && typesRoot->object().activeSelf(); }
    bool IsCanAddLvDouBing() const { return !HasFood() && curShape == LvDouGaoShape::None; }

    bool AddLvDouGao(MakeLvDouGao& make);
    bool AddT1(MakeLvDouGao& make) { return AddTopping(make, LvDouGaoType::T1); }
    bool AddT2(MakeLvDouGao& make) { return AddTopping(make, LvDouGaoType::T2); }
    bool SetShape(LvDouGaoShape shape, MakeLvDouGao& make);
    bool AddP1();
    void Reset() override;

protected:
private:
    bool AddTopping(MakeLvDouGao& make, LvDouGaoType topping);
    engine::Routine GaiZhangProcess(engine::Ref<MakeLvDouGao> make);
};

class NeedLvDouGao : public kit::PricedMarkedNeed<DoneLvDouGao> {
    COMPONENT(NeedLvDouGao, kit::PricedMarkedNeed<DoneLvDouGao>)

public:
    engine::Ref<engine::Object> p1;
    engine::Ref<LvDouGaoTypesRoot> typesRoot;
    FIELDS(p1, typesRoot)

    kit::OrderPlan Describe() const override;

protected:
    std::vector<kit::MarkedOption> Marks() const override;
    void ShowOptions() override;
};

KIT_TAP_SOURCE(SrcLvDou);
KIT_TAP_SOURCE(SrcLvDouGaoT1);
KIT_TAP_SOURCE(SrcLvDouGaoT2);
KIT_TAP_SOURCE(SrcLvDouGaoS1);
KIT_TAP_SOURCE(SrcLvDouGaoS2);
KIT_TAP_SOURCE(SrcLvDouGaoP1);

}  // namespace lvdougao
