#pragma once
// Rice noodles: up to three strainers dip noodles into one shared pot; cooked
// noodles are lifted into bowls, the broth topping is ladled over them, and
// greens and an egg may go on top. A bowl with noodles and topping is served
// by a tap to a customer who ordered the same greens and egg; noodles left
// too long in the pot burn.

#include "stores/MiXian/stations/mi_xian_config.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/src_base.h"

#include "actions/node.h"

namespace mixian {

class DoneMiXian;
class MakeMiXianItem;

class MakeMiXian : public kit::StationWithPlates<DoneMiXian> {
    COMPONENT(MakeMiXian, kit::StationWithPlates<DoneMiXian>)

public:
    engine::Ref<engine::Object> srcMiXian, srcJiaoTou, srcCai, srcDan;
    engine::Ref<engine::Object> guoZhuMianAnim;  // the pot, posed as boiling or standing
    FIELDS(srcMiXian, srcJiaoTou, srcCai, srcDan, guoZhuMianAnim)

    std::string guoZhuMianAnimName, guoStaticAnimName;
    bool isInZhuMian = false;

    kit::StationPlan Describe() const override;
    // The taps on the topping, the greens and the egg: each goes into the first
    // bowl that takes it; false when none did.
    bool OnNotifyTapJiaoTouSrc();
    bool OnNotifyTapCaiSrc();
    bool OnNotifyTapDanSrc();
    // Noodles of `cooker` into a bowl; false when no bowl takes them.
    bool OnRequestOutMiXian(MakeMiXianItem& cooker);
    // A bowl has come to hold noodles and topping.
    void OnBowlWhole(DoneMiXian& bowl);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnSourceTap() override;

private:
    void OnMiXianChuGuo(const MakeMiXianItem& emptied, DoneMiXian& bowl);
};

class MakeMiXianItem : public kit::Cooker {
    COMPONENT(MakeMiXianItem, kit::Cooker)

public:
    engine::Ref<engine::Object> louAnim;  // the strainer with its noodles
    FIELDS(louAnim)

    float skeletonTimeScale = 1;

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnKaoHu() override;
    void OnTapDone() override;
    void OnRevived() override;

private:
    void MoveStrainer(float y);
    std::unique_ptr<actions::CCNode> actionNode;
};

class DoneMiXian : public kit::HeldPlate, public MiXianInterFace {
    COMPONENT(DoneMiXian, kit::HeldPlate)

public:
    engine::Ref<engine::Object> miXian, jiaoTou, miXianAndJiaoTou, qingCai, jiDan, smokeDone;
    engine::Ref<engine::Object> jiaoTouFeiAnim;  // the splash
    FIELDS(miXian, jiaoTou, miXianAndJiaoTou, qingCai, jiDan, smokeDone, jiaoTouFeiAnim)

    std::string GetSendFoodNotifyID() const override;
    void Reset() override;
    MiXianConfig GetConfig() const override;
    bool IsWhole() const override;
    bool HasFood() const override;

    bool AddMiXian();
    bool AddJiaoTou();
    bool AddQingCai() { return PutTopping(qingCai); }
    bool AddJiDan() { return PutTopping(jiDan); }
    bool IsHaveMianNoTang() const;
    bool IsHaveTangNoMian() const;

protected:
private:
    // Noodles or topping landed: the complete bowl when both are in now.
    void Landed(const engine::Ref<engine::Object>& alone, const engine::Ref<engine::Object>& other);
    void Splash();
};

class NeedMiXian : public kit::MarkedOptionsNeed<DoneMiXian> {
    COMPONENT(NeedMiXian, kit::MarkedOptionsNeed<DoneMiXian>)

public:
    engine::Ref<engine::Object> qingCai, jiDan;
    FIELDS(qingCai, jiDan)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_MiXian"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcMiXian);
KIT_TAP_SOURCE(SrcMiXianJiaoTou);
KIT_TAP_SOURCE(SrcMiXianCai);
KIT_TAP_SOURCE(SrcMiXianDan);

}  // namespace mixian
