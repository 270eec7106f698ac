/*
 * Throws, ages and draws one emitter's particles. Update picks the clock, then Advance moves and
 * retires the living particles before Emit adds those now due, so a new one stays at its origin,
 * with age zero, until the next step. Draw takes size and colour from age alone and changes no
 * state.
 */
#include "engine/render/particle_emitter.h"

#include "engine/scene/world.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleEmitter::OnCreate() { random_.Seed(world().random().Next()); }

void ParticleEmitter::OnStart() {
    if (playOnStart) Play();
}

// Restarts the timing and throws the burst; particles already in flight stay.
void ParticleEmitter::Play() {
    playing_ = true;
    playedFor_ = 0;
    owed_ = 0;
    Emit(burst);
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    glm::vec3 origin = transform().position();
    // What the cap turns away is dropped, not owed to a later frame.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        float direction = glm::radians(angle + random_.Range(-spread, spread));
        float v = random_.Range(speed.x, speed.y);
        // The floor on life keeps the division by it in Draw away from zero.
        particles_.push_back({glm::vec2(origin), v * glm::vec2(std::cos(direction), std::sin(direction)), 0,
                              std::max(random_.Range(lifetime.x, lifetime.y), 1e-3f), origin.z});
    }
}

void ParticleEmitter::Update() {
    const Clock& clock = world().clock();
    Advance(float(realTime ? clock.realDeltaTime : clock.deltaTime));
}

void ParticleEmitter::Advance(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        // Velocity changes before position: from rest, gravity -10 over 0.1 s gives velocity -1
        // and a move of -0.1.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_) return;
    double emitting = seconds;
    if (duration >= 0) {
        // Only the part of the step inside the duration emits: with duration 1, 0.95 played and a
        // step of 0.1, it is 0.05 s.
        emitting = std::clamp(double(duration) - playedFor_, 0.0, double(seconds));
        if (playedFor_ + seconds >= double(duration) - 1e-6) playing_ = false;
    }
    playedFor_ += seconds;
    owed_ += double(std::max(rate, 0.0f)) * emitting;
    int due = int(owed_ + 1e-4);  // steps that add up to a whole particle count it
    // This may leave a tiny negative debt: 0.99995 owed throws one particle and carries -0.00005,
    // so the long-run rate holds.
    owed_ -= due;
    Emit(due);
}

void ParticleEmitter::Draw(Batcher& batcher) {
    glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
    Texture* texture = sprite ? sprite->texture.get() : nullptr;
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        // A size going from 20 to 0 is 10 at mid-life, so half is 5.
        float half = 0.5f * std::max(0.0f, size.x + (size.y - size.x) * t);
        auto mix = [t](float a, float b) { return a + (b - a) * t; };
        glm::u8vec4 color = Premultiply(mix(startColor.r, endColor.r), mix(startColor.g, endColor.g),
                                        mix(startColor.b, endColor.b), mix(startColor.a, endColor.a));
        if (half <= 0 || color.a == 0) continue;
        const glm::vec3 corners[4] = {{p.position.x - half, p.position.y - half, p.depth},
                                      {p.position.x - half, p.position.y + half, p.depth},
                                      {p.position.x + half, p.position.y + half, p.depth},
                                      {p.position.x + half, p.position.y - half, p.depth}};
        AddQuad(batcher, corners, uv, color, texture, material.get());
    }
}

DEFINE_COMPONENT(ParticleEmitter);

}  // namespace engine
