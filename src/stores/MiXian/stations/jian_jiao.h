#pragma once
// Fried dumplings: up to three pans fry what the grade of the dish gives
// (dumplings, then pan-fried buns, then spring rolls), the food moves onto
// up to three plates and may take sauce. A plate with food is served by a
// tap to a customer who ordered the same sauce; food left in a pan burns.

#include "stores/MiXian/stations/mi_xian_config.h"

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"

namespace mixian {

class DoneJianJiao;

class MakeJianJiao : public kit::StationWithPlates<DoneJianJiao> {
    COMPONENT(MakeJianJiao, kit::StationWithPlates<DoneJianJiao>)

public:
    engine::Ref<engine::Object> srcJianJiao, srcJianJiaoJiang;
    FIELDS(srcJianJiao, srcJianJiaoJiang)

    kit::StationPlan Describe() const override;
    // The done food of a pan onto the first plate that takes it.
    bool OnRequestOutJianJiao();
    // The sauce onto the first plate that takes it; false when none did.
    bool OnNotifyTapJiangSrc();

protected:
    void OnStart() override;
};

class MakeJianJiaoItem : public kit::PosedCooker {
    COMPONENT(MakeJianJiaoItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
};

class DoneJianJiao : public kit::FoodPlate, public JianJiaoInterFace {
    COMPONENT(DoneJianJiao, kit::FoodPlate)

public:
    engine::Ref<engine::Object> jianJiao, jiang, doneSmoke;
    FIELDS(jianJiao, jiang, doneSmoke)

    std::string GetSendFoodNotifyID() const override;
    void Reset() override;
    JianJiaoConfig GetConfig() const override;

    bool AddJianJiao();
    bool AddJiang() { return PutTopping(jiang); }

protected:
    const engine::Ref<engine::Object>& Food() const override { return jianJiao; }
};

class NeedJianJiao : public kit::MarkedOptionsNeed<DoneJianJiao> {
    COMPONENT(NeedJianJiao, kit::MarkedOptionsNeed<DoneJianJiao>)

public:
    engine::Ref<engine::Object> jiang;
    FIELDS(jiang)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_JianJiao"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcJianJiao);
KIT_TAP_SOURCE(SrcJianJiaoJiang);

}  // namespace mixian
