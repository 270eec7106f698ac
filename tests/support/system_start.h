#pragma once
// The framework's system manager brought up in a test world as the
// application brings it up at launch.

#include "support/step_frames.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/assets/asset_bundle_manager.h"
#include "framework/assets/asset_service.h"
#include "framework/core/system_manager.h"
#include "framework/ui/ui_overlay.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace test {

// The system manager with the framework's own services and the asset service
// over `bundles`, with resource updates looked for in `updates`, started on an
// object kept across scene loads. A start that does not finish fails the test.
inline framework::SystemManager& StartSystemManager(engine::World& world,
                                                    const std::filesystem::path& bundles,
                                                    const std::filesystem::path& updates) {
    framework::AssetBundleManager::SetFolders({bundles, updates});
    engine::Object& holder = world.CreateObject("system");
    world.KeepAcrossLoads(holder);
    auto& system = holder.Add<framework::SystemManager>();
    system.startup.addAssetService = [](engine::Object& object) -> framework::ServiceBehaviour& {
        return object.Add<framework::AssetService>();
    };
    EXPECT_TRUE(StepUntil(world, [&] {
        return system.startupState() == framework::SystemManager::StartupState::Done;
    })) << "the system manager did not finish starting";
    return system;
}

// The overlay's canvas, above every screen and kept across scene loads.
inline engine::Canvas& AddTopCanvas(engine::World& world) {
    engine::Object& top = world.CreateObject("top canvas", nullptr, true);
    world.KeepAcrossLoads(top);
    auto& canvas = top.Add<engine::Canvas>();
    canvas.sortingOrder = 500;
    framework::ui::UIOverlay::Instance().SetTopCanvas(&canvas);
    return canvas;
}

}  // namespace test
