#pragma once
// Drives the material of one effect drawable (a particle system or a mesh of
// a visual effect): the effect shader variant by blend mode, the render queue
// by layer, texture placement, colour and brightness, a sprite-sheet animation
// frame by frame and a scrolling flow (distortion) texture whose strength
// follows a curve. Effect templates set it up; it runs by itself and switches
// itself off when it has nothing to animate.
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace effects {

NAMED_ENUM(EffectBlend, int, AlphaBlend, Additive, AlphaBlendZTestOff, AdditiveZTestOff, AdditiveClip)
NAMED_ENUM(EffectLayer, int, Front, Middle, Back, FrontOffset, MiddleOffset, BackOffset)
NAMED_ENUM(SeqType, int, TimeSequence, TimeRandom, FixedFrame)

// The render queue of a layer: 2999, 3000, 3010, 2399, 2400, 2401.
int RenderQueueOf(EffectLayer layer);

// The shader all effect blends draw with, and the keywords that pick a variant.
inline constexpr const char* kEffectShader = "shaders/effect";

class EffectMaterialScript : public engine::Component {
    COMPONENT(EffectMaterialScript, engine::Component)
public:
    static constexpr float EPSILON = 0.00001f;

    // Shader names by blend; empty ones take the effect shader.
    std::string AlphaBlendShader, AdditiveShader, AdditiveClipShader, AlphaBlendShaderZTestOff,
        AdditiveShaderZTestOff;
    EffectBlend blend = EffectBlend::AlphaBlend;
    EffectLayer layer = EffectLayer::Middle;
    SeqType seqType = SeqType::TimeSequence;
    bool savematfile = true;
    engine::Color color = engine::Color::White();
    float _brightness = 1;
    std::shared_ptr<const engine::Sprite> mainTex;
    float uoffset = 0, voffset = 0, uscale = 1, vscale = 1, uvrotate = 0;
    std::shared_ptr<const engine::Sprite> maskTex;
    float _maskuoffset = 0, _maskvoffset = 0, maskuscale = 1, maskvscale = 1, maskuvrotate = 0;
    std::shared_ptr<const engine::Sprite> flowTex;
    float flowuspeed = 0, flowvspeed = 0;
    float flowDelayTime = 0;
    float flowStopTime = 999;
    float flowOffset = -0.5f;
    float flowRotate = 0;
    float flowStrengthValue = 0.1f;
    std::vector<glm::vec2> flowStrengthCurve;  // (rate, strength) keys; none evaluates to 0
    int tileCol = 1, tileRow = 1;
    float seqValue = 0;
    float delay = 0;
    bool once = false;
    bool forceSeparateAlpha = false;
    // Effect-authoring mode: a fresh material of the blend, and both animations every frame.
    bool authoringMode = false;
    FIELDS(AlphaBlendShader, AdditiveShader, AdditiveClipShader, AlphaBlendShaderZTestOff,
           AdditiveShaderZTestOff, blend, layer, seqType, savematfile, color, _brightness, mainTex, uoffset,
           voffset, uscale, vscale, uvrotate, maskTex, _maskuoffset, _maskvoffset, maskuscale, maskvscale,
           maskuvrotate, flowTex, flowuspeed, flowvspeed, flowDelayTime, flowStopTime, flowOffset, flowRotate,
           flowStrengthValue, flowStrengthCurve, tileCol, tileRow, seqValue, delay, once, forceSeparateAlpha,
           authoringMode)

    // The material driven: the drawable's own copy.
    std::shared_ptr<engine::Material> material;
    int tile = 0;  // the frame shown
    bool bUvAnimEnd = false;
    glm::vec4 flowParam{0};
    float flowStrength = 0;

    float brightness() const { return _brightness; }
    void SetBrightness(float value) { Rebuild(_brightness, value); }
    float maskuoffset() const { return _maskuoffset; }
    void SetMaskuoffset(float value) { Rebuild(_maskuoffset, value); }
    float maskvoffset() const { return _maskvoffset; }
    void SetMaskvoffset(float value) { Rebuild(_maskvoffset, value); }
    int renderQueue() const { return material ? material->renderQueue : 0; }
    void SetRenderQueue(int queue);

    void RefreshParameter();
    void RefreshTexture();
    bool UseTileAnim() const { return !(tileCol == 1 && tileRow == 1); }
    bool UseFlowAnim() const;
    void ResetEffectMaterialScript();
    void Pause(bool pause);
    void ForceUpdate() { Step(); }

    // The name of the shader the blend draws with.
    std::string ShaderName() const;
    // 32 upper-case hexadecimal digits naming a prepared material of these settings.
    std::string PreparedMaterialKey() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyParameters(engine::Material& target, bool withKeywords) const;
    void ApplyTextures(engine::Material& target) const;
    // Stores a setting, then makes the material again and restarts the animation.
    void Rebuild(float& setting, float value);
    void CreateMaterial();
    void RefreshChange();
    void Step();
    void TileStep();
    void FlowStep();
    void ShowColor();
    double Now() const;

    engine::Ref<engine::Drawable> renderer_;
    bool bDelayStart = false;
    float begintime = 0;
    double startTime_ = 0;
    bool tileSent_ = false;
    bool useTile_ = false, useFlow_ = true;
    double flowStartTimeAbs = 0, flowStopTimeAbs = 0;
    float flowElapsedTime = 0, flowuoffset = 0, flowvoffset = 0;
    double pauseTime = 0;
    bool isPaused_ = false;
};

}  // namespace effects
