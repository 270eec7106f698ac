#pragma once
// Poses a target (usually a camera) for the screen's shape, blending between
// the poses given for the two nearest of eight reference shapes.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <glm/vec3.hpp>

#include <vector>

namespace framework::plugins {

class MultiResolutionSetting : public engine::Component {
    COMPONENT(MultiResolutionSetting, engine::Component)

public:
    struct SettingItem {
        glm::vec3 position{0};
        glm::vec3 rotation{0};  // Euler angles in degrees
        glm::vec3 scale{0};
        float fov_or_size = 0;  // a camera's orthographic size, or its field of view in perspective
        float ratio = 0;        // width / height
        STRUCT_FIELDS(SettingItem, position, rotation, scale, fov_or_size)

        SettingItem() = default;
        SettingItem(float width, float height) : scale(1), ratio(width / height) {}
    };

    engine::Ref<engine::Object> _target;
    bool _autoApply = false;
    SettingItem _2960x1440{2960, 1440};
    SettingItem _2436x1125{2436, 1125};
    SettingItem _2160x1080{2160, 1080};
    SettingItem _1920x1080{1920, 1080};
    SettingItem _1334x750{1334, 750};
    SettingItem _1136x640{1136, 640};
    SettingItem _1280x800{1280, 800};
    SettingItem _1024x768{1024, 768};
    FIELDS(_target, _autoApply, _2960x1440, _2436x1125, _2160x1080, _1920x1080, _1334x750, _1136x640,
           _1280x800, _1024x768)

    // Poses `target`, or `_target` when none is given.
    void MakeApply(engine::Object* target = nullptr);
    // The pose between two items for a screen ratio.
    static SettingItem LerpItem(const SettingItem& lower, const SettingItem& upper, float ratio);
    const std::vector<SettingItem*>& items() const { return _settingItemList; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<SettingItem*> _settingItemList;  // the eight items, ascending by ratio
};

}  // namespace framework::plugins
