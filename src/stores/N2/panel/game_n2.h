#pragma once
// The lantern stall's in-game panel: fireworks over the street (on the first
// level only from rush time on), paper lanterns rising from rush time on, and
// the falling half of the god of wealth's rain, whose share of envelopes
// among the stars grows with the level.

#include "gameplay/kit/festival_panel.h"

#include "engine/render/sprite.h"
#include "engine/scene/template.h"

#include <glm/vec2.hpp>

namespace n2 {

class GameN2 : public kit::FestivalPanel {
    COMPONENT(GameN2, kit::FestivalPanel)

public:
    engine::Ref<engine::Object> dengLongRoot;
    std::shared_ptr<const engine::Template> hongBaoDownPrefab, hongBaoStarPrefab;
    FIELDS(dengLongRoot, hongBaoDownPrefab, hongBaoStarPrefab)

    static constexpr int kFirstLevel = 851;
    // The lanterns rise from rush time on.
    bool OnRushTimeStarted() override;

protected:
    int FirstLevel() const override { return kFirstLevel; }
    const std::shared_ptr<const engine::Template>& EnvelopeTemplate() const override {
        return hongBaoDownPrefab;
    }
    const std::shared_ptr<const engine::Template>& StarTemplate() const override { return hongBaoStarPrefab; }
};

// Sends a paper lantern up from one of two bands every few seconds, for as long as it is shown.
class N2DengLongRoot : public engine::Component {
    COMPONENT(N2DengLongRoot, engine::Component)

public:
    std::shared_ptr<const engine::Template> dengLong;
    FIELDS(dengLong)

    // Where the next lantern starts: the left band for an odd draw, the middle one for an even.
    static glm::vec2 StartOf(int draw, int x);

protected:
    void OnEnable() override;

private:
    engine::Routine Go();
    bool going_ = false;
};

// One rising lantern: a picture drawn from its list, drifting up until it is out of sight.
class N2DengLong : public engine::Component {
    COMPONENT(N2DengLong, engine::Component)

public:
    std::vector<std::shared_ptr<const engine::Sprite>> spriteList;
    float riseSpeed = 40;  // units a second
    float sway = 12;       // units to each side
    FIELDS(spriteList, riseSpeed, sway)

    static constexpr float kGoneY = 400;

protected:
    void OnStart() override;
    void Update() override;

private:
    float age_ = 0, startX_ = 0;
};

}  // namespace n2
