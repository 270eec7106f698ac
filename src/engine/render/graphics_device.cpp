#include "engine/render/graphics_device.h"

#include "engine/render/gl.h"
#include "engine/scene/log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <string_view>
#include <type_traits>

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

// How many frames old the window's back buffer is (1: the frame last shown; 0: unknown), from
// the window system's buffer-age extension. The library is asked for only when SDL has already
// loaded it, and a library that is loaded but not the one in use has no current surface.
struct BufferAge {
    using Function = void (*)();
    // SDL keeps the library loaded for as long as the device lives, and this with it.
    static Function Find(const char* library, const char* name) {
        void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        if (!handle) return nullptr;
        auto function = reinterpret_cast<Function>(dlsym(handle, name));
        dlclose(handle);
        return function;
    }

    // EGL
    using EglDisplay = void*;
    using EglSurface = void*;
    static constexpr int kEglDraw = 0x3059, kEglExtensions = 0x3055, kEglBufferAge = 0x313D;
    EglDisplay (*eglGetCurrentDisplay)() = nullptr;
    EglSurface (*eglGetCurrentSurface)(int) = nullptr;
    const char* (*eglQueryString)(EglDisplay, int) = nullptr;
    unsigned (*eglQuerySurface)(EglDisplay, EglSurface, int, int*) = nullptr;
    // GLX
    using XDisplay = void*;
    using GlxDrawable = unsigned long;
    static constexpr int kGlxBackBufferAge = 0x20F4;
    XDisplay (*glXGetCurrentDisplay)() = nullptr;
    GlxDrawable (*glXGetCurrentDrawable)() = nullptr;
    const char* (*glXQueryExtensionsString)(XDisplay, int) = nullptr;
    void (*glXQueryDrawable)(XDisplay, GlxDrawable, int, unsigned*) = nullptr;
    bool egl = false, glx = false;

    static bool Lists(const char* extensions, std::string_view name) {
        return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
    }

    // Finds the extension for the current context, if its window system has it.
    BufferAge() {
        auto find = [](auto& function, const char* library, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(Find(library, name));
            return function != nullptr;
        };
        if (find(eglGetCurrentDisplay, "libEGL.so.1", "eglGetCurrentDisplay") &&
            find(eglGetCurrentSurface, "libEGL.so.1", "eglGetCurrentSurface") &&
            find(eglQueryString, "libEGL.so.1", "eglQueryString") &&
            find(eglQuerySurface, "libEGL.so.1", "eglQuerySurface")) {
            EglDisplay display = eglGetCurrentDisplay();
            egl = display && eglGetCurrentSurface(kEglDraw) &&
                  Lists(eglQueryString(display, kEglExtensions), "EGL_EXT_buffer_age");
        }
        if (!egl && find(glXGetCurrentDisplay, "libGLX.so.0", "glXGetCurrentDisplay") &&
            find(glXGetCurrentDrawable, "libGLX.so.0", "glXGetCurrentDrawable") &&
            find(glXQueryExtensionsString, "libGLX.so.0", "glXQueryExtensionsString") &&
            find(glXQueryDrawable, "libGLX.so.0", "glXQueryDrawable")) {
            XDisplay display = glXGetCurrentDisplay();
            glx = display && glXGetCurrentDrawable() &&
                  Lists(glXQueryExtensionsString(display, 0), "GLX_EXT_buffer_age");
        }
    }

    bool known() const { return egl || glx; }
    int Now() const {
        if (egl) {
            int age = 0;
            if (!eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(kEglDraw), kEglBufferAge, &age))
                return 0;
            return age;
        }
        if (glx) {
            unsigned age = 0;
            glXQueryDrawable(glXGetCurrentDisplay(), glXGetCurrentDrawable(), kGlxBackBufferAge, &age);
            return int(age);
        }
        return 0;
    }
};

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
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.stencil ? 8 : 0);
    // Nothing tests depth: a window without a depth buffer is spared one written by every clear.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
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
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice);
    device->window_ = window;
    device->context_ = context;
    device->bufferAge_ = std::make_unique<BufferAge>();
    // Before the swap interval, so that the probe's two frames do not wait for the screen.
    SDL_GL_SetSwapInterval(0);
    if (!device->bufferAge_->known()) device->keptWhenProbed_ = device->ProbeKeepsShownFrame();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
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

bool GraphicsDevice::KeepsShownFrame() const {
    return bufferAge_->known() ? bufferAge_->Now() == 1 : keptWhenProbed_;
}

// Shows black, then a blue too dark to tell from it, and reads the framebuffer: the blue when it
// keeps what it showed, the black when it swaps between two, anything else when it keeps nothing.
bool GraphicsDevice::ProbeKeepsShownFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    constexpr uint8_t kBlue = 0x08;
    for (float blue : {0.0f, kBlue / 255.0f}) {
        glClearColor(0, 0, blue, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window_);
    }
    uint8_t pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == kBlue;
}

}  // namespace engine
