#pragma once
// Panel items that pop in, and tab buttons that switch their look.
//
// An entry grows from a smaller, faded state past its size in 0.15 s, settles
// a little under it and rests at 0.4 s. It runs on tweens in real time, so it
// plays during a pause too. Lists add it to fresh items and set its fields
// before it starts.
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/graphic.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Image;
}

namespace effects {

class UIEntryAnim : public engine::Component {
    COMPONENT(UIEntryAnim, engine::Component)
public:
    float initAlpha = 0.7f;
    float initScaleProcess = 0;  // 0: the smallest start, 1: start at the overshoot
    float xMultiply = 1;
    float yMultiply = 1;
    float delayTime = 0;
    bool isPlayOnEnable = false;
    bool isForbidAutoPlay = false;
    FIELDS(initAlpha, initScaleProcess, xMultiply, yMultiply, delayTime, isPlayOnEnable, isForbidAutoPlay)

    glm::vec3 oriScale{1};

    // Plays now, whatever the two flags say.
    void Play();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
};

// One tab of a row: focused, it shows its highlight sprite, a warm label
// colour without outline, and its page. A highlight that stands taller than
// the resting picture lifts the label by `focusedRise` onto its face.
class TabBtn : public engine::Component {
    COMPONENT(TabBtn, engine::Component)
public:
    std::shared_ptr<const engine::Sprite> highlightImage;
    engine::Ref<engine::Graphic> txt;
    engine::Ref<engine::Object> contentPanel;
    engine::Ref<engine::Component> outline;  // shown only while the tab has no focus
    float focusedRise = 0;
    FIELDS(highlightImage, txt, contentPanel, outline, focusedRise)

    std::shared_ptr<const engine::Sprite> normalImage;
    engine::Color normalColor;
    engine::Color highlightColor;

    void AddListener(std::function<void()> call);
    // Hidden tabs keep their look.
    void SetFocus(bool focused);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Image> targeImage;
    std::vector<engine::Connection> listeners_;
    glm::vec2 labelAt_{0};    // the label's place without focus
    float labelOutline_ = 0;  // the label's outline width without focus
};

}  // namespace effects
