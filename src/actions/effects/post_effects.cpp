/*
 * Brackets a camera's drawing with two signal handlers: Divert swaps a temporary texture in as the
 * target beforehand, and Compose afterwards puts the old target back and hands the picture to the
 * virtual RenderImage. A set frame_ means a picture is under way, so Compose does nothing when
 * Divert found no usable material. The ripple overrides RenderImage to feed its shader and
 * switches itself off when its time is up.
 */
#include "actions/effects/post_effects.h"

#include "engine/render/graphics_device.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace effects {
namespace {

// Known, and where a device can compile it, compiling: a shader that fails
// draws with the default one, which would show no effect at all.
bool Usable(const std::string& shader) {
    if (shader.empty() || !engine::ShaderLibrary::Find(shader)) return false;
    // Without a device nothing can be compiled, so a known name is enough.
    if (!engine::GraphicsDevice::Current()) return true;
    using engine::ShaderLibrary;
    return &ShaderLibrary::Program(shader) != &ShaderLibrary::Program(ShaderLibrary::kDefault);
}

}  // namespace

const std::shared_ptr<engine::Material>& PostEffectBase::material() {
    if (material_ && material_->shader != shader) material_.reset();
    if (!material_ && Usable(shader)) {
        material_ = engine::Material::Make(shader);
        material_->blend = engine::BlendMode::Opaque;
    }
    return material_;
}

void PostEffectBase::OnEnable() {
    camera_ = object().Get<engine::Camera>();
    if (!camera_) return;
    beforeRender_ = camera_->beforeRender.Connect([this] { Divert(); });
    afterRender_ = camera_->afterRender.Connect([this] { Compose(); });
}

void PostEffectBase::OnDisable() {
    beforeRender_.Disconnect();
    afterRender_.Disconnect();
    // Disabled between the two signals, the camera must get its own target back before the
    // temporary texture is given up.
    if (frame_) {
        if (camera_) camera_->targetTexture = std::move(target_);
        engine::RenderTexture::ReleaseTemporary(std::move(frame_));
    }
}

void PostEffectBase::Divert() {
    if (!camera_ || !material()) return;
    engine::RenderTexture* own = camera_->targetTexture.get();
    glm::ivec2 size = own ? glm::ivec2(own->width(), own->height()) : engine::ScreenSize();
    frame_ = engine::RenderTexture::GetTemporary(size.x, size.y);
    // A camera that clears nothing draws over what lies there already.
    if (own && camera_->clear == engine::ClearMode::Nothing) engine::Blit(*own->texture(), frame_.get());
    // Copied rather than moved, since Compose tests frame_ and reads the picture from it.
    target_ = std::exchange(camera_->targetTexture, frame_);
}

void PostEffectBase::Compose() {
    if (!frame_) return;
    if (camera_) camera_->targetTexture = target_;
    engine::RenderTexture* destination = target_ ? target_.get() : engine::ScreenTarget();
    target_.reset();
    // Emptied before RenderImage runs, because an effect may disable itself in there and OnDisable
    // would then find frame_ set and release the texture too early.
    auto picture = std::move(frame_);
    RenderImage(*picture->texture(), destination);
    engine::RenderTexture::ReleaseTemporary(std::move(picture));
}

void PostEffectBase::RenderImage(engine::Texture& source, engine::RenderTexture* destination) {
    engine::Blit(source, destination);
}

void WaterWaveEffect::Play(float x, float y, float /*z*/) {
    glm::vec2 screen(engine::ScreenSize());
    // Pixels become fractions of the screen: x = 480 on a width of 1920 gives 0.25.
    startPos = {x / screen.x, y / screen.y, 0, 0};
    waveStartTime = world().clock().time;
    SetEnabled(true);
}

void WaterWaveEffect::RenderImage(engine::Texture& source, engine::RenderTexture* destination) {
    auto& m = material();
    double since = world().clock().time - waveStartTime;
    if (m) {
        m->floats["_distanceFactor"] = distanceFactor;
        m->floats["_timeFactor"] = timeFactor;
        m->floats["_totalFactor"] = totalFactor;
        m->floats["_waveWidth"] = waveWidth;
        // The distance grows evenly with time: at the default speed of 0.3 it reaches 0.6 after
        // two seconds.
        m->floats["_curWaveDis"] = float(since * waveSpeed);
        m->vectors["_startPos"] = startPos;
    }
    engine::Blit(source, destination, m.get());
    if (since >= kSeconds) SetEnabled(false);
}

DEFINE_COMPONENT(PostEffectBase);
DEFINE_COMPONENT(WaterWaveEffect);

}  // namespace effects
