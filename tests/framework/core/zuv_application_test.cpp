/*
 * Checks that the application's paths follow the configured folders and that a quit request goes
 * either to a handler or to the SDL event queue. Folders, handler and queue are all global, so
 * each test puts back or clears what it changed.
 */
#include "framework/core/zuv_application.h"
#include "framework/assets/asset_bundle_manager.h"
#include "framework/config/app_context.h"
#include "support/temporary_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(ZuvApplication, ThePathsAreTheApplicationsFolders) {
    test::TemporaryFolder folder;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as SetAppFolders replaces the original
    AppFolders saved = GetAppFolders();
    SetAppFolders({folder.path() / "data", folder.path() / "cache"});
    AssetBundleManager::SetFolders({folder.path() / "bundles", folder.path() / "updates"});
    EXPECT_EQ(ZuvApplication::DataPath(), folder.path() / "data");
    EXPECT_EQ(ZuvApplication::AssetPath(), folder.path() / "bundles");
    EXPECT_FALSE(ZuvApplication::StoragePath().empty());
    // The storage path ends in a slash, so a file name can be appended directly.
    EXPECT_EQ(ZuvApplication::StoragePath().back(), '/');
    SetAppFolders(saved);
    AssetBundleManager::SetFolders(AssetBundleFolders::Default());
}

TEST(ZuvApplication, QuitGoesToTheHandlerWhenThereIsOneAndElseEndsTheFrameLoop) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // A quit event left in the queue would make the check for an unposted one fail.
    SDL_FlushEvent(SDL_QUIT);
    int handled = -1;
    ZuvApplication::QuitHandle = [&](int code) { handled = code; };
    ZuvApplication::Quit(3);
    EXPECT_EQ(handled, 3);
    EXPECT_FALSE(SDL_HasEvent(SDL_QUIT));

    // Clearing the handler selects the SDL route and also drops the lambda's reference to the
    // local handled.
    ZuvApplication::QuitHandle = nullptr;
    ZuvApplication::Quit(0);
    EXPECT_TRUE(SDL_HasEvent(SDL_QUIT)) << "the window's close request, which ends the frame loop";
    SDL_FlushEvent(SDL_QUIT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace framework
