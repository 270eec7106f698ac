#pragma once
// Blurred panes that show what lies under their own UI layer, cut to their
// rectangle: RectBlur re-blurs on request or for a while, BlurBGBehaviour
// every frame while asked to.

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <memory>

namespace engine {
class RawImage;
}

namespace framework::ui {

class RectBlur : public engine::Component {
    COMPONENT(RectBlur, engine::Component)

public:
    std::shared_ptr<const engine::Shader> blurShader;
    bool ignoreCurrentCamera = false;  // leave its own layer out of the capture
    int downsample = 1;
    float blurSize = 0;
    int blurIterations = 2;
    FIELDS(blurShader, ignoreCurrentCamera, downsample, blurSize, blurIterations)

    static constexpr std::string_view kNoMaterial =
        "BlurBackground blur(cameraRenderTexture) blurMaterial is null ";

    // Re-blurs every `interval` real seconds (each frame at 0) for `duration`
    // seconds, or until stopped when `duration` is 0 or less.
    void StartUpdateBlur(float duration, float interval);
    // Re-blurs after this frame's updates.
    void UpdateBlurLate() { updateFlag_ = true; }
    bool updating() const { return routine_.IsRunning(); }

protected:
    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine UpdateFor(float duration, float interval);
    engine::RawImage* rawImage();
    engine::Material* material();

    engine::RoutineHandle routine_;
    bool updateFlag_ = false;
    std::shared_ptr<engine::Material> material_;
    std::shared_ptr<engine::RenderTexture> texture_, swap_;
};

// Blurs what lies under its layer into its raw image when started, and again
// every frame while updateBlur is set, through the object's BlurBackground.
class BlurBGBehaviour : public engine::Component {
    COMPONENT(BlurBGBehaviour, engine::Component)

public:
    bool updateBlur = true;
    FIELDS(updateBlur)

    // Sets up and blurs at once.
    void LoadBlur();

protected:
    void OnStart() override { LoadBlur(); }
    void Update() override;

private:
    void Blur();
};

}  // namespace framework::ui
