/*
 * Computes a sprite's alpha from the time elapsed since OnStart noted the clock. Each Update works
 * the alpha out afresh instead of adding to the last one, so a long frame skips ahead and does not
 * stretch the fade.
 */
#include "actions/effects/sprite_fades.h"

#include "actions/effects/sprite_color.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace effects {

void SpriteFade::OnStart() { startTime_ = world().clock().time; }

double SpriteFade::Elapsed() const { return world().clock().time - startTime_; }

void SpriteFade::SetAlpha(float alpha) { SetSpriteAlpha(object(), alpha); }

std::optional<float> SpriteFadeOnce::Through() const {
    double e = Elapsed() - timeDelay;
    if (e <= 0) return std::nullopt;
    // A fade of no length is over at once.
    return duration > 0 ? float(std::min(e / duration, 1.0)) : 1.0f;
}

void SpriteFadeIn::OnStart() {
    // Without the base call the elapsed time would count from clock time 0.
    SpriteFade::OnStart();
    startAlpha_ = SpriteColor(object()).value_or(engine::Color::White()).a;
}

void SpriteFadeIn::Update() {
    // From a start alpha of 0.2, halfway gives 0.2 + 0.5 * 0.8 = 0.6.
    if (auto through = Through()) SetAlpha(startAlpha_ + *through * (1 - startAlpha_));
}

void SpriteFadeOut::Update() {
    if (auto through = Through()) SetAlpha(1 - *through);
}

void SpriteFadeOutRepeat::Update() {
    if (duration <= 0) return;
    SetAlpha(1 - float(std::fmod(Elapsed(), double(duration)) / duration));
}

void SpriteFadeRange::Update() {
    if (onceDuration <= 0) return;
    double e = Elapsed();
    double k = std::floor(e / onceDuration);
    float rise = float((e - k * onceDuration) / onceDuration) * (rangeMax - rangeMin);
    // k counts the finished legs: even ones rise, odd ones fall. With legs of 0.5 s and a range of
    // 0 to 1, 0.6 s gives k = 1, rise 0.2 and alpha 0.8.
    SetAlpha(std::fmod(k, 2.0) == 0 ? rangeMin + rise : rangeMax - rise);
}

DEFINE_COMPONENT(SpriteFade);
DEFINE_COMPONENT(SpriteFadeOnce);
DEFINE_COMPONENT(SpriteFadeIn);
DEFINE_COMPONENT(SpriteFadeOut);
DEFINE_COMPONENT(SpriteFadeOutRepeat);
DEFINE_COMPONENT(SpriteFadeRange);

}  // namespace effects
