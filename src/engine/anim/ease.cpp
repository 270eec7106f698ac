/*
 * Maps linear progress to eased progress and steps a spring towards a target. The basic in-curves
 * are written out, and Out and InOut build most other forms from them by mirroring; bounce goes
 * the other way, with its out form as the base. Evaluate picks a curve and keeps no state, while a
 * spring's motion lives in the caller's `speed`.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
// Negative below t = kBack / (kBack + 1), about 0.63: the curve dips under 0 before it climbs to
// 1.
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }

float InElastic(float t) {
    // At t = 0 the formula would give about -0.0005 (2^-10 times a sine of 0.5), so the ends are
    // pinned.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    constexpr float period = 0.3f;
    return -std::pow(2.0f, 10 * (t - 1)) *
           std::sin((t - 1 - period / 4) * 2 * std::numbers::pi_v<float> / period);
}

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // A parabola whose lowest point is `lift`, at centre / d. Neighbouring arcs meet at 1: at t =
    // 2 / d the second gives 0.25 + 0.75.
    auto arc = [&](float centre, float lift) { return n * (t - centre / d) * (t - centre / d) + lift; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// The mirror image of an in-curve: fast at first, slow at the end.
template <float (*In)(float)>
float Out(float t) {
    return 1 - In(1 - t);
}

// An in-curve over the first half and its mirror over the second.
template <float (*In)(float)>
float InOut(float t) {
    // With InQuad, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

float InBounce(float t) { return 1 - OutBounce(1 - t); }

float InOutBack(float t) {
    // The in-out form uses a stronger overshoot, as is usual for this curve.
    auto in = [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); };
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out<InQuad>(t);
        case Ease::InOutQuad: return InOut<InQuad>(t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out<InCubic>(t);
        case Ease::InOutCubic: return InOut<InCubic>(t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out<InBack>(t);
        case Ease::InOutBack: return InOutBack(t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return Out<InElastic>(t);
        case Ease::InOutElastic: return InOut<InElastic>(t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut<InBounce>(t);
    }
    // Reached only by a value outside the enum, which then acts as linear.
    return t;
}

float SpringTowards(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays within (0, 1] for x >= 0, so a long frame cannot make the
    // spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // From below this means passing the target, from above reaching or passing it; clearing the
    // speed stops the next call from carrying on beyond.
    if ((target - current > 0) == (next > target)) {  // overshot
        next = target;
        speed = 0;
    }
    return next;
}

}  // namespace engine
