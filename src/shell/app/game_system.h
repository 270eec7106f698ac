#pragma once
// The game's system manager. After the framework's services it adds the audio
// manager, the system pop-up layer, the stage transition and the root object
// "NorvuHall" with one object per game manager; then it asks the backend for
// the server configuration and, once that is in (or the player chose to play
// offline), runs the entry process: the daily counters of a new day, energy,
// tasks and ads, the minimum-version gate, age compliance, the cloud-save
// comparison of a logged-in player and the first stage. For the whole run it
// keeps the frame cap high while the screen is touched and lower when idle.

#include "framework/core/system_manager.h"
#include "framework/ui/dialog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace framework {
class GameContext;
}

namespace shell {

// One answer to the configuration request, after its retry.
struct ConfigAnswer {
    bool ok = false;
    std::string text;          // the decrypted configuration
    bool serverError = false;  // the last try got an HTTP status above 499
};

class LumoGameSystem : public framework::SystemManager {
    COMPONENT(LumoGameSystem, framework::SystemManager)

public:
    static LumoGameSystem* Instance();

    // Sends the configuration request and calls back once, on the main
    // thread, in a later frame. The program installs the backend's; without
    // one every request fails as no server error.
    using ConfigRequest = std::function<void(std::function<void(ConfigAnswer)> done)>;
    static inline ConfigRequest requestConfig;

    framework::GameContext* gameContext() const { return gameContext_.get(); }
    engine::Object* root() const { return root_.get(); }

    void OnGotServerConfigSuc();
    void OnGotServerConfigFailed(bool isServerError);
    void GotoUpdate();

    void ExecuteHighFps() override;
    void ExecuteLowFps();
    void SetLowFPS(int fps, bool executeNow);
    int curLowFps = 30;
    static constexpr int kHighFps = 60;
    static constexpr std::string_view kLoadingBundle = "prefab/loading";
    static constexpr std::string_view kLoadingName = "game_loading";
    double keepHighFpsTimeLen = 2;

    // Where the start-up stands, for the launch screen and for tests.
    enum class EntryState { Starting, WaitingForConfig, ConfigFailed, Entering, StoppedAtUpdate, Entered };
    EntryState entryState() const { return entryState_; }
    // The open network or offline dialog, while one is open.
    framework::ui::Dialog* openDialog() const { return dialog_.get(); }

protected:
    void LowerFrameRateWhenIdle() override;
    engine::Routine Initialize() override;

private:
    engine::Routine MakeLoadingCover();
    void StartGetServerConfig();
    void OnConfigAnswer(const ConfigAnswer& answer);
    void OnOfflineModeBtn();
    void GoOfflineMode();
    void StartGameClock(int64_t seconds, bool fromServer);
    engine::Routine EntryGameProcess();
    bool VersionGateCloses();
    void ShowDialog(framework::ui::DialogUtils::DialogType type, std::string_view term,
                    std::function<void()> confirm, std::function<void()> cancel);
    bool AnyTouch() const;

    engine::Ref<framework::GameContext> gameContext_;
    engine::Ref<engine::Object> root_;
    std::shared_ptr<framework::ui::Dialog> dialog_;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    double highFpsStartTime_ = 0;
    EntryState entryState_ = EntryState::Starting;
};

}  // namespace shell
