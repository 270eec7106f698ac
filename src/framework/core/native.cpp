/*
 * Forwards device requests to the platform's current bridge and hands back its answers. The
 * requests go through JNICall, which attaches the calling thread if needed, runs the lambda and
 * detaches again, while the attach and detach methods use the bridge directly. No state is kept
 * here: bridge and system manager are asked afresh at each use.
 */
#include "framework/core/native.h"

#include "framework/core/system_manager.h"

namespace framework {
namespace {

platform::NativeBridge& Bridge() { return platform::CurrentNativeBridge(); }

// The instance is tested first, so the thread question is put only when a system manager exists;
// until then neither attach nor detach reaches the bridge.
bool AwayFromMainThread() { return SystemManager::getInstance() && !SystemManager::IsInMainThead(); }

}  // namespace

void Native::JNIAttachThread() {
    if (AwayFromMainThread()) Bridge().AttachThread();
}

void Native::JNIDetachThread() {
    // The test is made anew and not remembered from the attach, so the two calls pair up only
    // while its answer stays the same between them.
    if (AwayFromMainThread()) Bridge().DetachThread();
}

Native::BatteryState Native::GetBatteryState() {
    return JNICall([&] { return Bridge().GetBatteryState(); });
}
int Native::GetBatteryLevel() {
    return JNICall([&] { return Bridge().GetBatteryLevel(); });
}

void Native::ScheduleNativeNotification(int iNotificationId, const std::string& pushTitle,
                                        const std::string& strPushMessage, const std::string& strParams,
                                        int64_t pushTimeInMillSeconds) {
    // Capturing by reference is enough, because JNICall runs the lambda before it returns, while
    // the arguments are still alive.
    JNICall([&] {
        return Bridge().ScheduleNotification(iNotificationId, pushTitle, strPushMessage, strParams,
                                             pushTimeInMillSeconds);
    });
}

void Native::UnscheduleNativeNotification(int iNotificationId) {
    JNICall([&] { return Bridge().UnscheduleNotification(iNotificationId); });
}
void Native::UpdateMemInfo() {
    JNICall([&] { return Bridge().UpdateMemInfo(); });
}
int Native::GetTotalPssMemory() {
    return JNICall([&] { return Bridge().GetTotalPssMemory(); });
}
int Native::GetOtherPssMemory() {
    return JNICall([&] { return Bridge().GetOtherPssMemory(); });
}
int Native::GetNativePssMemory() {
    return JNICall([&] { return Bridge().GetNativePssMemory(); });
}
int64_t Native::GetAvailableSize(const std::string& path) {
    return JNICall([&] { return Bridge().GetAvailableSize(path); });
}
int64_t Native::GetTotalSize(const std::string& path) {
    return JNICall([&] { return Bridge().GetTotalSize(path); });
}
void Native::PlayVideo(const std::string& path) {
    JNICall([&] { return Bridge().PlayVideo(path); });
}
bool Native::IsPlayingVideo() {
    return JNICall([&] { return Bridge().IsPlayingVideo(); });
}
std::string Native::GetNetWorkType() {
    return JNICall([&] { return Bridge().GetApnInfo(0); });
}
bool Native::RestartApplication() {
    return JNICall([&] { return Bridge().RestartApplication(); });
}
void Native::SendShareFile(const std::string& filePath) {
    JNICall([&] { return Bridge().ShareFile(filePath); });
}

}  // namespace framework
