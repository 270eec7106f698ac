#include "platform/native_bridge.h"

#include "platform/desktop_native_bridge.h"

#include <mutex>
#include <utility>

namespace platform {
namespace {

// Any thread may ask the bridge; installing happens at start-up and in tests.
std::mutex bridgeLock;

std::unique_ptr<NativeBridge>& Installed() {
    static std::unique_ptr<NativeBridge> bridge;
    return bridge;
}

}  // namespace

NativeBridge& CurrentNativeBridge() {
    std::lock_guard lock(bridgeLock);
    auto& bridge = Installed();
    if (!bridge) bridge = std::make_unique<DesktopNativeBridge>();
    return *bridge;
}

std::unique_ptr<NativeBridge> InstallNativeBridge(std::unique_ptr<NativeBridge> bridge) {
    std::lock_guard lock(bridgeLock);
    return std::exchange(Installed(), std::move(bridge));
}

}  // namespace platform
