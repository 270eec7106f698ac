#pragma once
// The developer tools of a game started with `--developer`: the debug overlay
// above every screen (a double tap in the top-left corner opens it), with the
// frame-rate view, the canvas rebuild and overdraw checks, the scene tree and
// a button that opens the test panel, which rewrites and uploads progress.
// A game started without the option has none of them.

#include <string_view>

namespace engine {
class AssetLibrary;
class World;
}  // namespace engine

namespace devtools {

inline constexpr std::string_view kBundle = "prefab/devtools";
inline constexpr std::string_view kOverlay = "debug_overlay";
inline constexpr std::string_view kTestPanel = "super_test_panel";
inline constexpr std::string_view kOverdrawShader = "shaders/overdraw";

// Puts the overlay into the world's persistent scene and registers the items
// that the other layers add to its menu. Throws platform::StartupError when
// the tools' bundle or shader is missing.
void InstallDeveloperTools(engine::World& world, engine::AssetLibrary& library);

// Opens the test panel as a pop-up over the current stage.
void OpenTestPanel();

}  // namespace devtools
