#pragma once
// What the login and account screens need from the parts of the game that
// sit around them: the stages they lead to, the loading cover, the idle frame
// rate and the services that wait for consent. The game system installs
// them when it starts; a screen whose hook is missing logs it and stays.

#include <functional>

namespace shell::screens {

struct ScreenHooks {
    std::function<void()> showMainStage;   // from the login screen, after a login or as a guest
    std::function<void()> showLoginStage;  // after a log-out or a deletion
    std::function<void()> showLoadingCover;
    std::function<void(int fps)> setIdleFps;  // the game system's idle frame cap, applied at once
    std::function<double()> launchEntryEndTime;  // scaled seconds at which the launch routine ended
    std::function<void()> startAds;              // the reward-video network, once consent exists
};

ScreenHooks& Hooks();

}  // namespace shell::screens
