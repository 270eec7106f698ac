#pragma once
// Milk tea: one to three dispensers, from the first place, fill cups by
// themselves when the story visitor orders, when rush time starts and again
// whenever a cup has been served. The pourer slides in, tilts and bobs while
// the tea runs into the cup. Milk tea never burns and is never thrown away.

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/priced_need.h"

#include "engine/anim/tweens.h"

namespace xinjiang {

// The pouring machine: it slides, tilts and fades in, and bobs once it is in.
class JiangNaiChaJi : public engine::Component {
    COMPONENT(JiangNaiChaJi, engine::Component)

public:
    engine::Ref<engine::TweenPosition> tweenMove, tweenUpDown;
    engine::Ref<engine::TweenRotation> tweenRotate;
    engine::Ref<engine::TweenAlpha> tweenFade;
    FIELDS(tweenMove, tweenUpDown, tweenRotate, tweenFade)

    void Entry();
    void EntryFinished();
    void Exit();
    void Reset();

protected:
    void OnStart() override;

private:
    std::vector<engine::Tween*> Moves() const;
};

class MakeJiangNaiCha : public kit::DispenserStation {
    COMPONENT(MakeJiangNaiCha, kit::DispenserStation)

public:
    kit::StationPlan Describe() const override;

protected:
    void OnGameEnd() override;
};

class MakeJiangNaiChaItem : public kit::DispenserMachine {
    COMPONENT(MakeJiangNaiChaItem, kit::DispenserMachine)

public:
    engine::Ref<engine::Object> beiZiAnim, shuiLiuParticle;
    std::shared_ptr<const engine::Template> doneItemPrefab;
    FIELDS(beiZiAnim, shuiLiuParticle, doneItemPrefab)

    std::string beiZiStandbyAnimName, beiZiDaoAnimName, beiZiDoneAnimName;
    float fillAnimTime = 7;
    float animTimeScale = 1;

    kit::Recipe Describe() const override;
    void RestoreMake() override;
    // The level is over: the pourer goes back and the tea stops.
    void OnGameEnd();

protected:
    void OnCreate() override;
    const std::shared_ptr<const engine::Template>& CupTemplate() const override { return doneItemPrefab; }
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;

private:
    engine::Routine Fill(bool instant);
    JiangNaiChaJi* Pourer() const;
};

class DoneJiangNaiCha : public kit::DispensedFood {
    COMPONENT(DoneJiangNaiCha, kit::DispensedFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

// Priced by the grade that the bubble's cup picture names.
class NeedJiangNaiCha : public kit::PricedNeed {
    COMPONENT(NeedJiangNaiCha, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace xinjiang
