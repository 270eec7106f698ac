#pragma once
// What the game system and the stages need from the layers above the shell:
// the managers of the map and the economy, the screens' entry types and the
// platform services that are not the shell's own. Each
// layer installs its part at start-up; an empty hook is passed over, so the
// shell starts and changes stages with any of them missing.

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string>

namespace shell {

// How the main map was entered (its panel reads it when it opens).
enum class MainEntryType { Log_In = 0, Launch_Game = 1, Normal_Back = 2 };
// How the login screen was entered.
enum class LoginEntryType { Launch_Game = 0, Log_Out = 1 };

struct GameSystemHooks {
    // Creates the upper layers' manager objects under the game's root object,
    // beside the clock, energy, achievements and tasks that the shell makes.
    static inline std::function<void(engine::Object& root)> addManagers;
    // Starts the reward-video network.
    static inline std::function<void()> initAds;
    // Creates the age-compliance manager under the game's root object.
    static inline std::function<void(engine::Object& root)> addAgeCompliance;
    static inline std::function<void(MainEntryType)> setMainEntryType;
    static inline std::function<void(LoginEntryType)> setLoginEntryType;
    // Starts the crash reporter; asked once consent exists.
    static inline std::function<void()> startCrashReporter;
    // Reads what every level needs and a process reads once (the story's tables), in a frame
    // of its own under the launch screen before the first stage opens, so that the first
    // level loads as quickly as the later ones.
    static inline std::function<void()> prepareForLevels;
    // The game's page in the outside store, opened by the update dialog; a setting.
    static inline std::string storePageUrl;
};

}  // namespace shell
