// The asset service and the bundle manager on packed bundles, in a world that steps frames.
#include "asset_fixture.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/template.h"
#include "framework/core/system_manager.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

namespace {

using engine::Template;
using framework::AssetBundleManager;
using framework::LoadedAsset;
namespace fs = std::filesystem;

// Every test calls Start() itself, because `service` stays null until then and some tests must
// prepare folders or the world's library first.
class Service : public test::AssetWorld {
protected:
    // Steps until `done` holds, at most `frames` frames; true when it held.
    template <class F>
    bool StepUntil(F done, int frames = 10) {
        // The condition is checked before each step, so one that already holds costs no frame. The
        // check after the loop catches a condition that the last allowed step made true.
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
};

TEST_F(Service, ACallbackRunsAtTheNextDeliveryNeverInsideTheCall) {
    Start();
    std::vector<std::string> heard;
    // Kept as a lambda so the very same request can be made twice, first for an asset not yet
    // loaded and later for one that is.
    auto load = [&] {
        return service->LoadAsset<Template>(
            "kit", "lamp", [&](const std::shared_ptr<const Template>& lamp, const std::string& bundle) {
                heard.push_back((lamp ? lamp->name : "none") + " from " + bundle);
            });
    };
    std::shared_ptr<LoadedAsset> handle = load();
    ASSERT_NE(handle, nullptr) << "the handle comes back at once";
    // Read before any frame has stepped, so a callback run from inside LoadAsset would show here.
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"kit/lamp from kit"}));
    EXPECT_TRUE(handle->IsLoaded());

    EXPECT_EQ(load(), handle) << "a loaded asset is found again";
    // A loaded asset could be answered on the spot, but a caller may rely on LoadAsset returning
    // before its callback runs. The count therefore moves from 1 to 2 only with the next step.
    EXPECT_EQ(heard.size(), 1u) << "not even for a loaded asset";
    Step();
    EXPECT_EQ(heard.size(), 2u) << "delivered in the next frame";
}

TEST_F(Service, TwoLoadsOfOneAssetShareOneRequestAndEachCallbackRunsOnce) {
    Start();
    int first = 0, second = 0;
    auto a = service->LoadAsset<Template>("kit", "lamp", [&](const auto&, const std::string&) { ++first; });
    auto b = service->LoadAsset<Template>("kit", "lamp", [&](const auto&, const std::string&) { ++second; });
    EXPECT_EQ(a, b);
    // Counted before any frame, while both requests would still be waiting: 1 rather than 2 shows
    // that the second load joined the first.
    EXPECT_EQ(service->queued(), 1u);
    Step(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(Service, AnEmptyPathIsToldSoAtTheNextDelivery) {
    Start();
    std::string heard = "nothing";
    // With an empty path there is no handle to keep, so callers must expect null. The callback
    // still comes, with a null asset and the reason where the bundle's name would otherwise be.
    auto handle = service->LoadAsset<Template>(
        "kit", "", [&](const std::shared_ptr<const Template>& asset, const std::string& text) {
            heard = asset ? "an asset" : text;
        });
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(heard, "nothing");
    Step();
    EXPECT_EQ(heard, "path empty");
}

TEST_F(Service, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    Start();
    int ran = 0;
    // The throwing callback is registered first, so a count of 2 means that delivery went on past
    // the exception.
    service->LoadAsset<Template>("kit", "lamp", [&](const auto&, const std::string&) {
        ++ran;
        throw std::runtime_error("the lamp fell");
    });
    service->LoadAsset<Template>("kit", "lamp", [&](const auto&, const std::string&) { ++ran; });
    test::ExpectErrors errors;
    Step(5);
    EXPECT_EQ(ran, 2);
    // One throw gives one message, which carries the exception's text and the asset written as
    // bundle|asset.
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("the lamp fell"), std::string::npos);
    EXPECT_NE(errors.messages[0].find("kit|lamp"), std::string::npos);
    Step(3);
    EXPECT_EQ(ran, 2) << "no callback runs twice";
}

TEST_F(Service, ACallbackOfAnotherKindIsRefusedAndOneOfAnyKindTakesTheAsset) {
    Start();
    // Loaded fully beforehand, so that the asset's actual kind is known when the next two requests
    // name other kinds.
    auto handle = service->LoadAsset<Template>("kit", "lamp");
    Step(5);
    ASSERT_TRUE(handle->IsLoaded());
    std::string heard;
    service->LoadAsset<engine::Asset>("kit", "lamp",
                                      [&](const auto& asset, const std::string&) { heard += asset->name; });
    {
        test::ExpectErrors errors;
        // The refusal happens inside the call: the error is counted before the next step. The
        // callback is dropped, which the exact text compared at the end confirms, since "text"
        // would have been appended to it.
        service->LoadAsset<engine::TextAsset>("kit", "lamp",
                                              [&](const auto&, const std::string&) { heard += "text"; });
        EXPECT_EQ(errors.messages.size(), 1u);
    }
    Step();
    EXPECT_EQ(heard, "kit/lamp");
}

TEST_F(Service, FailedLoadsAreReported) {
    Start();
    test::ExpectErrors errors;
    // The starting values differ from the expected ones, so a callback that never runs fails the
    // test too.
    std::string bundleHeard, assetBundle = "nothing";
    bool assetHeard = false;
    service->LoadAssetBundle("nowhere", [&](const std::string& text) { bundleHeard = text; });
    service->LoadAsset<Template>(
        "kit", "no_such_lamp", [&](const std::shared_ptr<const Template>& asset, const std::string& bundle) {
            assetHeard = !asset;
            assetBundle = bundle;
        });
    Step(5);
    // The two failures look different to a caller: a bundle request gets the text "Error" in place
    // of the bundle's name, while an asset request gets a null asset with the bundle's name
    // unchanged.
    EXPECT_EQ(bundleHeard, "Error");
    EXPECT_TRUE(assetHeard);
    EXPECT_EQ(assetBundle, "kit");
    EXPECT_EQ(manager().operationCount(), 0u) << "failed operations are not polled forever";
    EXPECT_GE(errors.messages.size(), 2u);
}

TEST_F(Service, SixteenLoadsAreInFlightAtOnce) {
    Start();
    test::ExpectErrors errors;  // none of these assets exists
    // The names differ because loads of the same asset would share one request and never fill the
    // limit.
    for (int i = 0; i < 20; ++i) service->LoadAsset<Template>("kit", "missing" + std::to_string(i));
    Step();
    // One step starts as many loads as the limit admits: of 20 requests 16 are in flight and 20 -
    // 16 = 4 wait.
    EXPECT_EQ(service->inFlight(), 16u);
    EXPECT_EQ(service->queued(), 4u);
    // Failed loads have to give their places back, or the last four would never start and
    // Loading() would stay true.
    EXPECT_TRUE(StepUntil([&] { return !service->Loading(); }));
}

TEST_F(Service, WithoutConcurrencyOnlyBackgroundLoadsAreServedInTwoChannels) {
    Start();
    test::ExpectErrors errors;
    service->SetLoadConcurrency(false);
    service->LoadAsset<Template>("kit", "lamp");
    for (int i = 0; i < 3; ++i) service->LoadAssetBackground<Template>("kit", "missing" + std::to_string(i));
    Step();
    // Three background loads meet two channels, so 3 - 2 = 1 waits. The two counts add up to three
    // although four loads were asked for.
    EXPECT_EQ(service->inFlight(), 2u);
    EXPECT_EQ(service->queued(), 1u);
}

TEST_F(Service, ALoadHoldsItsBundleUntilDoneAndTheBundlesItNeedsUntilDisposed) {
    Start();
    auto panel = service->LoadAsset<Template>("prefab/util", "lamp_panel");
    Step();
    // One step is enough to count the bundle and its dependency, before the asset itself has
    // loaded.
    EXPECT_EQ(BundleCount("prefab/util"), 1);
    EXPECT_EQ(BundleCount("kit"), 1);
    std::weak_ptr<const engine::BundleFile> file = manager().loadedBundles().at("prefab/util").m_AssetBundle;
    Step(5);
    ASSERT_TRUE(panel->IsLoaded());
    // The two references end at different times. The asset's own bundle is needed only for
    // reading, so its count falls from 1 to 0 after the load; the kit's stays at 1 until the
    // loaded asset is disposed.
    EXPECT_EQ(BundleCount("prefab/util"), 0) << "let go of once loaded";
    EXPECT_EQ(BundleCount("kit"), 1);
    EXPECT_EQ(panel->RefCount(), 1) << "the cache's";

    // This copy of the pointer is taken before the cache is cleared, as it is what keeps the
    // asset's data once the handle is disposed.
    auto kept = panel->Asset;
    service->ClearCacheAssets();
    EXPECT_FALSE(panel->isAlive);
    EXPECT_EQ(BundleCount("kit"), 0);
    // The lamp inside the panel comes from the kit, whose count is already 0 here, so
    // instantiating does not depend on the bundle still being counted.
    engine::Object& made = world.Instantiate(*std::static_pointer_cast<const Template>(kept));
    EXPECT_NE(made.Find("lamp"), nullptr) << "whoever holds the asset keeps its data";
}

TEST_F(Service, ABundleLetGoOfIsAskedForAgainWithoutReadingItUntilTwoStagesPassWithoutIt) {
    Start();
    auto panel = service->LoadAsset<Template>("prefab/util", "lamp_panel");
    Step();
    // A weak pointer watches the open file without holding it, otherwise the test itself would
    // keep the bundle open.
    std::weak_ptr<const engine::BundleFile> file = manager().loadedBundles().at("prefab/util").m_AssetBundle;
    Step(5);
    ASSERT_TRUE(panel->IsLoaded());
    ASSERT_EQ(BundleCount("prefab/util"), 0);
    ASSERT_FALSE(file.expired()) << "kept open after its last request";

    // A stage change later, another of its assets comes from the same open file.
    AssetBundleManager::CloseIdleBundles();
    // This load comes after one stage change. It must also start the idle count afresh: if that
    // earlier change still counted, the file would be gone by the last round of the loop below.
    auto anim = service->LoadAsset<Template>("prefab/util", "loading_anim");
    Step();
    ASSERT_EQ(BundleCount("prefab/util"), 1);
    // Comparing the pointers shows that it is the same open file, not an equal one read a second
    // time.
    EXPECT_EQ(manager().loadedBundles().at("prefab/util").m_AssetBundle, file.lock()) << "not read again";
    Step(5);
    ASSERT_TRUE(anim->IsLoaded());

    // Let go of again: it stays through the next changes, and closes once they pass without it.
    for (int change = 0; change < AssetBundleManager::kIdleStagesKept; ++change) {
        AssetBundleManager::CloseIdleBundles();
        EXPECT_FALSE(file.expired()) << "after change " << change + 1;
    }
    // The bundle outlives kIdleStagesKept changes without a request and closes at the one after
    // them.
    AssetBundleManager::CloseIdleBundles();
    EXPECT_TRUE(file.expired()) << "the finished loads keep no copy of the closed bundle";
}

TEST_F(Service, RequestingABundleCountsItAndEveryBundleItNeeds) {
    Start();
    int done = 0;
    // Adds 1 only when the callback gets the bundle's own name, so a request that failed with
    // "Error" would not be counted.
    service->LoadAssetBundle("prefab/util",
                             [&](const std::string& bundle) { done += bundle == "prefab/util"; });
    service->LoadAssetBundle("prefab/util",
                             [&](const std::string& bundle) { done += bundle == "prefab/util"; });
    Step(5);
    EXPECT_EQ(done, 2);
    // Each request adds one to the bundle and one to each bundle it needs, so two requests give 2
    // and 2. Every request has to be matched by its own unload, which takes both counts down
    // again.
    EXPECT_EQ(BundleCount("prefab/util"), 2) << "opened once, counted twice";
    EXPECT_EQ(BundleCount("kit"), 2);
    service->UnloadAssetBundle("prefab/util");
    service->UnloadAssetBundle("prefab/util");
    EXPECT_EQ(BundleCount("prefab/util"), 0);
    EXPECT_EQ(BundleCount("kit"), 0);
}

TEST_F(Service, UnloadingUnusedAssetsLeavesLoadsUnderWay) {
    Start();
    bool heard = false;
    auto handle = service->LoadAsset<Template>(
        "kit", "lamp", [&](const auto& lamp, const std::string&) { heard = lamp != nullptr; }, false);
    // Passing false as the last argument leaves out the reference the cache would hold, so the
    // count is 0 from the start.
    EXPECT_EQ(handle->RefCount(), 0);
    // A count of 0 alone does not make an asset unused: while its load is under way the sweep must
    // leave it, or the waiting callback would get nothing.
    service->UnloadUnusedLoadedAsset();
    Step(5);
    EXPECT_TRUE(heard);
    service->UnloadUnusedLoadedAsset();
    EXPECT_FALSE(handle->isAlive) << "once loaded, an asset nobody counts goes";
    EXPECT_FALSE(handle->IsLoaded());
}

TEST_F(Service, ADisposedAssetComesBackWithItsObjectUntilTheEngineUnloadsIt) {
    Start();
    auto handle = service->LoadAsset<Template>("kit", "lamp", {}, false);
    Step(5);
    // Holds the object itself, so that the pointer found by the next load can be compared with it.
    auto first = handle->Asset;
    service->UnloadUnusedLoadedAsset();
    ASSERT_FALSE(handle->IsLoaded());
    // The library still has it: a new load finds the same object.
    service->LoadAsset<Template>("kit", "lamp", {}, false);
    Step(5);
    // The old handle is read, not the result of the new load: a disposed handle is filled again
    // when its asset is asked for once more.
    EXPECT_EQ(handle->Asset, first);

    service->UnloadUnusedLoadedAsset();
    service->RequestUnloadEngineUnusedAsset();
    // The unload spreads over frames, so the flag is already up when the request returns and the
    // test has to step until it drops.
    EXPECT_TRUE(service->AssetUnloading());
    EXPECT_TRUE(StepUntil([&] { return !service->AssetUnloading(); }));
    std::weak_ptr<const engine::Asset> gone = first;
    // The test's own strong reference goes last. If the asset is gone after that, neither the
    // library nor the handle still held it.
    first.reset();
    EXPECT_TRUE(gone.expired()) << "nobody held it after the engine's unload";
    service->LoadAsset<Template>("kit", "lamp", {}, false);
    Step(5);
    EXPECT_TRUE(handle->IsLoaded()) << "loaded anew";
}

TEST_F(Service, TheEnginesUnloadAlsoForgetsWhatTheWorldsOwnLibraryResolved) {
    // As in the game: the launch scene's library resolves templates, the manager has its own.
    engine::AssetLibrary launch(package);
    world.SetAssets(&launch);
    Start();
    // The launch's library lives on the stack here and the manager has one of its own, so the
    // unload must reach both. In the next test a shared_ptr owns it and the manager uses the same
    // one.
    ASSERT_NE(&manager().library(), &launch);
    std::weak_ptr<const engine::Asset> resolved = launch.Find(engine::bundle::kTemplate, "kit|lamp", {});
    ASSERT_FALSE(resolved.expired());
    service->RequestUnloadEngineUnusedAsset();
    EXPECT_TRUE(StepUntil([&] { return !service->AssetUnloading(); }));
    EXPECT_TRUE(resolved.expired()) << "a store left behind would keep its pictures";
    EXPECT_NE(launch.Find(engine::bundle::kTemplate, "kit|lamp", {}), nullptr)
        << "found again, from a bundle opened anew";
    // The world outlives this test's body but `launch` does not, so the world's pointer to it is
    // cleared before it goes out of scope.
    world.SetAssets(nullptr);
}

TEST_F(Service, TheManagerSharesTheLaunchsLibraryWhoseUnloadClosesWhatTheManagerDoesNotHold) {
    // As in the game, where the launch's library is shared: the catalog is read once.
    auto launch = std::make_shared<engine::AssetLibrary>(package);
    world.SetAssets(launch.get());
    Start();
    ASSERT_EQ(&manager().library(), launch.get());
    // Gives the manager a request of its own on the kit, while prefab/util below is opened through
    // the library alone. The unload has to tell the two apart.
    service->LoadAssetBundle("kit", {});
    Step(3);
    ASSERT_EQ(BundleCount("kit"), 1);
    std::weak_ptr<const engine::Asset> resolved =
        launch->Find(engine::bundle::kTemplate, "prefab/util|loading_anim", {});
    ASSERT_FALSE(resolved.expired());
    ASSERT_TRUE(launch->IsOpen("prefab/util")) << "opened for a template, not by the manager";

    service->RequestUnloadEngineUnusedAsset();
    EXPECT_TRUE(StepUntil([&] { return !service->AssetUnloading(); }));
    EXPECT_TRUE(resolved.expired());
    EXPECT_FALSE(launch->IsOpen("prefab/util"));
    EXPECT_TRUE(launch->IsOpen("kit")) << "the manager's request still holds it";

    // The launch lets its library go first, as the game does on the way out; the manager keeps it.
    world.SetAssets(nullptr);
    // Drops the test's share of the library. The world was given only a raw pointer, so that is
    // cleared first; the manager's share keeps the library and the open kit alive.
    launch.reset();
    EXPECT_TRUE(manager().library().IsOpen("kit"));
    service->UnloadAssetBundle("kit");
    EXPECT_FALSE(manager().library().IsOpen("kit"));
}

TEST_F(Service, AScenesLoadIsReportedAndAFailedOneSaysWhy) {
    Start();
    service->loadLevel("scene/lane", "lane");
    service->loadLevel("scene/lane", "other");  // ignored while one loads
    // The step changes inside loadLevel, before any frame, and this is why the second call can
    // already be turned away.
    EXPECT_EQ(service->currentStep(), framework::AssetService::Step::LoadingScene);
    ASSERT_TRUE(StepUntil([&] { return !service->Loading(); }));
    EXPECT_EQ(service->lastSceneError(), "");
    bool found = false;
    for (auto& root : world.activeScene().roots()) found |= root->name() == "street_lamp";
    EXPECT_TRUE(found);
    EXPECT_EQ(BundleCount("scene/lane"), 0) << "the scene's reference is given back";

    test::ExpectErrors errors;
    service->loadLevel("scene/none", "none");
    ASSERT_TRUE(StepUntil([&] { return !service->Loading(); }));
    EXPECT_NE(service->lastSceneError(), "");
    ASSERT_FALSE(errors.messages.empty());
    // Only the last message is compared, so other errors may be logged ahead of the scene's own.
    EXPECT_NE(errors.messages.back().find("Failed to load scene none"), std::string::npos);
}

TEST_F(Service, ASynchronousLoadNeedsItsBundleOpen) {
    Start();
    // Even when nothing could be loaded a handle comes back, and IsLoaded() tells the two outcomes
    // apart.
    auto closed = service->LoadAssetSync<Template>("kit", "lamp");
    EXPECT_FALSE(closed->IsLoaded());
    EXPECT_EQ(BundleCount("kit"), 0) << "it opens nothing";
    service->LoadAssetBundle("kit", {});
    Step(3);
    // No step follows this call: with the bundle open, the asset is there when it returns.
    EXPECT_TRUE(service->LoadAssetSync<Template>("kit", "lamp")->IsLoaded());
}

// ---- Bundles on disk that are damaged or downloaded ----

class Damaged : public test::AssetWorld {
protected:
    // The tests change bundle files, so they work on a copy. `package` has to point there before
    // Start(), which hands the folder to the manager.
    Damaged() {
        fs::copy(test::PackedBundles(), copy.path(), fs::copy_options::recursive);
        package = copy.path();
    }
    void Corrupt(const fs::path& file) {
        std::string bytes = test::ReadText(file);
        // Changes one byte near the end and keeps the file's length, so only a check of the
        // contents notices. XOR with a value other than zero always alters the byte, for example
        // 0x00 becomes 0x5a. The file must hold at least three bytes.
        bytes[bytes.size() - 3] ^= 0x5a;
        test::WriteText(file, bytes);
    }
    test::TemporaryFolder copy;
};

TEST_F(Damaged, ACorruptBundleIsRefusedOnRetryAndOpensOnceRepaired) {
    // The intact bytes are read before the damage, because they are written back later to repair
    // the bundle.
    std::string good = test::ReadText(copy.path() / "kit");
    Corrupt(copy.path() / "kit");
    Start();
    bool empty = false;
    {
        test::ExpectErrors errors;
        service->LoadAsset<Template>("kit", "lamp",
                                     [&](const auto& lamp, const std::string&) { empty = !lamp; });
        Step(5);
        EXPECT_TRUE(empty) << "the retry checks the same CRC";
        EXPECT_EQ(manager().errors().at("kit"), " assetbundle null... ");
        ASSERT_FALSE(errors.messages.empty());
        EXPECT_NE(errors.messages[0].find("kit"), std::string::npos) << errors.messages[0];
    }
    EXPECT_EQ(BundleCount("kit"), 0);
    AssetBundleManager::UnloadAssetBundle("kit");  // changes nothing for a failed bundle

    // Repaired while the service is running: the earlier failure is not remembered as final, and
    // the next load reads the file again.
    test::WriteText(copy.path() / "kit", good);
    bool loaded = false;
    service->LoadAsset<Template>("kit", "lamp",
                                 [&](const auto& lamp, const std::string&) { loaded = lamp != nullptr; });
    Step(5);
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(manager().errors().contains("kit")) << "a successful open clears the error";
}

TEST_F(Damaged, ADownloadedPlatformBundleBringsItsOwnDependencyLists) {
    std::string manifest = test::ReadText(copy.path() / "AssetDatabase.manifest");
    // Replaces the first line only, up to its newline, so the entries below keep their packaged
    // values under a new version.
    manifest.replace(0, manifest.find('\n'), "ManifestVersion=100001");
    test::WriteText(downloads.path() / "AssetDatabase.manifest", manifest);
    // copy_file does not create missing folders, so the target folder is made first. All downloads
    // must be in place before Start() reads them.
    fs::create_directories(downloads.path() / "AssetBundles");
    fs::copy_file(copy.path() / "Linux", downloads.path() / "AssetBundles" / "Linux");
    Start();
    EXPECT_EQ(framework::ZuvAssetDatabase::Instance().ResourceVersion, 100001);
    // Both manifests are held side by side, the downloaded one and the packaged one.
    EXPECT_NE(manager().AssetBundleManifestObjectExternal(), nullptr);
    EXPECT_NE(manager().AssetBundleManifestObject(), nullptr);
    EXPECT_FALSE(AssetBundleManager::GetAssetBundleUrl("kit").external)
        << "unchanged bundles come from the package";
}

TEST_F(Damaged, WithoutAManifestTheServiceDoesNotStart) {
    fs::remove(copy.path() / "AssetDatabase.manifest");
    // Start()'s steps are repeated by hand, because Start() itself expects the service to become
    // initialized.
    framework::AssetBundleManager::SetFolders({package, downloads.path()});
    test::ExpectErrors errors;
    engine::Object& system = world.CreateObject("System");
    auto& broken = system.Add<framework::AssetService>();
    broken.StartRoutine(broken.Initialize());
    Step(3);
    EXPECT_FALSE(broken.initialized());
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_NE(errors.messages[0].find("AssetDatabase.manifest"), std::string::npos);
}

// ---- Start-up ----

TEST_F(Service, TheSystemManagerBringsTheServiceUpBeforeTheOthers) {
    framework::AssetBundleManager::SetFolders({package, downloads.path()});
    engine::Object& system = world.CreateObject("System");
    auto& manager = system.Add<framework::SystemManager>();
    // The hook only adds the service and returns it; nothing here starts its Initialize(), so
    // bringing it up is left to the system manager.
    manager.startup.addAssetService = [](engine::Object& object) -> framework::ServiceBehaviour& {
        return object.Add<framework::AssetService>();
    };
    // The limit of 20 frames turns a start-up that hangs into a failed expectation instead of an
    // endless loop.
    for (int i = 0; i < 20 && manager.startupState() != framework::SystemManager::StartupState::Done; ++i)
        Step();
    EXPECT_EQ(manager.startupState(), framework::SystemManager::StartupState::Done);
    EXPECT_NE(framework::Services::GetService<framework::IAssetService>(), nullptr);
    EXPECT_NE(framework::Services::GetService<framework::AudioClipLoader>(), nullptr);
}

}  // namespace
