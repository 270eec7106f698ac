#pragma once
// What the login screen needs from the running game's layer: the loading
// cover it puts up before the map. That layer installs it; without it the
// map opens without a cover.

#include <functional>

namespace shell::screens {

struct ScreenHooks {
    std::function<void()> showLoadingCover;
};

ScreenHooks& Hooks();

}  // namespace shell::screens
