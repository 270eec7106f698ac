#pragma once
// A full-screen effect for a camera: the camera draws into a texture of screen
// size, and a second camera composes that texture to the screen through one
// shader with fast bloom, photographic tone mapping, per-channel saturation
// and contrast, a cover texture and a distortion texture. The distortion
// texture is drawn every frame by a hidden camera that sees only the objects
// of the distortion layer.
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace effects {

inline constexpr const char* kPostProcessShader = "shaders/post_process_chain";
// The layer whose objects bend the picture behind them.
inline constexpr int kDistortLayer = 31;

class PostProcessChain : public engine::Component {
    COMPONENT(PostProcessChain, engine::Component)
public:
    std::string postProcessingShader;  // the composing shader when empty
    bool fastBloom = true;
    float bloomThreshhold = 1.002f;
    float bloomIntensity = 1.17f;
    float bloomBlurSize = 3.18f;
    int bloomBlurIterations = 3;  // each is two blur passes
    bool toneMapping = true;
    float toneMappingExposure = 1.32f;
    float saturationAmount = 1;
    float satRed = 0.804f, satGreen = 0.804f, satBlue = 0.804f;
    float contrastAmount = 1;
    float conRed = 0.929f, conGreen = 0.929f, conBlue = 0.929f;
    std::shared_ptr<const engine::Sprite> coverTex;
    FIELDS(postProcessingShader, fastBloom, bloomThreshhold, bloomIntensity, bloomBlurSize,
           bloomBlurIterations, toneMapping, toneMappingExposure, saturationAmount, satRed, satGreen, satBlue,
           contrastAmount, conRed, conGreen, conBlue, coverTex)

    static constexpr int divider = 4;
    static constexpr float widthMod = 0.5f;

    // Composes the scene picture into `dest`, or the screen when none.
    void PostProcess(engine::RenderTexture* dest);

    const std::shared_ptr<engine::RenderTexture>& sceneTexture() const { return origin_; }
    const std::shared_ptr<engine::RenderTexture>& bloomTexture() const { return bloomRT0_; }
    const std::shared_ptr<engine::Material>& material() const { return material_; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Prepare();
    void MakeSceneTexture();
    void BeforeSceneRender();

    engine::Ref<engine::Camera> cameraSelf_;
    engine::Connection beforeRender_;
    std::shared_ptr<engine::Material> material_;
    std::shared_ptr<engine::RenderTexture> origin_;
    std::shared_ptr<engine::RenderTexture> bloomRT0_;
    std::shared_ptr<engine::RenderTexture> distortRT;
    engine::Ref<engine::Object> distortObject_;
    engine::Ref<engine::Camera> distortCamera;
};

// On the camera that draws to the screen after the scene camera: composes the
// chain of the main camera (or of the object "Camera_Battle_main") as it
// starts to draw. It should clear nothing, or it would wipe what it composed.
class PostProcessChainInternal : public engine::Component {
    COMPONENT(PostProcessChainInternal, engine::Component)
public:
    engine::Ref<PostProcessChain> ppc;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { beforeRender_.Disconnect(); }

private:
    engine::Connection beforeRender_;
};

}  // namespace effects
