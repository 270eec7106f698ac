#pragma once
// A rig's pose: where every bone stands and what every slot shows, worked out
// from the setup pose and the clips that play, before it is put on objects.

#include "engine/anim/clip.h"
#include "engine/anim/rig.h"

#include <glm/mat3x3.hpp>

#include <string>
#include <vector>

namespace engine {

struct BonePose {
    glm::vec2 position{0};
    float rotation = 0;  // degrees
    glm::vec2 scale{1};
};

// Which bones and slots of a rig a clip's tracks drive; -1 where the rig lacks one.
struct ClipBinding {
    std::vector<int> bones;
    std::vector<int> slots;
    static ClipBinding Bind(const Rig& rig, const AnimationClip& clip);
};

struct Pose {
    std::vector<BonePose> bones;        // local to the parent bone
    std::vector<std::string> pictures;  // picture key per slot; empty hides the slot
    std::vector<Color> colors;
    std::vector<int> drawOrder;  // slot indices, back to front
    std::string skin;

    void SetToSetup(const Rig& rig);
    // Sets the channels that the clip keys to their values at `time`; the others stay.
    void Apply(const Rig& rig, const AnimationClip& clip, const ClipBinding& binding, float time);
    // Each bone's placement in the rig's space.
    std::vector<glm::mat3> BoneMatrices(const Rig& rig) const;
};

// A 2D placement taken apart: position, angle in degrees, scale (a mirror shows as a negative y scale).
struct Placement2D {
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};
};
Placement2D Decompose(const glm::mat3& m);

}  // namespace engine
