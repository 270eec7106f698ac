#pragma once
// A world that reads the game's own bundles, with the framework's system
// manager brought up on demand, and a pop-up layer to stack pop-ups on.

#include "support/step_frames.h"
#include "support/system_start.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/core/system_manager.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/ui_overlay.h"
#include "framework/ui/waiting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace test {

inline std::filesystem::path GameBundles() {
    return std::filesystem::path(LL_GAME_SHARE_DIR) / "AssetBundles" / "Linux";
}
// A resource-update folder that holds nothing.
inline std::filesystem::path NoUpdates() {
    return std::filesystem::temp_directory_path() / "ll-ui-no-updates";
}

class UiWorld : public testing::Test {
protected:
    UiWorld() { world.SetAssets(&library); }
    ~UiWorld() override {
        framework::ui::Waiting::ForceDispose();
        framework::ui::UIOverlay::Instance().SetTopCanvas(nullptr);
        framework::ui::UIOverlay::Instance().SetSimpleTips(nullptr);
    }

    void Frames(int count, double seconds = 1.0 / 60) { StepFrames(world, count, seconds); }
    // Steps frames until `done`; false when it never came.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        return StepUntil(world, done, maxFrames);
    }
    // The system manager with the framework's own services and the asset
    // service over the game's bundles, started.
    framework::SystemManager& StartSystem() { return StartSystemManager(world, GameBundles(), NoUpdates()); }
    // A canvas to hold pop-ups, as the game's pop-up canvas does.
    engine::Object& PopCanvas(int sortingOrder = 100) {
        engine::Object& root = world.CreateObject("pop canvas", nullptr, true);
        root.Add<engine::Canvas>().sortingOrder = sortingOrder;
        return root;
    }

    engine::AssetLibrary library{GameBundles()};
    engine::World world;
};

}  // namespace test
