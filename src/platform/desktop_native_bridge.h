#pragma once
// The native bridge on a desktop machine. Facts come from the system's own
// tables (power, /proc, /sys); there is no notification service, video
// player or share sheet, so notifications are kept in a list that a
// developer can read and video and sharing are refused in the log. A restart
// replaces the running process with the same program and the same arguments.

#include "platform/native_bridge.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct MemoryFacts {
    int totalPss = 0;   // kilobytes
    int nativePss = 0;  // anonymous memory: the heaps
    int otherPss = 0;   // files and shared memory
};
// The proportional set sizes of a /proc/<pid>/smaps_rollup text; nothing when
// it has no "Pss:" line.
std::optional<MemoryFacts> ParseMemoryFacts(std::string_view smapsRollup);

// The arguments of a /proc/<pid>/cmdline text (NUL after each).
std::vector<std::string> ParseCommandLine(std::string_view cmdline);

// "wifi" when a wireless interface under `netFolder` (/sys/class/net) is up,
// else "ethernet" for any other interface that is up but the loopback, else "none".
std::string NetworkKind(const std::filesystem::path& netFolder);

// The battery as the power tables report it: the state and the charge.
struct PowerFacts {
    enum class Source { Unknown, Battery, Charging, Charged, Mains } source = Source::Unknown;
    int percent = -1;
};
BatteryState ToBatteryState(PowerFacts::Source source);

class DesktopNativeBridge : public NativeBridge {
public:
    struct Notification {
        std::string title, message, params;
        int64_t timeMillis = 0;
    };
    // Replaces the process; returns only on failure, with its reason.
    using Exec = std::function<std::string(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments)>;
    struct Sources {
        std::filesystem::path proc = "/proc/self";
        std::filesystem::path net = "/sys/class/net";
        std::function<PowerFacts()> power = {};  // the machine's power tables when empty
        Exec exec = {};                          // execv when empty
    };

    DesktopNativeBridge();
    explicit DesktopNativeBridge(Sources sources);

    // The user's home folder, or the working folder when HOME names none.
    std::filesystem::path ExternalStorageDirectory() override;
    BatteryState GetBatteryState() override;
    int GetBatteryLevel() override;
    void ScheduleNotification(int32_t id, const std::string& title, const std::string& message,
                              const std::string& params, int64_t timeMillis) override;
    void UnscheduleNotification(int32_t id) override;
    void UpdateMemInfo() override;
    int GetTotalPssMemory() override { return memory_.totalPss; }
    int GetOtherPssMemory() override { return memory_.otherPss; }
    int GetNativePssMemory() override { return memory_.nativePss; }
    int64_t GetAvailableSize(const std::filesystem::path& path) override;
    int64_t GetTotalSize(const std::filesystem::path& path) override;
    void PlayVideo(const std::filesystem::path& path) override;
    bool IsPlayingVideo() override { return false; }
    std::string GetApnInfo(int32_t which) override;
    bool RestartApplication() override;
    void ShareFile(const std::filesystem::path& path) override;

    const std::map<int32_t, Notification>& scheduledNotifications() const { return notifications_; }

private:
    Sources sources_;
    MemoryFacts memory_;
    std::map<int32_t, Notification> notifications_;
};

}  // namespace platform
