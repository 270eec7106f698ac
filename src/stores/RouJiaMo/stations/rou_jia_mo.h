#pragma once
// Meat buns: a flat bun fries on both sides on a griddle, is lifted onto a
// plate, takes chopped meat from the filling stock and maybe garnish, and a
// filled bun is served by a tap to a customer who ordered the same garnish.
// A bun left too long on the griddle burns.

#include "stores/RouJiaMo/stations/rou_jia_mo_config.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/src_base.h"

namespace roujiamo {

class DoneRouJiaMo;

class MakeRouJiaMo : public kit::StationWithPlates<DoneRouJiaMo> {
    COMPONENT(MakeRouJiaMo, kit::StationWithPlates<DoneRouJiaMo>)

public:
    engine::Ref<engine::Object> srcMoMo, srcRouXian, srcDianCai;
    engine::Ref<engine::Object> caiBanTapArea;  // the chopping board's tap area, for the first lesson
    FIELDS(srcMoMo, srcRouXian, srcDianCai, caiBanTapArea)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;

private:
    bool OnRequestOutMoMo();
    bool AddDianCai();
};

// One griddle: the bun is put on, fried, turned over, fried again and done.
class MakeRouJiaMoItem : public kit::Cooker {
    COMPONENT(MakeRouJiaMoItem, kit::Cooker)

public:
    engine::Ref<engine::Object> skeletonAnim;  // the bun on the griddle, posed by its step
    FIELDS(skeletonAnim)

    float speedScale = 1;
    std::string fangAnimName = "put", jianAnimName1 = "fry_1", fanAnimName = "turnover",
                jianAnimName2 = "fry_2", shuAnimName = "done", huAnimName = "kaohu";

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnKaoHu() override;
    void OnTapDone() override;
    void OnRevived() override;
};

class DoneRouJiaMo : public kit::HeldPlate, public RouJiaMoInterFace {
    COMPONENT(DoneRouJiaMo, kit::HeldPlate)

public:
    engine::Ref<engine::Object> moMo, moMoRouXian, dianCai, doneSmoke;
    FIELDS(moMo, moMoRouXian, dianCai, doneSmoke)

    std::string GetSendFoodNotifyID() const override;
    void Reset() override;
    RouJiaMoConfig GetConfig() const override;
    // A bun is served only once it holds its filling.
    bool IsWhole() const override;
    bool HasFood() const override;
    bool HasFilling() const { return IsWhole(); }

    bool AddMoMo();
    bool AddRouXian();
    bool AddDianCai() { return PutTopping(dianCai); }
};

class NeedRouJiaMo : public kit::MarkedOptionsNeed<DoneRouJiaMo> {
    COMPONENT(NeedRouJiaMo, kit::MarkedOptionsNeed<DoneRouJiaMo>)

public:
    engine::Ref<engine::Object> dianCai;
    FIELDS(dianCai)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_RouJiaMo"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcMoMo);
KIT_TAP_SOURCE(SrcMoMoDianCai);

}  // namespace roujiamo
