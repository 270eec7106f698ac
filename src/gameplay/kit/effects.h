#pragma once
// Small pieces the kitchens place on their objects: the layer that lifts
// flying food above the kitchen, the squash of an ingredient landing, the
// thump of a machine, a pulse asking for a tap, and a one-shot effect that
// removes itself. They carry no game rules.

#include "gamecore/bus/game_event_behaviour.h"

#include "actions/node.h"

#include <glm/vec2.hpp>

#include <memory>

namespace actions {
class CCScaleTo;
}

namespace kit {

// Takes every flying food under itself, keeping its place on screen.
class FoodMoveRoot : public gamecore::GameEventBehaviour {
    COMPONENT(FoodMoveRoot, gamecore::GameEventBehaviour)

protected:
    void OnStart() override;
};

// Bounces its object by scale with timed actions; stops them when it goes.
class ScaleBounce : public engine::Component {
    COMPONENT(ScaleBounce, engine::Component)

protected:
    actions::CCNode& Node();
    void OnDestroy() override;

private:
    std::unique_ptr<actions::CCNode> node_;
};

// An ingredient lands: a vertical squash.
class FoodAddAnim : public ScaleBounce {
    COMPONENT(FoodAddAnim, ScaleBounce)

public:
    float delayTime = 0;
    float scale1 = 1.05f, scale2 = 0.95f, scale3 = 1.02f, scale4 = 0.98f;
    float scaleTime = 0.06f;
    bool isPlayOnEnable = false;
    bool needSetScale1OnCreate = true;
    FIELDS(delayTime, scale1, scale2, scale3, scale4, scaleTime, isPlayOnEnable, needSetScale1OnCreate)

    void Play();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    bool played_ = false;
};

// A bounce that may play by itself, `delayTime` after its object is first
// active (`isPlayOnStart`) or each time it becomes active (`isPlayOnEnable`).
// It stands on a machine or a source, which stays where it is laid out: its
// scales are parts of the scale the object has when first active, and it
// settles back there, so that a picture laid out smaller than full size does
// not grow to full size at its first thump or pulse.
class AutoPlayBounce : public ScaleBounce {
    COMPONENT(AutoPlayBounce, ScaleBounce)

public:
    float delayTime = 0;
    bool isPlayOnStart = false;
    bool isPlayOnEnable = false;
    FIELDS(delayTime, isPlayOnStart, isPlayOnEnable)

    virtual void Play(float speed = 1) = 0;
    void AutoPlay() { Play(1); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    // Sets, or scales over `seconds` to, (x, y) parts of the resting scale.
    void SetScale(float x, float y);
    std::shared_ptr<actions::CCScaleTo> ScaleTo(float seconds, float x, float y) const;

private:
    void PlayAfterDelay();

    glm::vec2 rest_{1, 1};
};

// A machine or pot thumps; `speed` 2 plays it twice as fast.
class JiQiScaleAnim : public AutoPlayBounce {
    COMPONENT(JiQiScaleAnim, AutoPlayBounce)

public:
    float scaleX1 = 1.06f, scaleY1 = 1.06f, scaleX2 = 0.98f, scaleY2 = 0.98f;
    float scaleTime = 0.1f;
    FIELDS(scaleX1, scaleY1, scaleX2, scaleY2, scaleTime)

    void Play(float speed = 1) override;
};

// A source asks to be tapped: a quick pulse through four scales and back.
class ScaleHintAnim : public AutoPlayBounce {
    COMPONENT(ScaleHintAnim, AutoPlayBounce)

public:
    float scaleX1 = 1.05f, scaleY1 = 1.05f;
    float scaleX2 = 0.95f, scaleY2 = 0.95f;
    float scaleX3 = 1.02f, scaleY3 = 1.02f;
    float scaleX4 = 0.98f, scaleY4 = 0.98f;
    float scaleTime = 0.06f;
    FIELDS(scaleX1, scaleY1, scaleX2, scaleY2, scaleX3, scaleY3, scaleX4, scaleY4, scaleTime)

    void Play(float speed = 1) override;
};

// A one-shot effect (the instant-cook burst) that removes itself.
class AutoDestroy : public engine::Component {
    COMPONENT(AutoDestroy, engine::Component)

public:
    float lifeTime = 0.6f;
    FIELDS(lifeTime)

protected:
    void OnStart() override;
};

}  // namespace kit
