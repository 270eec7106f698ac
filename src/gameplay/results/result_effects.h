#pragma once
// The win screen's show: each star flies in from far and large, turning once,
// lands with a burst and flashes white; confetti bursts out and drifts, slowing
// to a tenth of its first speed, and after a while fades away, so that the
// screen comes to rest.

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

#include "actions/node.h"

#include <memory>
#include <vector>

namespace gameplay {

class BalanceStarAnim : public engine::Component {
    COMPONENT(BalanceStarAnim, engine::Component)

public:
    float delayTime = 0;
    glm::vec3 fromPos{0};
    engine::Ref<engine::Object> bombEffect;
    engine::Ref<engine::CanvasGroup> group;
    FIELDS(delayTime, fromPos, bombEffect, group)

    static constexpr float kFlightSeconds = 0.4f;
    static constexpr float kStartScale = 6;
    static constexpr float kFlashDelay = 0.1f;

    std::shared_ptr<engine::Material> useMaterial;
    glm::vec3 endPos{0};
    glm::vec3 endScale{1};
    bool whiteAnimPlay = false;
    int whiteAnimIndex = 10;

    void OnFinish();
    void PlayWhiteAnim();
    void DelayPlay();

protected:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetFill(float alpha);
    std::unique_ptr<actions::CCNode> actionNode_;
};

class CaiDaiItem : public engine::Component {
    COMPONENT(CaiDaiItem, engine::Component)

public:
    glm::vec2 min{0};  // speed ranges, canvas units a second
    glm::vec2 max{0};
    float slowdownRate = 0.1f;
    float slowdownTime = 0.1f;
    FIELDS(min, max, slowdownRate, slowdownTime)

    float slowdownTimeLeft = 0;
    float xMoveOri = 0, xMove = 0, yMoveOri = 0, yMove = 0, xMoveOffset = 0, yMoveOffset = 0;

    // Slowed down, a piece drifts this long, then fades out over the last
    // kFadeSeconds of it and switches itself off.
    static constexpr float kDriftSeconds = 3;
    static constexpr float kFadeSeconds = 0.6f;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Fade(float driftLeft);

    float driftLeft_ = kDriftSeconds;
    float alpha_ = 1;  // the picture's own, which the fade starts from
};

class CaiDaiEffect : public engine::Component {
    COMPONENT(CaiDaiEffect, engine::Component)

public:
    std::vector<std::shared_ptr<const engine::Template>> items;
    float delay = 0;
    FIELDS(items, delay)

    static constexpr int kPieces = 100;

    void Play();

protected:
    void OnStart() override;
};

}  // namespace gameplay
