/*
 * Checks that the static Native calls reach whichever bridge is installed, and that calls from a
 * worker thread are enclosed in an attach and a detach. Each test installs an echoing bridge,
 * keeps a raw pointer to it for its checks, and puts the previous bridge back at the end.
 * Installing hands ownership over, so the raw pointer must not be used after that last step.
 */
#include "framework/core/native.h"
#include "engine/scene/world.h"
#include "framework/config/zuv_frame_config.h"
#include "framework/core/system_manager.h"
#include "platform/desktop_native_bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace framework {
namespace {

// Answers with what it was asked, so each call shows which bridge served it.
class EchoBridge : public platform::NativeBridge {
public:
    platform::BatteryState GetBatteryState() override { return platform::BatteryState::Recharging; }
    int GetBatteryLevel() override { return 42; }
    void ScheduleNotification(int32_t id, const std::string&, const std::string&, const std::string&,
                              int64_t) override {
        lastId = id;
    }
    // Keeps the id negated, so that one field tells an unscheduling of 9 (-9) from a scheduling of
    // 9.
    void UnscheduleNotification(int32_t id) override { lastId = -id; }
    void UpdateMemInfo() override {}
    int GetTotalPssMemory() override { return 1; }
    int GetOtherPssMemory() override { return 2; }
    int GetNativePssMemory() override { return 3; }
    int64_t GetAvailableSize(const std::filesystem::path& path) override {
        // The length of the path stands in for a size: "/abc" gives 4, which shows that the path
        // arrived whole.
        return int64_t(path.string().size());
    }
    int64_t GetTotalSize(const std::filesystem::path&) override { return 0; }
    void PlayVideo(const std::filesystem::path&) override {}
    bool IsPlayingVideo() override { return true; }
    std::string GetApnInfo(int32_t which) override { return "kind " + std::to_string(which); }
    bool RestartApplication() override { return false; }
    void ShareFile(const std::filesystem::path&) override {}
    std::filesystem::path ExternalStorageDirectory() override { return "/storage/shared"; }
    void AttachThread() override { ++attached; }
    void DetachThread() override { ++detached; }
    int lastId = 0;
    // Atomic because worker threads raise these counters while the test's thread reads them.
    std::atomic<int> attached = 0, detached = 0;
};

TEST(Native, CallsGoToTheInstalledBridge) {
    auto* echo = new EchoBridge;
    auto previous = platform::InstallNativeBridge(std::unique_ptr<platform::NativeBridge>(echo));
    EXPECT_EQ(Native::GetBatteryState(), Native::BatteryState::Recharging);
    EXPECT_EQ(Native::GetBatteryLevel(), 42);
    // The network type is asked for as kind 0, which the echoed text makes visible.
    EXPECT_EQ(Native::GetNetWorkType(), "kind 0");
    EXPECT_EQ(Native::GetAvailableSize("/abc"), 4);
    Native::ScheduleNativeNotification(9, "t", "m", "p", 1);
    EXPECT_EQ(echo->lastId, 9);
    Native::UnscheduleNativeNotification(9);
    EXPECT_EQ(echo->lastId, -9);
    EXPECT_TRUE(Native::IsPlayingVideo());
    EXPECT_EQ(Native::GetValueFromKeChain("s", "k"), "");
    // The bridge answers without a final slash, and the config adds one so that file names can be
    // appended directly.
    EXPECT_EQ(ZuvFrameConfig::Instance().GetAndroidStoragePath(), "/storage/shared/");
    platform::InstallNativeBridge(std::move(previous));
    // Without an installed bridge the desktop stand-in answers.
    EXPECT_NE(dynamic_cast<platform::DesktopNativeBridge*>(&platform::CurrentNativeBridge()), nullptr);
}

// Only a worker thread is attached, for one call, and detached again when the call throws.
TEST(Native, AWorkerThreadIsAttachedForEachCallOnly) {
    auto* echo = new EchoBridge;
    auto previous = platform::InstallNativeBridge(std::unique_ptr<platform::NativeBridge>(echo));
    // Joining at once means the call is over and the counters are settled before the next check.
    auto onWorker = [](auto call) { std::thread(call).join(); };
    onWorker([] { Native::GetBatteryLevel(); });
    EXPECT_EQ(echo->attached, 0) << "no system manager yet, so no main thread is known";

    engine::World world;
    // Adding the system manager is what makes the current thread known as the main one. From here
    // on a call from another thread can be told apart and is attached.
    world.CreateObject("system").Add<SystemManager>();
    Native::GetBatteryLevel();
    EXPECT_EQ(echo->attached, 0) << "the main thread is never attached";
    onWorker([] { EXPECT_EQ(Native::GetBatteryLevel(), 42); });
    // One call on the worker gives exactly one attach and one detach; the main thread's call
    // before it added nothing.
    EXPECT_EQ(echo->attached, 1);
    EXPECT_EQ(echo->detached, 1);
    onWorker([] {
        // The exception has to be caught on the worker itself, since one that leaves a
        // std::thread's function ends the program. It passes through JNICall unchanged, and the
        // detach still happens, so both counters go from 1 to 2.
        EXPECT_THROW(Native::JNICall([]() -> int { throw std::runtime_error("refused"); }),
                     std::runtime_error);
    });
    EXPECT_EQ(echo->attached, 2);
    EXPECT_EQ(echo->detached, 2);
    platform::InstallNativeBridge(std::move(previous));
}

}  // namespace
}  // namespace framework
