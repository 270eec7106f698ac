#pragma once
// The painted lantern, made one at a time: a tap on a lantern type lays its
// covered lantern on the table; rubbing the cover off paints it; a tap on
// the core lights it; a tap on the lit lantern sends it into the basket of
// three, where a tap serves it to a customer who ordered that type. A double
// tap on the table's lantern, or on one in the basket, throws it away.

#include "stores/N2/stations/hua_deng_draw.h"
#include "stores/N2/stations/lantern_glow.h"
#include "stores/N2/stations/lantern_image.h"
#include "stores/N2/stations/n2_config.h"

#include "gameplay/kit/done_base.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/shelf.h"
#include "gameplay/kit/tap_item.h"

#include "engine/scene/template.h"

namespace n2 {

// The hand that shows a first-time painter how to rub.
class HuaDengGuide : public gamecore::GameEventBehaviour {
    COMPONENT(HuaDengGuide, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> handSkeletonAnim;  // the hand, pressing and resting
    engine::Ref<engine::Object> handMoveAnim;      // carries the hand to and fro over the lantern
    FIELDS(handSkeletonAnim, handMoveAnim)

    void StartGuide();
    void StopGuide();
};

class MakeHuaDeng : public gamecore::GameEventBehaviour {
    COMPONENT(MakeHuaDeng, gamecore::GameEventBehaviour)

public:
    enum class MakeHuaDengStep { Wait_Type, Drawing, Wait_Deng_Xin, Done };

    engine::Ref<HuaDengGuide> huaDengGuide;
    engine::Ref<HuaDengDrawDetector> drawDetector;
    engine::Ref<LanternImage> dengXin;  // the lit lantern
    engine::Ref<engine::Object> srcT1, srcT2, srcT3, srcDengXin;
    std::shared_ptr<const engine::Template> donePrefab, makeEffect;
    engine::Ref<engine::Object> dianZhi;        // the paper and brush, while the lantern is unlit
    engine::Ref<engine::Object> dengXingTools;  // the candle stand, under the lit lantern
    engine::Ref<engine::Object> blankLantern;   // the unpainted lantern, while no type is chosen
    engine::Ref<kit::TapItem> tapArea;
    engine::Ref<kit::Shelf> container;
    engine::Ref<HuaDengMask> huaDengMask;  // the light round lit lanterns
    FIELDS(huaDengGuide, drawDetector, dengXin, srcT1, srcT2, srcT3, srcDengXin, donePrefab, makeEffect,
           dianZhi, dengXingTools, blankLantern, tapArea, container, huaDengMask)

    MakeHuaDengStep curStep = MakeHuaDengStep::Wait_Type;
    HuaDengConfig curMakeConfig;

    bool OnTapSrcType(int type);
    void OnDrawDone();
    bool OnTapDengXin();
    void OnTap();
    void OnDoubleTap();
    // Back to waiting for a type, with only the blank lantern on the table.
    bool RestoreMake();

protected:
    void OnStart() override;

private:
    void Hook(std::string_view hook, engine::Object* object = nullptr);
    engine::Routine AutoSendProcess();
};

// A lit lantern glows where it stands, in the light of its basket slot,
// until it is gone.
class DoneHuaDeng : public kit::DoneBase, public HuaDengInterFace {
    COMPONENT(DoneHuaDeng, kit::DoneBase)

public:
    engine::Ref<LanternImage> huaDeng;
    engine::Ref<engine::Object> maskRefNode;  // where its light is centred
    FIELDS(huaDeng, maskRefNode)

    HuaDengConfig config;
    engine::Ref<HuaDengMask> huaDengMask;
    int posIndex = 0;  // its basket slot, 1 to 3; 0 before it has one

    void Init(const HuaDengConfig& made, HuaDengMask* mask);
    void InitMask(int index) { posIndex = index; }
    void StopMask();
    HuaDengConfig GetConfig() const override { return config; }
    std::string GetSendFoodNotifyID() const override;
    void OnTap() override;
    void OnDoubleTap() override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;
};

// The basket of lit lanterns; the level hears of each that lands there.
class ContainerDoneHuaDeng : public kit::Shelf {
    COMPONENT(ContainerDoneHuaDeng, kit::Shelf)
    KIT_SHELF_SLOTS(doneRoots)

protected:
    void OnStart() override;
    void foodMoveFinished(kit::DoneBase& dish) override;
};

class NeedHuaDeng : public kit::OptionsNeed<DoneHuaDeng> {
    COMPONENT(NeedHuaDeng, kit::OptionsNeed<DoneHuaDeng>)

public:
    engine::Ref<LanternImage> huaDeng;
    FIELDS(huaDeng)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override;
};

}  // namespace n2
