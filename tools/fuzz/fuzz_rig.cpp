// A rig as a bundle entry, a packed tree (given here as JSON text, which the
// corpus can be made from from the rig files), read by the asset library with
// the game's loader of rigs: it reads as a rig or throws an AssetError naming
// the entry and the key, and a read rig answers what the skeleton asks of it,
// every slot's picture under every skin.
#include "one_entry_bundle.h"

#include "platform/launch_scene.h"

#include "engine/anim/rig.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const platform::AnimationKinds kinds;
    auto tree = fuzz::TreeOf(data, size);
    if (!tree) return 0;
    try {
        auto rig = std::static_pointer_cast<const engine::Rig>(fuzz::ReadTree(engine::Rig::kKind, *tree));
        for (const auto& bone : rig->bones) (void)rig->FindBone(bone.name);
        for (int slot = 0; slot < int(rig->slots.size()); ++slot) {
            const auto& setup = rig->slots[size_t(slot)];
            (void)rig->FindSlot(setup.name);
            (void)rig->Picture(slot, setup.picture, {});
            for (const auto& [skin, swaps] : rig->skins) {
                (void)rig->HasSkin(skin);
                (void)rig->Picture(slot, setup.picture, skin);
                for (const auto& [key, picture] : setup.pictures) (void)rig->Picture(slot, key, skin);
            }
        }
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    return 0;
}
