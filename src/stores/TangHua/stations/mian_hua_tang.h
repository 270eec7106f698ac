#pragma once
// Cotton candy: a tap on the sugar starts the first free machine, which takes
// sugar for half a second and then spins in colours that follow the sugar's
// grade. The finished candy slides out beside the machine, where a topping and
// a wrapping may go on, and is served from there; nothing of it burns.

#include "stores/TangHua/stations/tang_hua_config.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/cooker_food.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

#include "actions/node.h"

#include <array>

namespace tanghua {

class DoneMianHuaTang;

class MakeMianHuaTang : public kit::Station {
    COMPONENT(MakeMianHuaTang, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> itemRoots;
    engine::Ref<engine::Object> srcTang, srcPeiLiao, srcBaoZhuang;
    FIELDS(itemRoots, srcTang, srcPeiLiao, srcBaoZhuang)

    kit::StationPlan Describe() const override;
    // The finished candies beside the shown machines, in slot order.
    std::vector<DoneMianHuaTang*> Candies() const;
    // A source's topping or wrapping onto the first candy that takes it.
    bool OnNotifyTapSrcPeiLiao();
    bool OnNotifyTapSrcBaoZhuang();

protected:
    void OnStart() override;
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return itemRoots; }
};

class MakeMianHuaTangItem : public kit::Cooker {
    COMPONENT(MakeMianHuaTangItem, kit::Cooker)

public:
    engine::Ref<engine::Object> guoAnimation;                 // the machine
    std::vector<engine::Ref<engine::Object>> tangAnimations;  // the spinning sugar, one a sugar grade
    std::shared_ptr<const engine::Template> doneTemplate;
    FIELDS(guoAnimation, tangAnimations, doneTemplate)

    static constexpr float kSugarSeconds = 0.5f;

    engine::Ref<engine::Object> tangAnimation;
    std::string fangTangAnim;
    // The machine's clips for the six spinning phases, in order.
    std::string cookingAnim1, cookingAnim2, cookingAnim3, cookingAnim4, cookingAnim5, cookingAnim6;

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    void OnCreate() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;

private:
    std::array<const std::string*, 6> CookingAnims() const;
    void TakeSugar();
    void OnMakeDone();
};

class DoneMianHuaTang : public kit::CookerFood, public MianHuaTangInterFace {
    COMPONENT(DoneMianHuaTang, kit::CookerFood)

public:
    engine::Ref<engine::Object> peiLiao, baoZhuang;
    FIELDS(peiLiao, baoZhuang)

    // The candy slides from the machine's spout to where it is served from.
    static constexpr float kSlideSeconds = 0.25f;

    std::string GetSendFoodNotifyID() const override;
    MianHuaTangConfig GetConfig() const override;
    void OnMakeDone();
    bool AddPeiLiao() { return Add(peiLiao); }
    bool AddBaoZhuang() { return Add(baoZhuang); }
    void OnDoubleTap() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool Add(const engine::Ref<engine::Object>& part);
    std::unique_ptr<actions::CCNode> node;
};

class NeedMianHuaTang : public kit::PricedMarkedNeed<DoneMianHuaTang> {
    COMPONENT(NeedMianHuaTang, kit::PricedMarkedNeed<DoneMianHuaTang>)

public:
    engine::Ref<engine::Object> peiLiao, baoZhuang;
    FIELDS(peiLiao, baoZhuang)

    kit::OrderPlan Describe() const override;

protected:
    std::vector<kit::MarkedOption> Marks() const override;
};

class SrcMianHuaTang : public kit::SrcBase {
    COMPONENT(SrcMianHuaTang, kit::SrcBase)

public:
    engine::Ref<engine::Object> shao;  // the scoop, away while a machine takes sugar
    FIELDS(shao)

    bool CheckIsUnlock() const override;
    void OnTap() override;

protected:
    void OnStart() override;
};

KIT_TAP_SOURCE(SrcMianHuaTangPeiLiao);
KIT_TAP_SOURCE(SrcMianHuaTangBaoZhuang);

}  // namespace tanghua
