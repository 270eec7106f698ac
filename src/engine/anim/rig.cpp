/*
 * Builds a Rig from a parsed tree and answers lookups by name. Bones are read before slots and
 * slots before skins, because each reader checks names against what the rig already holds. Nested
 * Within calls gather the path of keys as an error travels out, and FromJson puts the file in
 * front. Lookups of bones and slots are linear searches that give an index; Picture falls back
 * through several maps.
 */
#include "engine/anim/rig.h"

#include "engine/anim/data_reading.h"

#include <nlohmann/json.hpp>

namespace engine {

using namespace anim_data;

namespace {

BoneSetup ReadBone(const Json& node, const Rig& rig) {
    ExpectMap(node, "a bone");
    BoneSetup bone;
    bone.name = Within("name", [&] { return Text(Member(node, "name")); });
    if (bone.name.empty()) throw DataError("a bone needs a name");
    // FindBone returns the first match, so a second bone of the same name could not be found by
    // it.
    if (rig.FindBone(bone.name) >= 0) throw DataError("two bones are named '" + bone.name + "'");
    std::string parent = Within("parent", [&] { return Text(Member(node, "parent")); });
    if (!parent.empty()) {
        // Only bones already read are found, so a parent's index is lower than its child's, which
        // Pose::BoneMatrices relies on. A bone that names itself or a later one as parent fails
        // here.
        bone.parent = rig.FindBone(parent);
        if (bone.parent < 0) throw DataError("parent: no bone '" + parent + "' above this one");
    }
    bone.position = Within("at", [&] { return Vec2(Member(node, "at"), glm::vec2(0)); });
    bone.rotation = Within("rotation", [&] { return Number(Member(node, "rotation"), 0); });
    bone.scale = Within("scale", [&] { return Vec2(Member(node, "scale"), glm::vec2(1)); });
    bone.objects = Within("objects", [&] { return Text(Member(node, "objects")); });
    return bone;
}

std::map<std::string, std::string, std::less<>> ReadPictureMap(const Json& node) {
    ExpectMap(node, "pictures");
    // The transparent std::less<> lets Picture search with a string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> out;
    for (auto& [key, value] : node.items())
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyser loses a structured binding
        if (!IsNote(key)) out[key] = Within(key, [&] { return Text(value); });
    return out;
}

SlotSetup ReadSlot(const Json& node, const Rig& rig) {
    ExpectMap(node, "a slot");
    SlotSetup slot;
    slot.name = Within("name", [&] { return Text(Member(node, "name")); });
    if (slot.name.empty()) throw DataError("a slot needs a name");
    if (rig.FindSlot(slot.name) >= 0) throw DataError("two slots are named '" + slot.name + "'");
    std::string bone = Within("bone", [&] { return Text(Member(node, "bone")); });
    slot.bone = rig.FindBone(bone);
    // Unlike a bone's parent, a slot's bone is required, so every slot that is read holds a valid
    // bone index.
    if (slot.bone < 0) throw DataError("bone: no bone named '" + bone + "'");
    slot.picture = Within("picture", [&] { return Text(Member(node, "picture")); });
    if (auto& pictures = Member(node, "pictures"); !pictures.is_null())
        slot.pictures = Within("pictures", [&] { return ReadPictureMap(pictures); });
    slot.color = Within("color", [&] { return ColorOf(Member(node, "color"), Color::White()); });
    slot.offset = Within("at", [&] { return Vec2(Member(node, "at"), glm::vec2(0)); });
    return slot;
}

void ReadSkins(const Json& node, Rig& rig) {
    ExpectMap(node, "skins");
    for (auto& [skinName, slots] : node.items()) {
        if (IsNote(skinName)) continue;
        Within(skinName, [&] {
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyser loses a structured binding
            ExpectMap(slots, "a skin");
            // The entry is made before any swap is read, so a skin with no swaps still passes
            // HasSkin.
            auto& skin = rig.skins[skinName];
            for (auto& [slotName, swap] : slots.items()) {
                if (IsNote(slotName)) continue;
                if (rig.FindSlot(slotName) < 0) throw DataError("no slot named '" + slotName + "'");
                Within(slotName, [&] {
                    if (swap.is_string()) {
                        // A plain string swaps the setup picture alone; the slot's other keys
                        // still go to its own `pictures` map.
                        skin[slotName][""] = swap.get<std::string>();
                    } else {
                        skin[slotName] = ReadPictureMap(swap);
                    }
                });
            }
        });
    }
}

// An item joins `out` only after `read` returns, so `read` can search the items before it and
// never meets the one being read. A missing key leaves `out` as it was. An error in the third
// bone's scale comes out as "bones: [2]: scale: ...".
template <class T, class F>
void ReadList(const Json& root, std::string_view key, std::vector<T>& out, F read) {
    const Json& list = Member(root, key);
    if (list.is_null()) return;
    Within(key, [&] {
        ExpectList(list, key);
        for (size_t i = 0; i < list.size(); ++i)
            out.push_back(Within("[" + std::to_string(i) + "]", [&] { return read(list[i]); }));
    });
}

}  // namespace

std::shared_ptr<Rig> Rig::FromJson(std::string name, const Json& root, std::string file) {
    auto rig = std::make_shared<Rig>();
    rig->name = std::move(name);
    // Takes rig->name, as `name` has already been moved from.
    rig->file = file.empty() ? rig->name : std::move(file);
    try {
        ExpectMap(root, "a rig");
        ReadList(root, "bones", rig->bones, [&](const Json& n) { return ReadBone(n, *rig); });
        // Catches both a missing list and an empty one.
        if (rig->bones.empty()) throw DataError("bones: a rig needs at least one bone");
        ReadList(root, "slots", rig->slots, [&](const Json& n) { return ReadSlot(n, *rig); });
        if (auto& skins = Member(root, "skins"); !skins.is_null())
            Within("skins", [&] { ReadSkins(skins, *rig); });
    } catch (const DataError& e) {
        throw DataError(rig->file + ": " + e.what());
    }
    return rig;
}

int Rig::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return int(i);
    }
    return -1;
}

int Rig::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == name) return int(i);
    }
    return -1;
}

// Tries the skin's swap for the key, then its swap for the setup picture, then the slot's own map,
// and last takes the key as a picture's name. In the header's example under `angry`, eye_l shows
// girl/eye_angry for `open`, but girl/eye_closed for `closed`, which the skin does not swap. An
// unknown skin acts like none. `slot` is not checked and must be a valid index.
std::string_view Rig::Picture(int slot, std::string_view key, std::string_view skin) const {
    const SlotSetup& setup = slots[size_t(slot)];
    bool isSetup = key == setup.picture;
    if (auto s = skins.find(skin); s != skins.end()) {
        if (auto swaps = s->second.find(setup.name); swaps != s->second.end()) {
            if (auto p = swaps->second.find(key); p != swaps->second.end()) return p->second;
            // The skin's setup swap must not answer for other keys, or a clip that changes the
            // picture would keep showing the same one.
            if (isSetup) {
                if (auto p = swaps->second.find(""); p != swaps->second.end()) return p->second;
            }
        }
    }
    if (auto p = setup.pictures.find(key); p != setup.pictures.end()) return p->second;
    // Hands back the caller's own view, which is why the result lives no longer than the key.
    return key;
}

}  // namespace engine
