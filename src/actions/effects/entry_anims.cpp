/*
 * Plays a pop-in on panel items and switches tab buttons between a resting and a focused look.
 * Both classes record the resting state in OnCreate and work from that record later, so replays
 * and repeated focus changes do not build up. Play chains three scale tweens by their delays, with
 * a fade beside the first.
 */
#include "actions/effects/entry_anims.h"

#include "engine/anim/tweens.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace effects {
namespace {

constexpr float kStep = 0.15f;

}  // namespace

void UIEntryAnim::OnCreate() { oriScale = transform().localScale(); }

void UIEntryAnim::OnStart() {
    if (!isPlayOnEnable && !isForbidAutoPlay) Play();
}

// isPlayOnEnable picks between the two hooks: when set, the item plays at each enabling, otherwise
// at its start.
void UIEntryAnim::OnEnable() {
    if (isPlayOnEnable && !isForbidAutoPlay) Play();
}

void UIEntryAnim::Play() {
    glm::vec3 o = oriScale;
    float p = initScaleProcess, d = delayTime;
    // For a scale of 1, multipliers of 1 and process 0, x runs 0.6, 1.04, 0.98, 1 and y runs 0.9,
    // 1.02, 0.995, 1. A multiplier above 1 widens the swing both ways; it also divides, so it must
    // not be 0.
    glm::vec3 over(o.x * 1.04f * xMultiply, o.y * 1.02f * yMultiply, o.z);
    glm::vec3 under(o.x * 0.98f / xMultiply, o.y * 0.995f / yMultiply, o.z);
    glm::vec3 start(0.6f * o.x + (over.x - 0.6f * o.x) * p, 0.9f * o.y + (over.y - 0.9f * o.y) * p, o.z);

    auto& grow = engine::AddTweenOnce<engine::TweenScale>(object(), kStep, d);
    grow.from = start;
    grow.to = over;
    grow.Rewind();
    auto& fade = engine::AddTweenOnce<engine::TweenAlpha>(object(), kStep, d);
    fade.from = initAlpha;
    fade.to = 1;
    fade.includeChildren = true;
    fade.Rewind();
    // Starts as the growth ends: without a delay the steps run from 0 to 0.15, 0.15 to 0.3 and 0.3
    // to 0.4 s.
    auto& settle = engine::AddTweenOnce<engine::TweenScale>(object(), kStep, d + kStep);
    settle.from = over;
    settle.to = under;
    auto& rest = engine::AddTweenOnce<engine::TweenScale>(object(), 0.1f, d + 2 * kStep);
    rest.from = under;
    rest.to = o;
}

void TabBtn::OnCreate() {
    targeImage = object().Get<engine::Image>();
    if (!targeImage) {
        engine::log::Error("TabBtn {}: no Image component", object().Path());
        return;
    }
    normalImage = targeImage->sprite;
    if (txt) normalColor = txt->color;
    // Deep enough on the cream face to read at a small size (#8a4a10).
    highlightColor = {0.5411765f, 0.2901961f, 0.0627451f, 1};
    if (auto* label = txt ? txt->object().rect() : nullptr) labelAt_ = label->anchoredPosition();
    if (auto* text = dynamic_cast<engine::Text*>(txt.get())) labelOutline_ = text->outlineWidth;
}

void TabBtn::AddListener(std::function<void()> call) {
    auto* button = object().Get<engine::Button>();
    if (!button) {
        engine::log::Error("TabBtn {}: no Button component", object().Path());
        return;
    }
    listeners_.push_back(button->onClick.Connect(std::move(call)));
}

void TabBtn::SetFocus(bool focused) {
    if (!object().activeInHierarchy()) return;
    if (targeImage) targeImage->SetSprite(focused ? highlightImage : normalImage);
    if (txt) txt->SetColor(focused ? highlightColor : normalColor);
    // Placed from the recorded spot, not the current one: with labelAt_.y 10 and focusedRise 6,
    // focusing twice still gives 16.
    if (auto* label = txt ? txt->object().rect() : nullptr)
        label->SetAnchoredPosition(labelAt_ + glm::vec2(0, focused ? focusedRise : 0));
    if (auto* text = dynamic_cast<engine::Text*>(txt.get())) text->outlineWidth = focused ? 0 : labelOutline_;
    if (contentPanel) contentPanel->SetActive(focused);
    if (outline) outline->SetEnabled(!focused);
}

DEFINE_COMPONENT(UIEntryAnim);
DEFINE_COMPONENT(TabBtn);

}  // namespace effects
