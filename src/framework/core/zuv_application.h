#pragma once
// The base of the game's application component, the one on the first scene's
// object that keeps the system object across scenes. It gives the
// application's folders and a way to quit.

#include "framework/core/zuv_behaviour.h"

#include <filesystem>
#include <functional>
#include <string>

namespace framework {

class ZuvApplication : public ZuvBehaviour {
    COMPONENT(ZuvApplication, ZuvBehaviour)

public:
    // Where the framework keeps its own files (downloaded bundles among them), ending in "/".
    static std::string StoragePath();
    // The read-only folder of the bundles shipped with the game.
    static std::filesystem::path AssetPath();
    // The folder kept between runs: preferences, saves, logs.
    static std::filesystem::path DataPath();

    // When set, Quit hands it the exit code instead of closing the program.
    static inline std::function<void(int exitCode)> QuitHandle;
    // Asks the frame loop to end after the current frame.
    static void Quit(int exitCode);
};

}  // namespace framework
