#pragma once
// Clips are keyframed movements of a rig, shared by every rig that has bones
// and slots of the same names (keys for parts a rig lacks are skipped). A file
// of clips starts with `kind: animations`:
//
//   kind: animations
//   clips:
//     wave:
//       length: 1.2            # seconds; the last key's time when left out
//       loop: true             # how Play treats it when not told otherwise
//       bones:
//         arm_r:
//           rotate: [[0, 0], [0.3, 40, [0.4, 0, 0.6, 1]], [0.6, 0]]
//           translate: [[0, [0, 0]], [0.6, [0, 4]]]
//           scale: [[0, [1, 1], stepped], [0.3, [1.1, 1.1]]]
//       slots:
//         mouth:
//           picture: [[0, open], [0.4, closed], [0.8, null]]   # null hides
//           color: [[0, "#ffffff"], [1.2, "#ffffff00"]]
//       order: [[0.5, [arm_r]], [1.0, []]]   # listed slots drawn in front
//       events: [[0.4, step], [0.9, step]]
//   aliases:                   # names of clips to find by pattern, in order
//     - {pattern: "talk_*", clip: talk}
//
// A key is [time, value] or [time, value, curve]; its curve shapes the way to
// the next key: linear (the default), stepped, or a cubic bezier given as
// [x1, y1, x2, y2] between (0, 0) and (1, 1). Bone keys are relative to the
// rig's setup pose: translate adds to it, rotate adds degrees, scale
// multiplies. Pictures always step. A draw-order key moves the listed slots,
// in that order, in front of the others; an empty list restores the setup order.

#include "engine/scene/color.h"
#include "engine/scene/fields.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct KeyCurve {
    enum class Kind { Linear, Stepped, Bezier } kind = Kind::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    // The eased progress for a linear progress t in [0, 1].
    float Evaluate(float t) const;
};

template <class V>
struct Keyframe {
    float time = 0;
    V value{};
    KeyCurve curve;
};

template <class V>
struct Timeline {
    std::vector<Keyframe<V>> keys;  // by time
    bool empty() const { return keys.empty(); }
};

float Sample(const Timeline<float>& line, float time);
glm::vec2 Sample(const Timeline<glm::vec2>& line, float time);
Color Sample(const Timeline<Color>& line, float time);
// A picture key, or nothing to hide the slot.
std::optional<std::string> Sample(const Timeline<std::optional<std::string>>& line, float time);

struct BoneTrack {
    std::string bone;
    Timeline<glm::vec2> translate;
    Timeline<float> rotate;
    Timeline<glm::vec2> scale;
};

struct SlotTrack {
    std::string slot;
    Timeline<std::optional<std::string>> picture;
    Timeline<Color> color;
};

struct DrawOrderKey {
    float time = 0;
    std::vector<std::string> front;
};

// A call at a moment of the clip: the method's name and what it is handed,
// an asset's name (a sound, a template), a text and a number.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string object;
    std::string text;
    int integer = 0;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<BoneTrack> bones;
    std::vector<SlotTrack> slots;
    std::vector<DrawOrderKey> order;  // by time
    std::vector<ClipEvent> events;    // by time

    // Reads one clip of a file; throws a DataError naming the key.
    static AnimationClip FromJson(std::string name, const Json& node);
    // The draw-order key in force at a time, or none.
    const DrawOrderKey* OrderAt(float time) const;
};

// The clips of one file, shared by the rigs that play them.
class ClipSet : public Asset {
public:
    static constexpr std::string_view kKind = "animations";

    struct Alias {
        std::string pattern;  // '*' stands for any run of characters, '?' for one
        std::string clip;
    };
    std::vector<AnimationClip> clips;
    std::vector<Alias> aliases;
    std::string file;

    static std::shared_ptr<ClipSet> FromJson(std::string name, const Json& root, std::string file = {});

    // The clip of that name, else the clip of the first alias whose pattern matches; none when neither.
    const AnimationClip* Find(std::string_view name) const;
};

// Whether `text` matches a pattern of '*' and '?'.
bool MatchesPattern(std::string_view pattern, std::string_view text);

}  // namespace engine
