#pragma once
// Draws a world's frame on its draw phase: every camera by depth, then the
// canvases that no camera draws, over the screen. The UI installs the pass
// that draws canvases; this knows nothing of them.

#include "engine/render/batcher.h"
#include "engine/scene/signal.h"

#include <functional>
#include <memory>
#include <span>

namespace engine {

class Camera;
class RenderTexture;
class World;

class FrameRenderer {
public:
    // Draws the canvases that belong to `camera`, or those over the screen when it is none.
    using CanvasPass = std::function<void(World& world, Camera* camera, Batcher& batcher)>;
    static void SetCanvasPass(CanvasPass pass);
    static void RunCanvasPass(World& world, Camera* camera, Batcher& batcher);
    // The most screen pixels per design unit that the canvases show on a
    // screen of that size, 0 when none is scaled to it; the UI installs it
    // with its pass. Each frame tells textures what the screen shows (see Texture).
    using CanvasScale = std::function<float(const World& world, glm::ivec2 screen)>;
    static void SetCanvasScale(CanvasScale scale);
    // Draws the canvases that no camera draws into `target` over what it holds,
    // laid out for the screen: the last step of a frame, or a capture of it.
    static void DrawScreenCanvases(World& world, RenderTexture* target, glm::ivec2 size);
    // Tells textures what the screen shows of `world` now, as each frame does before it draws
    // (see Texture). A first screen says it as soon as it is loaded, so that its pages are
    // made ready on workers while the game goes on starting, not by its first frame.
    static void NoteScreenDetail(World& world);
    // Runs before any camera or canvas draws: work that only the picture needs (where a
    // skeleton's pictures stand) waits for it, as most frames of a fast simulation are never drawn.
    static void SetBeforeDrawing(std::function<void()> hook);
    static void BeforeDrawing();

    explicit FrameRenderer(World& world);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws one frame now (the draw phase calls it).
    void Draw();
    Color backgroundColor = Color::Black();  // fills the screen when no camera draws there

    // A window's frames are drawn into a picture that outlives them, and only where they differ
    // from the last are they drawn again: a still screen costs next to nothing. The window then
    // needs the picture only when a frame changed it (frameChanged) or the window lost its pixels
    // (RedrawAll). Off, every frame is drawn whole into the screen.
    bool drawOnlyChanges = false;
    bool frameChanged() const { return frameChanged_; }
    void RedrawAll() { redrawAll_ = true; }

    // What the last frame cost: its draw calls, all of Draw, and the part of that spent sending a
    // held frame to the device, copying the picture to the window and waiting for the device to
    // finish them once the frame was built (none when the frame went to the device as it was built).
    const DrawStats& lastStats() const { return lastStats_; }
    double lastMilliseconds() const { return lastMilliseconds_; }
    double lastSendMilliseconds() const { return lastSendMilliseconds_; }

private:
    // The screen's picture while only changes are drawn; none while something else is the screen.
    RenderTexture* KeptPicture();
    void CopyToWindow(RenderTexture& picture, std::span<const FrameChanges::Rect> changed);

    World& world_;
    Connection connection_;
    std::shared_ptr<RenderTexture> picture_;
    std::shared_ptr<Material> copy_;  // the picture onto the window, replacing what was there
    bool frameChanged_ = true;
    bool redrawAll_ = true;
    bool windowKeepsFrame_ = false;  // the window holds the picture: no frame was drawn there directly
    DrawStats lastStats_;
    double lastMilliseconds_ = 0;
    double lastSendMilliseconds_ = 0;
};

}  // namespace engine
