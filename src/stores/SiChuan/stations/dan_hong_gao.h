#pragma once
// Wheel cakes: a tap on the batter fills the first free pan; once the batter
// has baked, a filling tap fills the first pan waiting for one, and a tap on
// the filled pan moves the cake into the basket beside the pans, from where
// a tap serves it. The cooked batter burns when it waits too long for its
// filling and its trip to the basket together: the ring runs on through both.

#include "stores/SiChuan/stations/si_chuan_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/shelf.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"
#include "gameplay/kit/step_cooker.h"

namespace sichuan {
namespace GameEvent = gamecore::GameEvent;

class DoneDanHongGao;
class DanHongGaoTypesRoot;

class MakeDanHongGao : public kit::Station {
    COMPONENT(MakeDanHongGao, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> makeItemsRoot;
    engine::Ref<kit::SrcBase> srcMian;
    engine::Ref<engine::Object> srcT1, srcT2, srcT3, srcT4, srcT5;
    FIELDS(makeItemsRoot, srcMian, srcT1, srcT2, srcT3, srcT4, srcT5)

    kit::StationPlan Describe() const override;
    // The filling goes to the first pan in station order that waits for one.
    bool GiveFilling(int type);

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return makeItemsRoot; }
    void OnStart() override;
};

NAMED_ENUM(DanHongGaoMakeState, int, Reset = 0, Cooking = 1, Wait_Type = 2, Done = 3, Hu = 4)

// One pan: the batter bakes, waits for a filling and then for the tap that
// moves the cake to the basket. The cake is made at the first filling and
// waits hidden on the pan; a pan emptied with its cake still there keeps it
// for the next filling.
class MakeDanHongGaoItem : public kit::StepCooker {
    COMPONENT(MakeDanHongGaoItem, kit::StepCooker)

public:
    engine::Ref<engine::Object> skeletonAnim, circleAnim;
    engine::Ref<DanHongGaoTypesRoot> tempTypesRoot;
    std::shared_ptr<const engine::Template> doneItemTemplate;
    FIELDS(skeletonAnim, circleAnim, tempTypesRoot, doneItemTemplate)

    int curType = 0;  // the filling put on the pan, a DanHongGaoType
    engine::Ref<DoneDanHongGao> curDoneItem;

    DanHongGaoMakeState State() const;
    // Fills cooked batter; false unless the pan waits for a filling.
    bool TrySetType(int type);
    void RestoreMake() override;

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
    void OnTaken(std::string_view ingredient) override;
    void OnTap() override;

private:
    // The plan's steps: the batter poured, baking, waiting for a filling, filled.
    static constexpr int kWaitType = 2, kFilled = 3;
};

// The filling a cake shows, on the pan, in the basket and in the bubble alike.
class DanHongGaoTypesRoot : public engine::Component {
    COMPONENT(DanHongGaoTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> t1, t2, t3, t4, t5;
    FIELDS(t1, t2, t3, t4, t5)

    int type = 0;
    void SetType(int filling);
};

class DoneDanHongGao : public kit::DoneBase, public DanHongGaoInterFace {
    COMPONENT(DoneDanHongGao, kit::DoneBase)

public:
    engine::Ref<DanHongGaoTypesRoot> danHongGaoType;
    FIELDS(danHongGaoType)

    std::string GetSendFoodNotifyID() const override {
        return std::string(GameEvent::Request_Send_Dan_Hong_Gao);
    }
    DanHongGaoConfig GetConfig() const override { return {danHongGaoType ? danHongGaoType->type : 0}; }
    void SetType(int filling);
    // Into the basket; false when it is full or the cake cannot go.
    bool TryAddContainer();
    void OnTap() override;
    void OnDoubleTap() override;

private:
    bool Shown() const { return danHongGaoType && danHongGaoType->object().activeSelf(); }
    bool isInContainer = false;
};

// The basket of finished cakes, served from there; the pans' grade opens two
// places a grade.
class ContainerDoneDanHongGao : public kit::Shelf {
    COMPONENT(ContainerDoneDanHongGao, kit::Shelf)
    KIT_SHELF_SLOTS(doneRoots)

protected:
    void OnStart() override;
    void foodMoveFinished(kit::DoneBase& dish) override;
};

class NeedDanHongGao : public kit::PricedOptionsNeed<DoneDanHongGao> {
    COMPONENT(NeedDanHongGao, kit::PricedOptionsNeed<DoneDanHongGao>)

public:
    engine::Ref<DanHongGaoTypesRoot> danHongGao;
    FIELDS(danHongGao)

    kit::OrderPlan Describe() const override;

protected:
    void ShowOptions() override;
};

KIT_TAP_SOURCE(SrcDanHongGao);

// A filling source fires its filling's event; fillings 1 and 2 always show,
// the others when the level opens them.
class SrcDanHongGaoFilling : public kit::SrcBase {
    COMPONENT(SrcDanHongGaoFilling, kit::SrcBase)

public:
    bool CheckIsUnlock() const override;
    void OnTap() override;

protected:
    virtual int Filling() const = 0;
};

#define SICHUAN_FILLING_SOURCE(Number)                           \
    class SrcDanHongGaoT##Number : public SrcDanHongGaoFilling { \
        COMPONENT(SrcDanHongGaoT##Number, SrcDanHongGaoFilling)  \
                                                                 \
    protected:                                                   \
        int Filling() const override { return Number; }          \
    };
SICHUAN_FILLING_SOURCE(1)
SICHUAN_FILLING_SOURCE(2)
SICHUAN_FILLING_SOURCE(3)
SICHUAN_FILLING_SOURCE(4)
SICHUAN_FILLING_SOURCE(5)
#undef SICHUAN_FILLING_SOURCE

}  // namespace sichuan
