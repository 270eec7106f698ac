#pragma once
// Iced soda: one machine behind one to three cup places. A tap on the machine
// while no cup waits starts a batch: the cups go in, the lid closes, it works
// and opens, and every empty place gets a cup. While cups wait, a tap on the
// machine serves the first of them, as a tap on a cup does. Soda never burns
// and is never thrown away.

#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/priced_need.h"

namespace malatang {

// What the machine shows: open and empty, the cups going in, closed and
// working, open again with a puff of steam.
class IceSodaMachine : public engine::Component {
    COMPONENT(IceSodaMachine, engine::Component)

public:
    engine::Ref<engine::Object> mainAnim, doneSmokeAnim, shengRoot, bottomImg, openImg;
    std::vector<engine::Ref<engine::Object>> shengItems;
    FIELDS(mainAnim, doneSmokeAnim, shengRoot, bottomImg, openImg, shengItems)

    std::string closeAnimName, cookingAnimName;

    void PutSrc();
    void CloseCover(float speedScale);
    void DoMake(float speedScale);
    void MakeDone();
    void ResetState();

protected:
    void OnCreate() override;
};

class MakeIceSoda : public kit::BatchStation {
    COMPONENT(MakeIceSoda, kit::BatchStation)

public:
    engine::Ref<IceSodaMachine> machine;
    engine::Ref<engine::Object> smokeStandby;
    FIELDS(machine, smokeStandby)

    float speedScale = 1;
    // The first regular customer's order of the level has come.
    bool isShowedGuideMake = false;

    kit::BatchPlan Describe() const override;
    void OnTapMachine() { OnMachineTap(); }
    void Reset() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine Making() override { return Make(false); }
    engine::Routine DoMakeInstant() override { return Make(true); }

private:
    engine::Routine Make(bool instant);
};

class DoneIceSoda : public kit::BatchFood {
    COMPONENT(DoneIceSoda, kit::BatchFood)

public:
    std::string GetSendFoodNotifyID() const override;
    void OnDoubleTap() override {}
};

class NeedIceSoda : public kit::PricedNeed {
    COMPONENT(NeedIceSoda, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace malatang
