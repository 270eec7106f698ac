#pragma once
// Sour plum drink: one to three machines fill cups by themselves, when the
// story visitor orders, when rush time starts and again whenever a cup has
// been served. A machine's spout comes out, pours into the empty cup that
// stands in it and goes back; the filled cup then waits in the machine until
// a tap serves it. The drink never burns.

#include "gameplay/kit/cooker_food.h"
#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/priced_need.h"

namespace lengmian {

class MakeSuanMeiTang : public kit::DispenserStation {
    COMPONENT(MakeSuanMeiTang, kit::DispenserStation)

public:
    kit::StationPlan Describe() const override;

protected:
    void OnGameEnd() override;
};

class MakeSuanMeiTangItem : public kit::DispenserMachine {
    COMPONENT(MakeSuanMeiTangItem, kit::DispenserMachine)

public:
    engine::Ref<engine::Object> shuiLiuParticle;               // the stream while it pours
    std::vector<engine::Ref<engine::Object>> beiZiAnimations;  // the empty cup, one by the drink's grade
    std::shared_ptr<const engine::Template> suanMeiTangTemplate;
    FIELDS(shuiLiuParticle, beiZiAnimations, suanMeiTangTemplate)

    engine::Ref<engine::Object> beiZiAnimation;
    float fillAnimTime = 0;
    float animTimeScale = 1;
    std::string chuXianAnimName, daoAnimName, xiaoShiAnimName, beiZiDaoAnimName, beiZiDoneAnimName;

    kit::Recipe Describe() const override;
    void RestoreMake() override;
    // The level's end: the spout stops where it is and the pouring falls silent.
    void OnGameEnd();

protected:
    void OnCreate() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    const std::shared_ptr<const engine::Template>& CupTemplate() const override {
        return suanMeiTangTemplate;
    }

private:
    void PutFilledCup();
};

class DoneSuanMeiTang : public kit::DispensedFood {
    COMPONENT(DoneSuanMeiTang, kit::DispensedFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedSuanMeiTang : public kit::PricedNeed {
    COMPONENT(NeedSuanMeiTang, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace lengmian
