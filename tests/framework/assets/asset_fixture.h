#pragma once
// A world with the asset service started on the packed test bundles: a kit
// (lamp, note), prefab/util (loading_anim, lamp_panel, which needs the kit),
// scene/lane and fsm (stall, a state-machine controller). Each test gets its
// own cache folder for downloaded bundles.

#include "engine/assets/bundle_format.h"
#include "engine/scene/world.h"
#include "framework/assets/asset_service.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

inline std::filesystem::path PackedBundles() {
    return std::filesystem::path(LL_FRAMEWORK_TEST_SHARE_DIR) / "AssetBundles" /
           std::string(engine::bundle::kPlatform);
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AssetWorld : public testing::Test {
protected:
    AssetWorld() { ResetCache(); }
    ~AssetWorld() override { ResetCache(); }

    // Adds the service to a kept object and runs its start-up to its end.
    framework::AssetService& Start() {
        framework::AssetBundleManager::SetFolders({package, downloads.path()});
        engine::Object& system = world.CreateObject("System");
        world.KeepAcrossLoads(system);
        service = &system.Add<framework::AssetService>();
        service->StartRoutine(service->Initialize());
        for (int frame = 0; frame < 10 && !service->initialized(); ++frame) Step();
        EXPECT_TRUE(service->initialized());
        return *service;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0 / 60);
    }
    framework::AssetBundleManager& manager() { return *framework::AssetBundleManager::Instance(); }
    int BundleCount(const std::string& bundle) {
        auto& open = manager().loadedBundles();
        auto it = open.find(bundle);
        return it == open.end() ? 0 : it->second.m_ReferencedCount;
    }

    static void ResetCache() {
        auto& cache = framework::LoadedAssetContainer::assetCache();
        cache.ClearCache();
        cache.recyceList.clear();
        cache.Capacity = 40;
        cache.MemCapacity = 20 * 1024 * 1024;
    }

    // The package's folder; a test that changes bundles copies them first.
    std::filesystem::path package = PackedBundles();
    TemporaryFolder downloads;
    engine::World world;
    framework::AssetService* service = nullptr;
};

}  // namespace test
