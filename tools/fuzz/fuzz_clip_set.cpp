// A file of clips as a bundle entry, a packed tree (given here as JSON text,
// which the corpus can be made from from the clip files), read by the asset
// library with the game's loader of clip sets: it reads as a clip set or
// throws an AssetError naming the entry and the key, and every timeline of a
// read clip samples at its keys, between them and past its ends.
#include "one_entry_bundle.h"

#include "platform/launch_scene.h"

#include "engine/anim/clip.h"

#include <cstdint>
#include <memory>

namespace {

template <class V>
void SampleAround(const engine::Timeline<V>& line, float length) {
    if (line.empty()) return;
    for (const auto& key : line.keys) {
        (void)Sample(line, key.time);
        (void)Sample(line, key.time + 0.01f);
        (void)key.curve.Evaluate(0.5f);
    }
    (void)Sample(line, -1.0f);
    (void)Sample(line, length * 0.5f);
    (void)Sample(line, length + 1.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const platform::AnimationKinds kinds;
    auto tree = fuzz::TreeOf(data, size);
    if (!tree) return 0;
    try {
        auto set =
            std::static_pointer_cast<const engine::ClipSet>(fuzz::ReadTree(engine::ClipSet::kKind, *tree));
        for (const auto& clip : set->clips) {
            (void)set->Find(clip.name);
            (void)clip.OrderAt(clip.length * 0.5f);
            (void)clip.OrderAt(clip.length + 1.0f);
            for (const auto& bone : clip.bones) {
                SampleAround(bone.translate, clip.length);
                SampleAround(bone.rotate, clip.length);
                SampleAround(bone.scale, clip.length);
            }
            for (const auto& slot : clip.slots) {
                SampleAround(slot.picture, clip.length);
                SampleAround(slot.color, clip.length);
            }
        }
        for (const auto& alias : set->aliases) (void)set->Find(alias.pattern);
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    return 0;
}
