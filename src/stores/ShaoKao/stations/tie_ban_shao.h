#pragma once
// The iron plate: meat (squid, steak or oyster) fries on the meat cookers
// and an egg on the egg cookers; a tap on done food puts it on a plate, and
// a plate that holds a meat and the egg, whichever came first, is served by
// a tap to a customer who ordered that meat. Food left on the iron burns.

#include "stores/ShaoKao/stations/shao_kao_config.h"

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"

#include <algorithm>

namespace shaokao {

class DoneTieBanShao;

class MakeTieBanShao : public kit::StationWithPlates<DoneTieBanShao> {
    COMPONENT(MakeTieBanShao, kit::StationWithPlates<DoneTieBanShao>)

public:
    std::vector<engine::Ref<engine::Object>> makeDanItemsRoot;
    engine::Ref<engine::Object> srcYouYu, srcShengHao, srcNiuPai, srcDan;
    // Shown in a level without the dish; it stands outside the station, which hides.
    engine::Ref<engine::Object> lockLvNotOpen;
    FIELDS(makeDanItemsRoot, srcYouYu, srcShengHao, srcNiuPai, srcDan, lockLvNotOpen)

    kit::StationPlan Describe() const override;
    // The cookers of the shown egg places, in place order.
    std::vector<kit::Cooker*> EggCookers() const;
    bool OnNotifyTapSrcDan();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnNpcAllFoodReceived() override;
    void OnGameEnd() override;

private:
    bool OnRequestOutTieBanShao(int meat);
    bool OnRequestOutTieBanDan();
};

// A cooker of the iron plate, in two steps: a puff as the food goes on, then
// it fries for the cooker's time, and waits, done, until a plate takes it.
class TieBanCooker : public kit::StepCooker {
    COMPONENT(TieBanCooker, kit::StepCooker)

public:
    engine::Ref<engine::Object> smokeStart;
    FIELDS(smokeStart)

    void RestoreMake() override;

protected:
    // The food's looks, the one that fries now, and the set its poses are named in.
    virtual std::vector<engine::Ref<engine::Object>> Looks() const = 0;
    virtual size_t LookNow() const { return 0; }
    virtual std::string PoseSet() const = 0;
    virtual std::string_view OutEvent() const = 0;
    virtual std::string DoneHook() const = 0;

    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
};

class MakeTieBanShaoItem : public TieBanCooker {
    COMPONENT(MakeTieBanShaoItem, TieBanCooker)

public:
    engine::Ref<engine::Object> youYuAnim, niuPaiAnim, shengHaoAnim;
    FIELDS(youYuAnim, niuPaiAnim, shengHaoAnim)

    // Starts frying `meat` (a TieBanShaoType) when idle; false when busy or unknown.
    bool StartMake(int meat);

protected:
    std::vector<engine::Ref<engine::Object>> Looks() const override {
        return {youYuAnim, niuPaiAnim, shengHaoAnim};
    }
    size_t LookNow() const override { return size_t(std::clamp(kind, 1, 3) - 1); }
    std::string PoseSet() const override;
    std::string_view OutEvent() const override;
    std::string DoneHook() const override { return "OnTieBanShaoKaoDone"; }
};

class MakeTieBanDanItem : public TieBanCooker {
    COMPONENT(MakeTieBanDanItem, TieBanCooker)

public:
    engine::Ref<engine::Object> skeletonAnim;
    FIELDS(skeletonAnim)

protected:
    std::vector<engine::Ref<engine::Object>> Looks() const override { return {skeletonAnim}; }
    std::string PoseSet() const override { return ""; }
    std::string_view OutEvent() const override;
    std::string DoneHook() const override { return "OnTieBanDanKaoDone"; }
};

// The meat as a picture shows it, on a plate and in the order bubble.
class TieBanShaoTypesRoot : public engine::Component {
    COMPONENT(TieBanShaoTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> youYu, shengHao, niuPai;
    FIELDS(youYu, shengHao, niuPai)

    int type = 0;
    void SetType(int meat);
};

class DoneTieBanShao : public kit::HeldPlate, public TieBanShaoInterFace {
    COMPONENT(DoneTieBanShao, kit::HeldPlate)

public:
    engine::Ref<TieBanShaoTypesRoot> tieBanShao;
    engine::Ref<engine::Object> jianDan, smokeDone;
    FIELDS(tieBanShao, jianDan, smokeDone)

    std::string GetSendFoodNotifyID() const override;
    TieBanShaoConfig GetConfig() const override { return {tieBanShao ? tieBanShao->type : 0}; }
    void Reset() override;

    bool IsCanSend() const { return HasRou() && HasDan(); }
    bool IsHaveDanNoRou() const { return HasDan() && !HasRou(); }
    bool IsHaveRouNoDan() const { return HasRou() && !HasDan(); }
    bool IsWhole() const override { return IsCanSend(); }
    bool HasFood() const override { return HasRou() || HasDan(); }

    bool AddRou(int meat);
    bool AddDan();

protected:
private:
    bool HasRou() const { return tieBanShao && tieBanShao->object().activeSelf(); }
    bool HasDan() const { return jianDan && jianDan->activeSelf(); }
};

class NeedTieBanShao : public kit::PricedOptionsNeed<DoneTieBanShao> {
    COMPONENT(NeedTieBanShao, kit::PricedOptionsNeed<DoneTieBanShao>)

public:
    engine::Ref<TieBanShaoTypesRoot> tieBanShao;
    engine::Ref<engine::Object> jianDan;
    FIELDS(tieBanShao, jianDan)

    // Priced by the grade of the ordered meat.
    kit::OrderPlan Describe() const override;

protected:
    void ShowOptions() override;
};

class SrcTieBanMeat : public kit::SrcBase {
    COMPONENT(SrcTieBanMeat, kit::SrcBase)

public:
    bool CheckIsUnlock() const override;
    void OnTap() override;

protected:
    virtual TieBanShaoType Meat() const = 0;
};

#define SHAOKAO_MEAT_SOURCE(Name, MeatValue)                                       \
    class Name : public SrcTieBanMeat {                                            \
        COMPONENT(Name, SrcTieBanMeat)                                             \
                                                                                   \
    protected:                                                                     \
        TieBanShaoType Meat() const override { return TieBanShaoType::MeatValue; } \
    };
SHAOKAO_MEAT_SOURCE(SrcTieBanYouYu, You_Yu)
SHAOKAO_MEAT_SOURCE(SrcTieBanNiuPai, Niu_Pai)
SHAOKAO_MEAT_SOURCE(SrcTieBanShengHao, Sheng_Hao)
#undef SHAOKAO_MEAT_SOURCE

KIT_TAP_SOURCE(SrcTieBanDan);

}  // namespace shaokao
