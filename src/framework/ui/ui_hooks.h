#pragma once
// What the stages and pop-ups need from the layers above the framework. The
// game installs these at start-up; each is optional, and an empty one is
// passed over.

#include "engine/render/camera.h"
#include "engine/scene/object.h"

#include <functional>
#include <string_view>

namespace framework::ui {

struct UiHooks {
    // Fires an event on the game's event bus with no data; true when a handler answered it.
    static inline std::function<bool(std::string_view eventId)> fireGameEvent;
    // The root of the current scene's battle world, or none when the scene has no such world.
    static inline std::function<engine::Object*()> battleWorldRoot;
    // Gives the top canvas's "ImageTips" child the game's image tip and sets it up once.
    static inline std::function<engine::Component*(engine::Object& imageTipsObject)> addImageTips;
    // The camera of the current camera controller, or none.
    static inline std::function<engine::Camera*()> currentCamera;
    // Points the scene camera at the battle world's root.
    static inline std::function<void(engine::Object& worldRoot)> setupSceneCamera;
};

// The game event fired when a pop-up's content could not be loaded.
inline constexpr std::string_view kAssetErrorNeedRestart = "Asset_Error_Need_Restart";

}  // namespace framework::ui
