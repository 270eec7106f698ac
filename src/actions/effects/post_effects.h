#pragma once
// Full-screen effects on a camera: while one is enabled its camera draws
// into a texture of its target's size, and the effect draws that picture to
// the camera's own target through a material. The first is a water ripple
// spreading from a point of the screen.

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace effects {

inline constexpr const char* kWaterWaveShader = "shaders/water_wave";

class PostEffectBase : public engine::Component {
    COMPONENT(PostEffectBase, engine::Component)

public:
    std::string shader;  // a shader asset's name
    FIELDS(shader)

    // Made from `shader` on first use and kept with this component only (no
    // template or scene holds it); none while the shader is missing or does
    // not compile on this machine.
    const std::shared_ptr<engine::Material>& material();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Draws the camera's picture to `destination`; by default as it is.
    virtual void RenderImage(engine::Texture& source, engine::RenderTexture* destination);

private:
    void Divert();
    void Compose();

    engine::Ref<engine::Camera> camera_;
    engine::Connection beforeRender_, afterRender_;
    std::shared_ptr<engine::Material> material_;
    std::shared_ptr<engine::RenderTexture> frame_;   // the picture while it is drawn
    std::shared_ptr<engine::RenderTexture> target_;  // the camera's own target meanwhile
};

// A ripple from a point of the screen, for two seconds after `Play`.
class WaterWaveEffect : public PostEffectBase {
    COMPONENT(WaterWaveEffect, PostEffectBase)

public:
    WaterWaveEffect() { shader = kWaterWaveShader; }

    float distanceFactor = 60;
    float timeFactor = -30;
    float totalFactor = 1;
    float waveWidth = 0.3f;
    float waveSpeed = 0.3f;
    double waveStartTime = -100;  // scaled seconds since start-up
    glm::vec4 startPos{0.5f, 0.5f, 0, 0};
    FIELDS(distanceFactor, timeFactor, totalFactor, waveWidth, waveSpeed, waveStartTime, startPos)

    static constexpr double kSeconds = 2;

    // Starts a ripple at a screen pixel (x, y from the top left; z is unused) and enables the effect.
    void Play(float x, float y, float z = 0);

protected:
    void RenderImage(engine::Texture& source, engine::RenderTexture* destination) override;
};

}  // namespace effects
