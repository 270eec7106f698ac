#pragma once
// Two fade-ins for UI objects. The image fade runs a timed action on the
// object's opacity (it follows the time scale) and lets the image take
// touches once it is over; the material fade raises the alpha of the image's
// material colour "_Color" linearly to mainColorTo over `time` seconds.

#include "actions/node.h"
#include "engine/render/material.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>

namespace shell {

class UIImageAlphaEffect : public engine::Component {
    COMPONENT(UIImageAlphaEffect, engine::Component)

public:
    float _time = 0.5f;
    int _from = 0;  // opacities 0-255
    int _to = 128;
    bool isExuteInPrefab = true;  // run once by itself on the first start
    FIELDS(_time, _from, _to, isExuteInPrefab)

    // Fades toward `to` from the current opacity now; `from` takes effect at the next enabling.
    void StartFade(float time, int to, int from);
    uint8_t opacity() const { return nodeTime->Opacity(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RunFade();
    void FadeEnded();

    std::unique_ptr<actions::CCNodeRGBA> nodeTime = std::make_unique<actions::CCNodeRGBA>();
};

class UIVertexLitAlphaEffect : public engine::Component {
    COMPONENT(UIVertexLitAlphaEffect, engine::Component)

public:
    static constexpr std::string_view kColor = "_Color";

    int mainColorTo = 255;
    float time = 0.5f;
    FIELDS(mainColorTo, time)

    float alpha() const { return alpha_; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    std::shared_ptr<engine::Material> material_;
    glm::vec4 color_{1};
    float colorNormalization = 1;
    float startTime_ = 0;
    float alpha_ = 0;
};

}  // namespace shell
