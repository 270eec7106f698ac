#pragma once
// Rice cakes of two kinds, each from its own source. The first free pan
// covers the cake, steams it and opens again, and the cake waits on its own
// plate in the pan until a tap serves it or a double tap throws it away.
// Rice cakes never burn. The grade of the pans sets how many stand (one more
// than the grade) and how fast they steam.

#include "stores/ChunJie/stations/chun_jie_config.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/cooker_food.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

namespace chunjie {

class MakeNianGao : public kit::Station {
    COMPONENT(MakeNianGao, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> boardItemsRoot;  // the empty boards where no pan stands
    std::vector<engine::Ref<engine::Object>> nianGaoRoots;    // the pans' places
    engine::Ref<engine::Object> srcNianGao1, srcNianGao2;
    FIELDS(boardItemsRoot, nianGaoRoots, srcNianGao1, srcNianGao2)

    kit::StationPlan Describe() const override;
    // A pan is free for a new cake.
    bool CheckIsCanGuide() const;

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return nianGaoRoots; }
    const std::vector<engine::Ref<engine::Object>>* Locks() const override { return &boardItemsRoot; }
};

class MakeNianGaoItem : public kit::Cooker {
    COMPONENT(MakeNianGaoItem, kit::Cooker)

public:
    engine::Ref<engine::Object> guoAnimation;  // the pan's cover, posed by its step
    std::shared_ptr<const engine::Template> donePrefab;
    FIELDS(guoAnimation, donePrefab)

    float animScale = 1;
    std::string putName, cookingName, doneName;

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    void OnStart() override;
    engine::Routine Making() override { return Steam(false); }
    engine::Routine DoMakeInstant() override { return Steam(true); }
    void OnDoubleTap() override;

private:
    engine::Routine Steam(bool instant);
};

// The cake waits on its plate in the pan: a tap serves it and empties the pan.
class DoneNianGao : public kit::CookerFood, public NianGaoInterFace {
    COMPONENT(DoneNianGao, kit::CookerFood)

public:
    engine::Ref<engine::Object> type1, type2;
    FIELDS(type1, type2)

    int curType = 0;

    std::string GetSendFoodNotifyID() const override;
    void InitWithType(int type);
    void OnTap() override;
    void OnDoubleTap() override;
    NianGaoConfig GetConfig() const override { return {curType}; }
};

class NeedNianGao : public kit::MarkedOptionsNeed<DoneNianGao> {
    COMPONENT(NeedNianGao, kit::MarkedOptionsNeed<DoneNianGao>)

public:
    engine::Ref<engine::Object> type1, type2;
    FIELDS(type1, type2)

    std::string GetSendFoodNotifyID() const override;

protected:
    // The cake of the kind ordered shows, and its price is the dish's.
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcNianGao1);
KIT_TAP_SOURCE(SrcNianGao2);

}  // namespace chunjie
