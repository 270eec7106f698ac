#pragma once
// Claypot rice: a tap on the rice starts the first empty claypot; cooked
// rice waits under the open lid for meat and vegetables, in either order,
// and burns if they are not both in soon enough. With both in, the pot
// steams them under soy sauce, and the finished rice waits again until a tap
// moves it onto the first free plate, where soup and a fried egg may go on
// before it is served. Burnt rice is thrown away by a double tap on its pot.

#include "stores/HuoGuo/stations/huo_guo_config.h"

#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"

#include "engine/scene/enum_names.h"

namespace huoguo {

class DoneBaoZaiFan;
class MakeBaoZaiFanItem;

class MakeBaoZaiFan : public kit::StationWithPlates<DoneBaoZaiFan> {
    COMPONENT(MakeBaoZaiFan, kit::StationWithPlates<DoneBaoZaiFan>)

public:
    engine::Ref<engine::Object> srcMi, srcRou, srcCai, srcTang, srcTangCover, srcJianDan, srcJianDanCover;
    FIELDS(srcMi, srcRou, srcCai, srcTang, srcTangCover, srcJianDan, srcJianDanCover)

    kit::StationPlan Describe() const override;
    void OnSourceTap() override;
    // Finished rice onto the first free plate, the level told a frame later.
    bool OnRequestOut(MakeBaoZaiFanItem& cooker);

protected:
    void OnCreate() override;
    void OnStart() override;
};

NAMED_ENUM(MakeBaoZaiFanStep, int, Wait_Mi = 0, Zhu_Fan_1 = 1, Wait_Pei_Liao = 2, Zheng_Cai = 3, Done = 4,
           Hu = 5)

// One claypot, a plan of steps: the rice boils under the lid, waits with the
// lid off for its meat and greens, then steams under soy sauce. Its burn ring
// runs while the rice waits for its toppings and again once it is finished;
// a revive brings it back to the step it burnt in.
class MakeBaoZaiFanItem : public kit::StepCooker {
    COMPONENT(MakeBaoZaiFanItem, kit::StepCooker)

public:
    engine::Ref<engine::Object> gaiZiAnim, jiangYouAnim, wanRoot;
    engine::Ref<engine::Object> fanSheng, fanShu1, fanShu2, caiSheng, caiShu, rouSheng, rouShu;
    engine::Ref<kit::JiQiScaleAnim> rootScaleAnim;
    FIELDS(gaiZiAnim, jiangYouAnim, wanRoot, fanSheng, fanShu1, fanShu2, caiSheng, caiShu, rouSheng, rouShu,
           rootScaleAnim)

    // The step of the rice as the player sees it.
    MakeBaoZaiFanStep curStep() const;
    bool isAddedRou() const { return HasTaken("rou"); }
    bool isAddedCai() const { return HasTaken("cai"); }
    bool TryAddMi() { return curState == kit::CommonMakeState::Reset && CheckFill(); }
    bool TryAddRou() { return TryAdd("rou"); }
    bool TryAddCai() { return TryAdd("cai"); }

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
    void OnTaken(std::string_view ingredient) override;
    void OnRevived() override;
};

class DoneBaoZaiFan : public kit::HeldPlate, public BaoZaiFanInterFace {
    COMPONENT(DoneBaoZaiFan, kit::HeldPlate)

public:
    engine::Ref<engine::Object> baoZaiFan, tang, jianDan, smokeDone, cover, wanRoot;
    FIELDS(baoZaiFan, tang, jianDan, smokeDone, cover, wanRoot)

    std::string GetSendFoodNotifyID() const override;
    BaoZaiFanConfig GetConfig() const override { return {kit::Shown(tang), kit::Shown(jianDan)}; }
    bool HasFood() const override { return kit::Shown(baoZaiFan); }
    // Rice still sliding over from its pot is not yet served or thrown away.
    bool IsWhole() const override { return HasFood() && !arriving; }
    void OnDoubleTap() override;
    void Reset() override;

    bool AddBaoZaiFan(const MakeBaoZaiFanItem& cooker);
    bool AddTang() { return PutTopping(tang); }
    bool AddJianDan() { return PutTopping(jianDan); }

protected:
    void OnDestroy() override;

private:
    bool arriving = false;
    std::unique_ptr<actions::CCNode> moveNode;
};

class NeedBaoZaiFan : public kit::PricedMarkedNeed<DoneBaoZaiFan> {
    COMPONENT(NeedBaoZaiFan, kit::PricedMarkedNeed<DoneBaoZaiFan>)

public:
    engine::Ref<engine::Object> tang, jianDan;
    FIELDS(tang, jianDan)

    kit::OrderPlan Describe() const override;

protected:
    // The claypot's meat is priced by its grade, its greens come with it.
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcBaoZaiMi);
KIT_TAP_SOURCE(SrcBaoZaiRou);
KIT_TAP_SOURCE(SrcBaoZaiCai);
KIT_TAP_SOURCE(SrcBaoZaiTang);
KIT_TAP_SOURCE(SrcBaoZaiDan);

}  // namespace huoguo
