#pragma once
// Skewers: five sources put skewers of five kinds on the grill. A skewer
// grills on one side, waits for a tap that flips it, grills on the other and
// is then served by a tap, or laid on the rack beside the grill when no
// customer wants it yet. It burns when it waits too long for its flip or for
// its serving; a revive brings it back to the wait it burnt in.

#include "stores/ShaoKao/stations/shao_kao_config.h"

#include "gameplay/kit/done_base.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/shelf.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"
#include "gameplay/kit/step_cooker.h"

#include "actions/node.h"

namespace shaokao {

class DoneShaoKao;

class MakeShaoKao : public kit::Station {
    COMPONENT(MakeShaoKao, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> makeItemsRoot;
    engine::Ref<engine::Object> srcLaJiao, srcYuMi, srcDouJin, srcJiRou, srcXia;
    FIELDS(makeItemsRoot, srcLaJiao, srcYuMi, srcDouJin, srcJiRou, srcXia)

    kit::StationPlan Describe() const override;

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return makeItemsRoot; }
    void OnStart() override;
    void OnDestroy() override;

private:
    kit::SoundId ambience = 0;
};

NAMED_ENUM(ShaoKaoMakeState, int, Reset = 0, Cooking_1 = 1, Wait_Flip = 2, Cooking_2 = 3, Done = 4, Hu = 5)

// One place on the grill, a cooker in steps: the skewer goes on with a puff,
// grills its first side, waits for a tap that flips it, turns over and grills
// the other side. It is posed by its kind's look in the set of the kind's
// grade: "lv<g>_cooking1", "_fanmian", "_cooking2", "_done", and "_hu1" or
// "_hu2" for a skewer burnt before or after its flip.
class MakeShaoKaoItem : public kit::StepCooker {
    COMPONENT(MakeShaoKaoItem, kit::StepCooker)

public:
    engine::Ref<engine::Object> smokeStart;
    engine::Ref<engine::Object> douJinAnim, yuMiAnim, laJiaoAnim, jiRouAnim, xiaAnim;
    std::shared_ptr<const engine::Template> doneShaoKao;
    FIELDS(smokeStart, douJinAnim, yuMiAnim, laJiaoAnim, jiRouAnim, xiaAnim, doneShaoKao)

    engine::Ref<DoneShaoKao> curDoneItem;  // kept hidden on the grill and reused

    // The skewer's state; it stays waiting for its flip while it turns over.
    ShaoKaoMakeState State() const;
    bool IsFlipping() const { return CurrentStep() == DoFlip; }
    void RestoreMake() override;

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
    void OnTapDone() override;

private:
    // The plan's steps: the skewer goes on, grills its first side, waits for
    // its flip, turns over and grills the second side.
    enum Step : int { kPuff = 0, DoCooking1 = 1, OnWaitFlip = 2, DoFlip = 3, DoCooking2 = 4 };
    engine::Routine AutoSendProcess();
};

// The kind of a skewer as its picture shows it, on the grill's finished
// skewer and in the order bubble alike.
class ShaoKaoTypesRoot : public engine::Component {
    COMPONENT(ShaoKaoTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> yuMi, laJiao, douJin, jiRou, xia;
    FIELDS(yuMi, laJiao, douJin, jiRou, xia)

    int type = 0;
    void SetType(int kind);
};

class DoneShaoKao : public kit::DoneBase, public ShaoKaoInterFace {
    COMPONENT(DoneShaoKao, kit::DoneBase)

public:
    engine::Ref<ShaoKaoTypesRoot> shaoKao;
    FIELDS(shaoKao)

    bool isInContainer = false;

    std::string GetSendFoodNotifyID() const override;
    ShaoKaoConfig GetConfig() const override { return {shaoKao ? shaoKao->type : 0}; }
    // Served, or laid on the rack; false when it stays where it is.
    bool TrySendOrAddContainer();
    void OnTap() override { TrySendOrAddContainer(); }
    void OnDoubleTap() override;
    void Reset() override;

private:
    bool Shown() const;
};

// The rack of finished skewers that no customer wanted yet; the grill's
// grade opens three, four or five of its places.
class ContainerDoneShaoKao : public kit::Shelf {
    COMPONENT(ContainerDoneShaoKao, kit::Shelf)
    KIT_SHELF_SLOTS(doneShaoKaoRoots)
    // How many skewers stand on the rack, or slide there.
    size_t Count() const;

protected:
    void OnStart() override;
};

class NeedShaoKao : public kit::PricedOptionsNeed<DoneShaoKao> {
    COMPONENT(NeedShaoKao, kit::PricedOptionsNeed<DoneShaoKao>)

public:
    engine::Ref<ShaoKaoTypesRoot> shaoKao;
    FIELDS(shaoKao)

    kit::OrderPlan Describe() const override;

protected:
    void ShowOptions() override;
};

// A skewer source fires its kind's event; the bean-curd stick and the corn
// always show, the other kinds when the level opens them.
class SrcKao : public kit::SrcBase {
    COMPONENT(SrcKao, kit::SrcBase)

public:
    bool CheckIsUnlock() const override;
    void OnTap() override;

protected:
    virtual ShaoKaoType Kind() const = 0;
};

#define SHAOKAO_SOURCE(Name, KindValue)                                      \
    class Name : public SrcKao {                                             \
        COMPONENT(Name, SrcKao)                                              \
                                                                             \
    protected:                                                               \
        ShaoKaoType Kind() const override { return ShaoKaoType::KindValue; } \
    };
SHAOKAO_SOURCE(SrcKaoDouJin, Dou_Jin)
SHAOKAO_SOURCE(SrcKaoYuMi, Yu_Mi)
SHAOKAO_SOURCE(SrcKaoLaJiao, La_Jiao)
SHAOKAO_SOURCE(SrcKaoJiRou, Ji_Rou)
SHAOKAO_SOURCE(SrcKaoXia, Xia)
#undef SHAOKAO_SOURCE

}  // namespace shaokao
