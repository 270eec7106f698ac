#pragma once
// The graphics card's context: an OpenGL ES 3 context on an SDL window. The
// game's window opens through it; tests and screenshots open a hidden one,
// which under the offscreen video driver needs no display at all. One device
// is current at a time, and textures made in it die with it.

#include "engine/render/png.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

struct DeviceOptions {
    std::string title = "Lantern Lane";
    glm::ivec2 size{1334, 750};
    bool visible = false;
    bool resizable = false;
    bool vsync = false;
    // A stencil for masks in the window's own framebuffer. A window that is only given finished
    // pictures (a frame renderer that draws only changes keeps its picture in a render texture
    // of its own, with its stencil, and copies it over) needs none, and is spared a buffer as
    // large as its colour in memory under software drawing.
    bool stencil = true;
    std::optional<PngPicture> icon{};  // what the desktop shows for the window
};

struct BufferAge;

class GraphicsDevice {
public:
    // Opens a window with an ES 3 context; logs the reason and returns none
    // when the machine cannot give one.
    static std::unique_ptr<GraphicsDevice> Open(const DeviceOptions& options = {});
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // The open device, or none: drawing without one does nothing.
    static GraphicsDevice* Current();
    // Changes whenever a context goes away, so that handles made in an older
    // one are known to be gone.
    static uint64_t Generation();

    SDL_Window* window() const { return window_; }
    glm::ivec2 drawableSize() const;
    // Shows what was drawn into the window's own framebuffer.
    void Present();
    // Whether the window's framebuffer still holds the frame last shown, so that the next frame
    // need only draw what changed over it. Asked of the driver where it can say, frame by frame;
    // otherwise found once when the device opens, by showing two colours and reading back.
    bool KeepsShownFrame() const;

private:
    GraphicsDevice() = default;
    bool ProbeKeepsShownFrame();
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<BufferAge> bufferAge_;
    bool keptWhenProbed_ = false;
};

}  // namespace engine
