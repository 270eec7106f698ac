#include "framework/core/native.h"

namespace framework {
namespace {

platform::NativeBridge& Bridge() { return platform::CurrentNativeBridge(); }

}  // namespace

Native::BatteryState Native::GetBatteryState() { return Bridge().GetBatteryState(); }
int Native::GetBatteryLevel() { return Bridge().GetBatteryLevel(); }

void Native::ScheduleNativeNotification(int iNotificationId, const std::string& pushTitle,
                                        const std::string& strPushMessage, const std::string& strParams,
                                        int64_t pushTimeInMillSeconds) {
    Bridge().ScheduleNotification(iNotificationId, pushTitle, strPushMessage, strParams,
                                  pushTimeInMillSeconds);
}

void Native::UnscheduleNativeNotification(int iNotificationId) {
    Bridge().UnscheduleNotification(iNotificationId);
}
void Native::UpdateMemInfo() { Bridge().UpdateMemInfo(); }
int Native::GetTotalPssMemory() { return Bridge().GetTotalPssMemory(); }
int Native::GetOtherPssMemory() { return Bridge().GetOtherPssMemory(); }
int Native::GetNativePssMemory() { return Bridge().GetNativePssMemory(); }
int64_t Native::GetAvailableSize(const std::string& path) { return Bridge().GetAvailableSize(path); }
int64_t Native::GetTotalSize(const std::string& path) { return Bridge().GetTotalSize(path); }
void Native::PlayVideo(const std::string& path) { Bridge().PlayVideo(path); }
bool Native::IsPlayingVideo() { return Bridge().IsPlayingVideo(); }
std::string Native::GetNetWorkType() { return Bridge().GetApnInfo(0); }
bool Native::RestartApplication() { return Bridge().RestartApplication(); }
void Native::SendShareFile(const std::string& filePath) { Bridge().ShareFile(filePath); }

}  // namespace framework
