#pragma once
// Grass jelly: a tap on the board cuts a batch in three stages to the rhythm
// of the cleaver, and when it is done a cup stands in every empty place.
// Pearls and beans go into the first cup without them. A cup is served by a
// tap; one with a topping can be thrown away by a double tap, a plain one
// cannot. Nothing burns here.

#include "stores/DanZai/stations/dan_zai_config.h"

#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"

namespace danzai {

class DoneShaoXianCao;

class MakeShaoXianCao : public kit::BatchStation {
    COMPONENT(MakeShaoXianCao, kit::BatchStation)

public:
    engine::Ref<engine::Object> srcZhenZhu, srcDouDou;
    engine::Ref<engine::Object> skeletonAnim;  // the board and its cleaver
    FIELDS(srcZhenZhu, srcDouDou, skeletonAnim)

    static constexpr int kChops = 20;
    static constexpr float kInstantCutSpeed = 6;
    static constexpr float kInstantCutSeconds = 0.2f;

    std::string standbyAnimName, makeAnimName1, makeAnimName2, makeAnimName3, resetAnimName;

    kit::BatchPlan Describe() const override;
    void Reset() override;
    // The seconds between two chops of the cleaver.
    float ChopInterval() const;
    // A topping onto the first cup that takes it; false when none does.
    bool OnNotifyTapSrcDouDou();
    bool OnNotifyTapSrcZhenZhu();

protected:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnGameEnd() override;

private:
    bool AddToFirstCup(bool (DoneShaoXianCao::*add)());
    engine::Routine PlayQieAudio();
    void StartChopping();
    void StopChopping();
    // The cutting is over: the cleaver goes back and the cups stand.
    void Finish(bool instant);

    engine::RoutineHandle qieCaiAudioRoutine;
};

class DoneShaoXianCao : public kit::DoneBase, public ShaoXianCaoInterFace {
    COMPONENT(DoneShaoXianCao, kit::DoneBase)

public:
    engine::Ref<engine::Object> xianChaoDone, guanZi, shuiLiuParticle, douDou, zhenZhu, addAnimRoot;
    FIELDS(xianChaoDone, guanZi, shuiLiuParticle, douDou, zhenZhu, addAnimRoot)

    std::string GetSendFoodNotifyID() const override;
    void Reset() override;
    void OnTap() override;
    void OnDoubleTap() override;
    ShaoXianCaoConfig GetConfig() const override;

    bool AddDouDou() { return Add(douDou); }
    bool AddZhenZhu() { return Add(zhenZhu); }

protected:
    void OnStart() override;

private:
    bool Add(const engine::Ref<engine::Object>& topping);
};

class NeedShaoXianCao : public kit::MarkedOptionsNeed<DoneShaoXianCao> {
    COMPONENT(NeedShaoXianCao, kit::MarkedOptionsNeed<DoneShaoXianCao>)

public:
    engine::Ref<engine::Object> douDou, zhenZhu;
    FIELDS(douDou, zhenZhu)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_ShaoXianCao"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcZhenZhu);
KIT_TAP_SOURCE(SrcDouDou);

}  // namespace danzai
