#pragma once
// The framework's base components. A ZuvBehaviour keeps the counted assets it
// loaded and gives them back when it is destroyed; a ZuvRegistBehaviour also
// enters the command-object registry while it lives, when its class carries
// the registry mark. Subclasses that override OnCreate or OnDestroy call the
// base hook.

#include "engine/scene/component.h"
#include "framework/core/ref_counting.h"

namespace framework {

class ZuvBehaviour : public engine::Component, public IReleaseList {
    COMPONENT(ZuvBehaviour, engine::Component)

protected:
    void OnDestroy() override;
};

class ZuvRegistBehaviour : public ZuvBehaviour {
    COMPONENT(ZuvRegistBehaviour, ZuvBehaviour)

public:
    bool registerState() const { return registerState_; }
    void RegisterToObjectRegistor();
    void UnRegisterFromObjectRegistor();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool registerState_ = false;
};

// Whether an object's class (or a base) carries the registry mark and the
// command-object registry exists.
bool BelongsInObjectRegistor(const engine::Tracked& object);

}  // namespace framework
