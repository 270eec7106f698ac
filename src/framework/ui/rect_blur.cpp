/*
 * Captures what lies beneath a pane's UI layer, blurs it and shows the part behind the pane in its
 * raw image. RectBlur's routine only raises a flag and LateUpdate does the work, so several
 * requests in one frame cost one blur. BlurBGBehaviour captures straight from Update and leaves
 * the blurring to its object's BlurBackground. Both set uvRect from the pane's rectangle at each
 * blur, so a moved pane shows the matching part only after the next one.
 */
#include "framework/ui/rect_blur.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "framework/ui/blur_capture.h"
#include "framework/ui/pop_backgrounds.h"

namespace framework::ui {
namespace {

constexpr std::string_view kNoLayer = "the canvas render mode does not allow a blurred capture";

// The sorting order from which a layer's canvases are left out of a capture
// taken for `own`: its own canvas and those over it.
int OwnOrder(const engine::Canvas& own) {
    // A nested canvas counts with its own order only when it overrides sorting: with order 5 under
    // a root of order 2 it gives 5, and without the override 2.
    const engine::Canvas& layer = own.overrideSorting ? own : own.rootCanvas();
    return layer.sortingOrder;
}

// Makes `texture` a screen-sized capture target again when the screen has changed width.
void KeepScreenSized(std::shared_ptr<engine::RenderTexture>& texture, glm::ivec2 size) {
    if (!texture || texture->width() != size.x) texture = engine::RenderTexture::Create(size.x, size.y);
}

}  // namespace

// ---- RectBlur ----

engine::RawImage* RectBlur::rawImage() { return object().Get<engine::RawImage>(); }

engine::Material* RectBlur::material() {
    // Made on first need and then kept, so a shader assigned late is still picked up while there
    // is no material. Without a shader this returns null, and LateUpdate shows the capture
    // unblurred.
    if (!material_ && blurShader) {
        engine::ShaderLibrary::Add(blurShader);
        material_ = engine::Material::Make(blurShader->name);
        material_->blend = engine::BlendMode::Opaque;
    }
    return material_.get();
}

void RectBlur::OnStart() {
    if (!routine_.IsRunning()) StartUpdateBlur(0.001f, 0);
}

void RectBlur::StartUpdateBlur(float duration, float interval) {
    // One routine at a time: a new request replaces the running one and its remaining time.
    StopRoutine(routine_);
    routine_ = StartRoutine(UpdateFor(duration, interval));
}

engine::Routine RectBlur::UpdateFor(float duration, float interval) {
    double start = world().clock().realTime;
    for (;;) {
        updateFlag_ = true;
        if (interval > 0)
            co_await engine::WaitReal(interval);
        else
            co_await engine::NextFrame();
        // Tested after the wait, so even the 0.001 s from OnStart raises the flag once. The swap
        // target is dropped until the next blur makes it again; texture_ stays because the image
        // still shows it.
        if (duration > 0 && world().clock().realTime >= start + duration) {
            swap_.reset();
            co_return;
        }
    }
}

void RectBlur::LateUpdate() {
    if (!updateFlag_) return;
    // Cleared before the canvas check, so a missing canvas logs one error per request, not one
    // each frame.
    updateFlag_ = false;
    engine::RawImage* raw = rawImage();
    engine::Canvas* canvas = raw ? raw->canvas() : nullptr;
    if (!canvas) {
        engine::log::Error("{}: {}", object().Path(), kNoLayer);
        return;
    }
    glm::ivec2 size = CaptureSize(downsample);
    KeepScreenSized(texture_, size);
    KeepScreenSized(swap_, size);
    CaptureUnder(*canvas, texture_,
                 ignoreCurrentCamera ? std::nullopt : std::optional<int>(OwnOrder(*canvas)));
    if (engine::Material* blur = material())
        BlurPasses(*blur, *texture_, *swap_, downsample, blurSize, blurIterations);
    else
        engine::log::Error("{}: {}", object().Path(), kNoMaterial);
    raw->SetTexture(texture_->texture());
    if (engine::RectTransform* rect = object().rect()) raw->uvRect = ViewportRect(*rect, *canvas);
    raw->SetEnabled(true);
}

void RectBlur::OnDestroy() {
    texture_.reset();
    swap_.reset();
    material_.reset();
}

// ---- BlurBGBehaviour ----

void BlurBGBehaviour::LoadBlur() {
    auto* blur = object().Get<BlurBackground>();
    if (!blur) blur = &object().Add<BlurBackground>();
    blur->Init();
    auto* raw = object().Get<engine::RawImage>();
    if (!raw) raw = &object().Add<engine::RawImage>();
    raw->SetEnabled(true);
    Blur();
}

void BlurBGBehaviour::Update() {
    if (updateBlur) Blur();
}

void BlurBGBehaviour::Blur() {
    auto* blur = object().Get<BlurBackground>();
    auto* raw = object().Get<engine::RawImage>();
    engine::Canvas* canvas = raw ? raw->canvas() : nullptr;
    // Checked before the image is hidden, so a failure leaves it as it was.
    if (!blur || !canvas) {
        engine::log::Error("{}: {}", object().Path(), kNoLayer);
        return;
    }
    // Out of its own capture while it is taken.
    raw->SetEnabled(false);
    CaptureUnder(*canvas, blur->renderTexture(), OwnOrder(*canvas));
    blur->BlurRendered();
    blur->isBlurred = true;
    if (engine::RectTransform* rect = object().rect()) raw->uvRect = ViewportRect(*rect, *canvas);
    raw->SetEnabled(true);
}

DEFINE_COMPONENT(RectBlur);
DEFINE_COMPONENT(BlurBGBehaviour);

}  // namespace framework::ui
