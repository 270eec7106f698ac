#pragma once
// A rig is a cut-out character: pictures on a tree of bones. Rigs are written
// in YAML files that start with `kind: rig`:
//
//   kind: rig
//   bones:                       # parents come before their children
//     - {name: root}
//     - {name: body, parent: root, at: [0, 40]}
//     - {name: head, parent: body, at: [0, 62], rotation: 0, scale: [1, 1]}
//     - {name: eye_l, parent: head, at: [-12, 8]}
//   slots:                       # drawn in this order, back to front
//     - {name: body, bone: body, picture: girl/body}
//     - {name: face, bone: head, picture: girl/face}
//     - name: eye_l
//       bone: eye_l
//       picture: open            # a key of `pictures`, or a picture's name
//       pictures: {open: girl/eye_open, closed: girl/eye_closed}
//       color: "#ffffff"
//       at: [0, 0]               # offset from the bone
//   skins:                       # faces: pictures swapped by name
//     angry:
//       face: girl/face_angry    # replaces the slot's setup picture
//       eye_l: {open: girl/eye_angry}  # replaces named pictures
//
// A skeleton that moves its object's children (a station's pictures) needs
// no slots: each bone moves the children that its `objects` pattern names
// ('*' any run of characters, '?' one; its own name when left out; "." the
// skeleton's own object):
//
//   bones:
//     - {name: pot, objects: "pot_?"}
//     - {name: lid}
//     - {name: drift, objects: "."}
//
// Angles are degrees counter-clockwise; positions are design units, y up,
// relative to the parent bone. Clips key a slot's pictures by the names in its
// `pictures` map, so rigs of one skeleton share clips while each shows its own
// pictures; a key that the map lacks is taken as a picture's name.

#include "engine/scene/color.h"
#include "engine/scene/fields.h"

#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct BoneSetup {
    std::string name;
    int parent = -1;  // index of the parent bone; -1 for a root
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};
    std::string objects;  // the children it moves, in a skeleton that moves children; empty: its name
};

struct SlotSetup {
    std::string name;
    int bone = 0;
    std::string picture;  // the setup picture key; empty shows nothing
    std::map<std::string, std::string, std::less<>> pictures;
    Color color = Color::White();
    glm::vec2 offset{0};
};

class Rig : public Asset {
public:
    static constexpr std::string_view kKind = "rig";

    std::vector<BoneSetup> bones;
    std::vector<SlotSetup> slots;
    // skin -> slot -> picture key -> picture name; the key "" stands for the setup picture
    std::map<std::string, std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>,
             std::less<>>
        skins;
    std::string file;

    // Reads the file's tree; throws a DataError naming the file and the key.
    static std::shared_ptr<Rig> FromJson(std::string name, const Json& root, std::string file = {});

    int FindBone(std::string_view name) const;  // -1 when missing
    int FindSlot(std::string_view name) const;
    bool HasSkin(std::string_view skin) const { return skin.empty() || skins.contains(skin); }
    // The picture's name that a slot shows for a key under a skin; empty for none. It lives as long
    // as the rig and the key.
    std::string_view Picture(int slot, std::string_view key, std::string_view skin) const;
};

}  // namespace engine
