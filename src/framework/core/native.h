#pragma once
// The framework's door to the device: battery, memory, storage, network,
// notifications, video, sharing and restart, served by whichever native
// bridge the platform installed. The calls that only one phone system has
// (the review prompt, the key chain, the system version) do nothing here.

#include "platform/native_bridge.h"

#include <cstdint>
#include <string>
#include <utility>

namespace framework {

class Native {
public:
    using BatteryState = platform::BatteryState;

    static BatteryState GetBatteryState();
    static int GetBatteryLevel();
    static void ScheduleNativeNotification(int iNotificationId, const std::string& pushTitle,
                                           const std::string& strPushMessage, const std::string& strParams,
                                           int64_t pushTimeInMillSeconds);
    static void UnscheduleNativeNotification(int iNotificationId);
    static void UpdateMemInfo();
    static int GetTotalPssMemory();
    static int GetOtherPssMemory();
    static int GetNativePssMemory();
    static int64_t GetAvailableSize(const std::string& path);
    static int64_t GetTotalSize(const std::string& path);
    static void PlayVideo(const std::string& path);
    static bool IsPlayingVideo();
    static std::string GetNetWorkType();
    // Starts the game afresh; false, with the reason logged, when it cannot.
    static bool RestartApplication();
    static void SendShareFile(const std::string& filePath);

    // A thread other than the system manager's main thread is attached to the
    // device's runtime; without a system manager nothing is attached.
    static void JNIAttachThread();
    static void JNIDetachThread();
    // Runs `call` attached and returns its result; the thread is detached
    // also when the call throws, and the exception goes on to the caller.
    template <class Call>
    static decltype(auto) JNICall(Call&& call) {
        JNIAttachThread();
        struct Detach {
            ~Detach() { JNIDetachThread(); }
        } detach;
        return std::forward<Call>(call)();
    }

    // Not offered by this device.
    static void InitNativeNotification() {}
    static void OpenReview(const std::string& /*url*/, bool /*inApp*/) {}
    static int GetIosSystemVersion() { return 0; }
    static int TestOpenReview() { return -1; }
    static void SaveInKeyChain(const std::string& /*service*/, const std::string& /*keyName*/,
                               const std::string& /*keyText*/, const std::string& /*valueName*/,
                               const std::string& /*valueText*/) {}
    static std::string GetValueFromKeChain(const std::string& /*service*/, const std::string& /*key*/) {
        return {};
    }
    static void DeleteKeyChainData(const std::string& /*service*/) {}
};

}  // namespace framework
