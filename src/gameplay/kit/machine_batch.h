#pragma once
// A batch machine with a look of its own (the salad tosser, the sausage
// grill): a tap loads it, it works for the batch's time and stands by again
// as the dishes come out. The store's look says what each of those steps
// shows; the station names its dish, its times and its sounds.

#include "gameplay/kit/batch_station.h"

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>

namespace kit {

// What the machine shows while it loads, works and stands by.
class MachineLook : public engine::Component {
    COMPONENT(MachineLook, engine::Component)

public:
    engine::Ref<engine::Object> skeletonAnim;  // the machine's body, posed by step
    FIELDS(skeletonAnim)

    // Shown from the tap on, its clips at `speed`: 1 for a batch, the instant
    // speed while the instant-cook prop makes the batch, when it shows alone.
    virtual void ShowLoading(float speed) = 0;
    // Shown once the machine has loaded and works.
    virtual void ShowWorking() {}
    // Shown at the start, when a batch is out and on every reset.
    virtual void ShowStandby() = 0;

protected:
    void OnStart() override { ShowStandby(); }
};

// A steamer's look: posed `makeAnimName`, looped, with its steam from the tap
// on, and `standbyAnimName` without it; the store names the poses by grade.
class SteamerLook : public MachineLook {
    COMPONENT(SteamerLook, MachineLook)

public:
    engine::Ref<engine::Object> smokeMake;
    FIELDS(smokeMake)

    std::string standbyAnimName, makeAnimName;

    void ShowLoading(float speed) override;
    void ShowStandby() override;
};

class MachineBatchStation : public BatchStation {
    COMPONENT(MachineBatchStation, BatchStation)

public:
    engine::Ref<MachineLook> machine;
    FIELDS(machine)

    void Reset() override;

protected:
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
};

}  // namespace kit
