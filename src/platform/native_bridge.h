#pragma once
// What the device under the game offers beyond window and sound: battery and
// memory facts, free storage, the network in use, local notifications, a
// video player, a file share and restarting the game. The framework reaches
// it through the bridge installed here; until a platform installs another,
// the desktop stand-in serves.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

enum class BatteryState : int32_t { Unknown = -1, Normal = 0, Recharging = 1, Full = 2 };

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    virtual BatteryState GetBatteryState() = 0;
    // Percent of charge, or -1 when unknown.
    virtual int GetBatteryLevel() = 0;

    // A reminder shown at `timeMillis` (milliseconds since 1970); a second
    // schedule with the same id replaces the first.
    virtual void ScheduleNotification(int32_t id, const std::string& title, const std::string& message,
                                      const std::string& params, int64_t timeMillis) = 0;
    virtual void UnscheduleNotification(int32_t id) = 0;

    // Memory in kilobytes as of the last UpdateMemInfo (0 before the first).
    virtual void UpdateMemInfo() = 0;
    virtual int GetTotalPssMemory() = 0;
    virtual int GetOtherPssMemory() = 0;
    virtual int GetNativePssMemory() = 0;

    // Bytes of the file system holding `path`; 0 when it cannot be asked.
    virtual int64_t GetAvailableSize(const std::filesystem::path& path) = 0;
    virtual int64_t GetTotalSize(const std::filesystem::path& path) = 0;

    virtual void PlayVideo(const std::filesystem::path& path) = 0;
    virtual bool IsPlayingVideo() = 0;
    // The kind of network in use: "wifi", "ethernet", "mobile" or "none".
    virtual std::string GetApnInfo(int32_t which) = 0;
    // Starts the game afresh. Returns only when it cannot, after logging why.
    virtual bool RestartApplication() = 0;
    virtual void ShareFile(const std::filesystem::path& path) = 0;
    // The folder of the device's shared storage, where the player's own files lie.
    virtual std::filesystem::path ExternalStorageDirectory() = 0;

    // A thread other than the game's main thread is attached to the device's
    // runtime for the length of one call; the desktop needs no attachment.
    virtual void AttachThread() {}
    virtual void DetachThread() {}
};

// The bridge in use: the installed one, else the desktop stand-in.
NativeBridge& CurrentNativeBridge();
// Installs a bridge (null goes back to the stand-in); returns the one it replaces.
std::unique_ptr<NativeBridge> InstallNativeBridge(std::unique_ptr<NativeBridge> bridge);

}  // namespace platform
