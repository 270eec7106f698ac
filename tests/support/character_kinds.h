#pragma once
// The cut-out characters' rigs and clips load as the game's start-up registers them.

#include "engine/anim/clip.h"
#include "engine/anim/rig.h"
#include "engine/assets/asset_kinds.h"

#include <string>

namespace test {

inline void RegisterCharacterKinds() {
    engine::RegisterAssetKind(
        std::string(engine::Rig::kKind), [](const engine::Json& tree, const engine::AssetSource& s) {
            return engine::Rig::FromJson(std::string(s.name), tree, std::string(s.file));
        });
    engine::RegisterAssetKind(
        std::string(engine::ClipSet::kKind), [](const engine::Json& tree, const engine::AssetSource& s) {
            return engine::ClipSet::FromJson(std::string(s.name), tree, std::string(s.file));
        });
}

}  // namespace test
