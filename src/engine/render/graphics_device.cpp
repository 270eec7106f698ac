#include "engine/render/graphics_device.h"

#include "engine/render/gl.h"
#include "engine/scene/log.h"

#include <SDL.h>

namespace engine {
namespace {

GraphicsDevice* current = nullptr;
uint64_t generation = 1;

// The window system copies the pixels, so the surface can go at once.
void SetIcon(SDL_Window* window, const PngPicture& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height,
                                           32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::Warning("the window goes without its icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::Open(const DeviceOptions& options) {
    if (current) {
        log::Error("a graphics device is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error("cannot start SDL video: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    if (!window) {
        log::Error("cannot open a {}x{} window: {}", options.size.x, options.size.y, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (options.icon) SetIcon(window, *options.icon);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        log::Error("cannot make an OpenGL ES 3 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);

    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice);
    device->window_ = window;
    device->context_ = context;
    current = device.get();
    log::Info("graphics: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return device;
}

GraphicsDevice::~GraphicsDevice() {
    if (current == this) current = nullptr;
    ++generation;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GraphicsDevice* GraphicsDevice::Current() { return current; }

uint64_t GraphicsDevice::Generation() { return generation; }

glm::ivec2 GraphicsDevice::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void GraphicsDevice::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
