#pragma once
// A CharacterModel brings a rigged character to life on top of its Skeleton:
// it blinks now and then, turns its head and eyes towards a target within
// limits, and plays gestures by name (through the Animator when the object
// has one, else as a clip followed by the skeleton's start clip).
//
// The head bone turns from its animated angle by the angle between `forward`
// and the way to the target, at most `headLimit` degrees; each eye bone moves
// towards the target by at most `eyeLimit` units. Blinks show the eye slots'
// `closedPicture` for `blinkLength` seconds at random intervals drawn from the
// model's own generator, so a seed and a time give one pose.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/signal.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {

class Skeleton;
struct Pose;

class CharacterModel : public Component {
    COMPONENT(CharacterModel, Component)

public:
    Ref<Object> lookTarget;
    bool lookEnabled = true;
    std::string headBone = "head";
    glm::vec2 forward{1, 0};  // the way the rig faces, in the rig's space
    float headLimit = 12;     // degrees
    std::vector<std::string> eyeBones;
    float eyeLimit = 3;   // design units
    float lookSpeed = 8;  // how quickly the look follows, per second

    std::vector<std::string> eyeSlots;
    std::string closedPicture = "closed";
    float blinkMin = 2;
    float blinkMax = 5;
    float blinkLength = 0.12f;
    int seed = 0;  // 0 takes one from the world's generator

    FIELDS(lookTarget, lookEnabled, headBone, forward, headLimit, eyeBones, eyeLimit, lookSpeed, eyeSlots,
           closedPicture, blinkMin, blinkMax, blinkLength, seed)

    void SetLookEnabled(bool enabled) { lookEnabled = enabled; }
    void SetLookTarget(Object* target) { lookTarget.Reset(target); }
    // Plays a gesture: an Animator trigger, or the clip of that name once.
    void Gesture(std::string_view name);

    bool blinking() const { return blinkUntil_ > time_; }

protected:
    void OnStart() override;
    void Update() override;

private:
    void Modify(Pose& pose);
    void ScheduleBlink();

    Ref<Skeleton> skeleton_;
    Connection posing_;
    Random random_;
    double time_ = 0;
    double nextBlink_ = 0;
    double blinkUntil_ = -1;
    float lookWeight_ = 0;
};

}  // namespace engine
