#pragma once
// The basin feast: three taps on the source lay three raw layers into the one
// pot; then sauce pours, the lid slides on and the basin cooks. Done, it
// waits under its lid and burns after six seconds. A tap opens the lid, and
// each tap after serves one of its three portions straight from the pot to
// the customer with the least patience left.
//
// The pot is a kit cooker for its burning, its bin, its revive and its reset;
// its own steps count the layers and the portions.

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_hint.h"

#include "engine/anim/tweens.h"
#include "engine/scene/enum_names.h"

namespace chunjie {

NAMED_ENUM(MakePenCaiStep, int, Wait_Src_1 = 0, Wait_Src_2 = 1, Wait_Src_3 = 2, Making = 3, Done = 4,
           Keep_3 = 5, Keep_2 = 6, Keep_1 = 7, Hu = 8)

// The lid: it fades in as it slides onto the pot, and back off again.
class PenCaiGaiZi : public engine::Component {
    COMPONENT(PenCaiGaiZi, engine::Component)

public:
    engine::Ref<engine::TweenAlpha> fadeInAnim;
    engine::Ref<engine::TweenPosition> moveAnim;
    engine::Ref<engine::Object> image;
    FIELDS(fadeInAnim, moveAnim, image)

    void Entry();
    void Exit();
    void ExitFinished();

protected:
    void OnStart() override;
};

// The sauce jar: it swings in, tilts and hovers while sauce pours, and goes.
class PenCaiAddJiangAnim : public engine::Component {
    COMPONENT(PenCaiAddJiangAnim, engine::Component)

public:
    engine::Ref<engine::TweenPosition> moveAnim;
    engine::Ref<engine::TweenPosition> howerAnim;
    engine::Ref<engine::TweenAlpha> fadeAnim;
    engine::Ref<engine::TweenRotation> rotateAnim;
    engine::Ref<engine::Object> particle;
    FIELDS(moveAnim, howerAnim, fadeAnim, rotateAnim, particle)

    void Entry();
    void Exit();
    void Reset();

private:
    engine::Routine EntryProcess();
};

// On the fair's first level the source pulses while the pot waits for layers.
class MakePenCaiHintAnim : public kit::StepHint {
    COMPONENT(MakePenCaiHintAnim, kit::StepHint)

protected:
    void OnStart() override;
};

class MakePenCai : public kit::Cooker {
    COMPONENT(MakePenCai, kit::Cooker)

public:
    engine::Ref<engine::Object> sheng1, sheng2, sheng3;  // the raw layers
    engine::Ref<PenCaiAddJiangAnim> addJiangAnim;
    engine::Ref<PenCaiGaiZi> gaiZi;
    engine::Ref<engine::Object> shuAnim;  // the cooked portions, posed lv<grade>_<portion>
    engine::Ref<engine::Object> luAnim;   // the pot on its stove, posed "cooking" or "standby"
    engine::Ref<engine::Object> srcPenCai;
    std::shared_ptr<const engine::Template> portionPrefab;
    engine::Ref<kit::JiQiScaleAnim> jiQiScaleAnim;
    FIELDS(sheng1, sheng2, sheng3, addJiangAnim, gaiZi, shuAnim, luAnim, srcPenCai, portionPrefab,
           jiQiScaleAnim)

    kit::Recipe Describe() const override;
    MakePenCaiStep curStep() const { return step_; }
    // Every change of step is told on the bus, also one to the same step.
    void SetStep(MakePenCaiStep step);

    // A layer from the source; the third starts cooking.
    void OnNotifyTapSrc();
    // One portion to the waiting customer with the least patience; false when none takes it.
    bool TyeSendDonePenCai();
    void RestoreMake() override;

protected:
    void OnStart() override;
    engine::Routine Making() override { return Cook(false); }
    engine::Routine DoMakeInstant() override { return Cook(true); }
    void OnKaoHu() override;
    void OnRevived() override;
    void OnTap() override;

private:
    engine::Routine Cook(bool instant);
    engine::Routine AutoSendProcess();
    void Bounce();

    MakePenCaiStep step_ = MakePenCaiStep::Wait_Src_1;
    engine::Ref<engine::Object> curDonePenCai;  // a portion nobody has taken yet
};

// A portion on its way: served from the pot, never tapped by the player.
class DonePenCai : public kit::DoneBase {
    COMPONENT(DonePenCai, kit::DoneBase)

public:
    std::string GetSendFoodNotifyID() const override;
    bool TrySendPenCai() { return TrySendFood(); }
};

class NeedPenCai : public kit::PricedNeed {
    COMPONENT(NeedPenCai, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

KIT_TAP_SOURCE(SrcPenCai);

}  // namespace chunjie
