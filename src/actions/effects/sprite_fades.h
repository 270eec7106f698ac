#pragma once
// Fades of a sprite's alpha, counted in scaled time from the moment the
// object is first active; each keeps the sprite's red, green and blue.

#include "engine/scene/component.h"

#include <optional>

namespace effects {

// What the fades share: the time since their object was first active.
class SpriteFade : public engine::Component {
    COMPONENT(SpriteFade, engine::Component)

protected:
    void OnStart() override;
    double Elapsed() const;
    void SetAlpha(float alpha);

private:
    double startTime_ = 0;
};

// A fade that runs once, over `duration`, after `timeDelay`.
class SpriteFadeOnce : public SpriteFade {
    COMPONENT(SpriteFadeOnce, SpriteFade)

public:
    float duration = 0.5f;
    float timeDelay = 0;
    FIELDS(duration, timeDelay)

protected:
    // How far through it is, from 0 to 1; none during the delay.
    std::optional<float> Through() const;
};

// From the alpha it had at the start up to 1.
class SpriteFadeIn : public SpriteFadeOnce {
    COMPONENT(SpriteFadeIn, SpriteFadeOnce)

protected:
    void OnStart() override;
    void Update() override;

private:
    float startAlpha_ = 1;
};

// From 1 down to 0.
class SpriteFadeOut : public SpriteFadeOnce {
    COMPONENT(SpriteFadeOut, SpriteFadeOnce)

protected:
    void Update() override;
};

// From 1 down to 0 over `duration`, again and again.
class SpriteFadeOutRepeat : public SpriteFade {
    COMPONENT(SpriteFadeOutRepeat, SpriteFade)

public:
    float duration = 0.5f;
    FIELDS(duration)

protected:
    void Update() override;
};

// Up from `rangeMin` to `rangeMax` over `onceDuration` and down again, for ever.
class SpriteFadeRange : public SpriteFade {
    COMPONENT(SpriteFadeRange, SpriteFade)

public:
    float onceDuration = 0.5f;
    float rangeMin = 0;
    float rangeMax = 1;
    FIELDS(onceDuration, rangeMin, rangeMax)

protected:
    void Update() override;
};

}  // namespace effects
