#pragma once
// Components for characters driven by an animator: a receiver that turns the
// animation events of its clips into named events for its listeners and plays
// their sounds and effects, a pose blend for chosen animator states, a lookup
// of two attachment points, and the markers of a world root and its ground.

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

#include <glm/vec3.hpp>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct AnimEvtParam {
    std::string EventName;
    engine::Ref<engine::Object> Sender;
    std::vector<std::any> Parameters;
};

// What an animation event hands to the method it calls.
struct AnimEventArgs {
    std::shared_ptr<const engine::Asset> object;  // a sound clip or an object template
    std::string text;
    int integer = 0;
};

class AnimEventReciver : public engine::Component {
    COMPONENT(AnimEventReciver, engine::Component)

public:
    static constexpr double kEffectLifetime = 10;

    bool IsPlayEffect = true;
    FIELDS(IsPlayEffect)

    engine::Signal<const AnimEvtParam&> AnimEventHandler;
    engine::Animator* Animator() const { return _animator.get(); }

    void OnAttack() { Raise("attack"); }
    void OnHurt() { Raise("hurt"); }
    void OnDie() { Raise("die"); }
    void OnScreenDisplay() { Raise("ScreenDisplay"); }
    void OnBirthEnd() { Raise("BirthEnd"); }
    void OnHidden() { Raise("hidden"); }
    void BegunTimeScale() { Raise("BegunTimeScale"); }
    void EndTimeScale() { Raise("EndTimeScale"); }
    void OnSpawnEffect() { Raise("SpawnEffect"); }
    void OnSpawned() { Raise("Spawned"); }
    void OnAnimationPlay(const std::string& clipName) { Raise("OnAnimationPlay", {clipName}); }
    void RushEnd() {}

    // Makes the animator's clip named like the state call a method of this
    // receiver as it starts (the method's name, such as "OnAttack"), unless
    // the clip already calls it.
    void RegistAnimationEvent(std::string_view stateName, std::string_view functionName);

    // Plays the event's sound clip through the object's AudioPlay, or hands a
    // "bank|event" text to the sound-bank player; nothing in a state named "random".
    void PlaySound(const AnimEventArgs& args);

    // Copies the template at the receiver; integer 0 hangs the copy under it.
    // The copy goes after kEffectLifetime seconds.
    engine::Object* PlayEffect(const AnimEventArgs& args);

protected:
    void OnCreate() override;
    void OnDestroy() override { clipEvents_.Disconnect(); }

private:
    void Raise(std::string name, std::vector<std::any> parameters = {});
    // Calls the method that a clip's event names; other events are not ours.
    void Dispatch(const engine::SkeletonEvent& event);
    // The event's arguments, its object found as an asset of `kind`.
    AnimEventArgs ArgsOf(const engine::SkeletonEvent& event, std::string_view kind) const;

    engine::Ref<engine::Animator> _animator;
    engine::Connection clipEvents_;
};

// A curve over 0..1 by keys, straight between them and flat beyond the ends.
struct CurveKey {
    float time = 0;
    float value = 0;
    STRUCT_FIELDS(CurveKey, time, value)
};
float Evaluate(const std::vector<CurveKey>& curve, float time);

// While the animator plays one of AdjustStateNames, the object's world pose
// moves from the rest pose toward the reference pose along AnimCur; leaving
// those states puts it back at rest.
class AnimatorAdjustBehaviour : public engine::Component {
    COMPONENT(AnimatorAdjustBehaviour, engine::Component)

public:
    std::vector<CurveKey> AnimCur;
    glm::vec3 RefPos{0};
    glm::vec3 RefEulerAngles{0};
    glm::vec3 AdjustPos{0};
    glm::vec3 AdjustEulerAngles{0};
    std::vector<std::string> AdjustStateNames;
    FIELDS(AnimCur, RefPos, RefEulerAngles, AdjustPos, AdjustEulerAngles, AdjustStateNames)

    void ResetAdjust();
    bool adjusting() const { return _isAdjusting; }

protected:
    void LateUpdate() override;
    void OnDisable() override { ResetAdjust(); }

private:
    void SetPose(glm::vec3 position, glm::vec3 eulerDegrees);

    bool _isAdjusting = false;
};

class SkelAttachSlot : public engine::Component {
    COMPONENT(SkelAttachSlot, engine::Component)

public:
    engine::Ref<engine::Object> Head;
    engine::Ref<engine::Object> Body;
    FIELDS(Head, Body)

    engine::Object* GetAttachSlot(std::string_view name) const {
        return name == "Head" ? Head.get() : Body.get();
    }
};

// The root of a scene's world and its ground; the latest one made is the one in use.
class BattleWorldObject : public engine::Component {
    COMPONENT(BattleWorldObject, engine::Component)

public:
    engine::Ref<engine::Object> WorldRoot;
    engine::Ref<engine::Object> WorldPlane;
    FIELDS(WorldRoot, WorldPlane)

    static BattleWorldObject* Instance() { return instance_.get(); }

protected:
    void OnCreate() override { instance_.Reset(this); }

private:
    static inline engine::Ref<BattleWorldObject> instance_;
};

class BattlePlane : public engine::Component {
    COMPONENT(BattlePlane, engine::Component)
};

}  // namespace shell
