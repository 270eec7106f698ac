#pragma once
// Simple particles: sprites thrown from the object's position at a steady
// rate and in bursts, falling under gravity while their size and colour move
// from a start value to an end value over their life. Each emitter draws its
// numbers from its own generator, seeded from the world's, so a seeded game
// throws the same particles every time. They live in world space: moving the
// emitter leaves the ones already thrown where they are.

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/color.h"
#include "engine/scene/random.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class ParticleEmitter : public Drawable {
    COMPONENT(ParticleEmitter, Drawable)

public:
    std::shared_ptr<const Sprite> sprite;  // none: plain squares
    float rate = 10;                       // particles a second
    int burst = 0;                         // thrown at once when playing starts
    int maxParticles = 200;
    float duration = -1;        // seconds of emission; negative: until stopped
    glm::vec2 lifetime{1, 1};   // min, max seconds
    glm::vec2 speed{100, 100};  // min, max units a second
    float angle = 90;           // degrees, 0 along +x
    float spread = 30;          // degrees either side of the angle
    glm::vec2 gravity{0, 0};    // units a second squared
    glm::vec2 size{20, 20};     // at birth and at death
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    bool realTime = false;  // ignore the time scale
    bool playOnStart = true;
    FIELDS(sprite, rate, burst, maxParticles, duration, lifetime, speed, angle, spread, gravity, size,
           startColor, endColor, realTime, playOnStart)

    void Play();
    void Stop(bool clear = false);
    void Emit(int count);
    bool playing() const { return playing_; }
    size_t count() const { return particles_.size(); }

    void Draw(Batcher& batcher) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    struct Particle {
        glm::vec2 position, velocity;
        float age, life;
        float depth;
    };
    void Advance(float seconds);

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    double playedFor_ = 0;
    double owed_ = 0;  // fractions of a particle carried to the next frame
};

}  // namespace engine
