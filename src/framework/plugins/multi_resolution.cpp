/*
 * Chooses a pose for the current aspect ratio and writes it to the target's transform and camera.
 * OnCreate must run first, since it builds the sorted list that MakeApply searches; with an empty
 * list MakeApply does nothing. Between two neighbouring ratios LerpItem blends them, and outside
 * the range the nearest end is used unchanged.
 */
#include "framework/plugins/multi_resolution.h"

#include "engine/input/input_events.h"
#include "engine/render/camera.h"
#include "framework/plugins/extensions.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace framework::plugins {
namespace {

glm::vec3 DegreesInTurn(glm::vec3 degrees) {
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign, so -450 becomes -90 here and 270 after the next step.
        degrees[i] = std::fmod(degrees[i], 360.0f);
        if (degrees[i] < 0) degrees[i] += 360;
        if (degrees[i] >= 360) degrees[i] = 0;  // a tiny negative angle rounds up to a full turn
    }
    return degrees;
}

}  // namespace

void MultiResolutionSetting::OnCreate() {
    _settingItemList = {&_2960x1440, &_2436x1125, &_2160x1080, &_1920x1080,
                        &_1334x750,  &_1280x800,  &_1136x640,  &_1024x768};
    // MakeApply needs ascending ratios, and the declared order is not sorted: 1136x640 (1.775)
    // belongs before 1920x1080 (1.778). Only the pointers move; the fields stay put.
    ListExtension::StableSort(_settingItemList, [](const SettingItem* a, const SettingItem* b) {
        return a->ratio < b->ratio ? -1 : a->ratio > b->ratio ? 1 : 0;
    });
}

void MultiResolutionSetting::OnStart() {
    if (_autoApply && _target) MakeApply();
}

MultiResolutionSetting::SettingItem MultiResolutionSetting::LerpItem(const SettingItem& lower,
                                                                     const SettingItem& upper, float ratio) {
    // For a ratio of 1.5 between 1024x768 (1.333) and 1280x800 (1.6), t is 0.625. The two ratios
    // must differ, or this divides by zero.
    float t = std::clamp((ratio - lower.ratio) / (upper.ratio - lower.ratio), 0.0f, 1.0f);
    SettingItem out;
    out.position = lower.position + (upper.position - lower.position) * t;
    out.scale = lower.scale + (upper.scale - lower.scale) * t;
    out.fov_or_size = lower.fov_or_size + (upper.fov_or_size - lower.fov_or_size) * t;
    glm::quat a(glm::radians(lower.rotation));
    glm::quat b(glm::radians(upper.rotation));
    if (glm::dot(a, b) < 0) b = -b;  // the shorter way round
    glm::quat blended = glm::normalize(a * (1 - t) + b * t);
    out.rotation = DegreesInTurn(glm::degrees(glm::eulerAngles(blended)));
    return out;
}

void MultiResolutionSetting::MakeApply(engine::Object* target) {
    if (!target) target = _target.get();
    if (!target || _settingItemList.empty()) return;
    glm::vec2 screen = engine::Input().screenSize;
    float ratio = screen.x / screen.y;
    // Kept when the screen is wider than every item, for example 2400x1080 (2.22) against the
    // widest, 2436x1125 (2.165).
    SettingItem item = *_settingItemList.back();
    for (size_t i = 0; i < _settingItemList.size(); ++i) {
        if (ratio <= _settingItemList[i]->ratio) {
            item = i == 0 ? *_settingItemList[0]
                          : LerpItem(*_settingItemList[i - 1], *_settingItemList[i], ratio);
            break;
        }
    }
    target->transform().SetLocalPosition(item.position);
    target->transform().SetLocalScale(item.scale);
    target->transform().SetLocalEulerAngles(item.rotation);
    if (auto* camera = target->Get<engine::Camera>()) {
        (camera->orthographic ? camera->orthographicSize : camera->fieldOfView) = item.fov_or_size;
    }
}

DEFINE_COMPONENT(MultiResolutionSetting);

}  // namespace framework::plugins
