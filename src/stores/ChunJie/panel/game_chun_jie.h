#pragma once
// The fair's in-game panel: fireworks over the street in every level (on the
// first level from rush time on), and the god of wealth's rain: the god who
// comes to the counter gets the fair's envelope driver, and the panel drops
// the falling half, whose share of envelopes among the stars grows with the
// level.

#include "gameplay/kit/festival_panel.h"

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

#include <glm/vec2.hpp>

namespace chunjie {

class GameChunJie : public kit::FestivalPanel {
    COMPONENT(GameChunJie, kit::FestivalPanel)

public:
    std::shared_ptr<const engine::Template> hongBaoDownTemplate;
    std::shared_ptr<const engine::Template> hongBaoStarTemplate;
    std::shared_ptr<const engine::Template> hongBaoUpTemplate;  // what bursts up from the god's hands
    FIELDS(hongBaoDownTemplate, hongBaoStarTemplate, hongBaoUpTemplate)

    static constexpr int kFirstLevel = 351;
    // Every god of wealth at the counter without a driver gets the fair's.
    void GiveRainToGods();

protected:
    void OnStart() override;
    int FirstLevel() const override { return kFirstLevel; }
    const std::shared_ptr<const engine::Template>& EnvelopeTemplate() const override {
        return hongBaoDownTemplate;
    }
    const std::shared_ptr<const engine::Template>& StarTemplate() const override {
        return hongBaoStarTemplate;
    }
};

// Bursts one of its fireworks at a random place after a random pause, for ever.
class N1FireworkAnim : public engine::Component {
    COMPONENT(N1FireworkAnim, engine::Component)

public:
    glm::vec2 rangeX{0}, rangeY{0}, rangeInterval{1, 2};  // each a minimum and a maximum
    std::vector<engine::Ref<class N1FireworkItem>> animList;
    FIELDS(rangeX, rangeY, rangeInterval, animList)

protected:
    void OnStart() override;

private:
    engine::Routine Burst();
};

// One firework as frames shown one after another; it hides after the last.
class N1FireworkItem : public engine::Component {
    COMPONENT(N1FireworkItem, engine::Component)

public:
    std::vector<std::shared_ptr<const engine::Sprite>> spritesList;
    float stepInterval = 0.04f;
    engine::Ref<engine::Image> target;
    FIELDS(spritesList, stepInterval, target)

    int curFrame = 0;
    float fDelta = 0;

    void PlayForward();
    void OnNext(int frame);

protected:
    void Update() override;
};

}  // namespace chunjie
