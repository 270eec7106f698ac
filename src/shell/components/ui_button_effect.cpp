/*
 * Swaps a button's pictures for its active look and for presses. SetActive saves and replaces the
 * image's sprite and the state pictures, while LateUpdate follows the button's state and shows or
 * removes the pressed picture; showingPressed_ tells both which one is on the image.
 */
#include "shell/components/ui_button_effect.h"

namespace shell {

void UIButtonEffect::OnCreate() { _button.Reset(object().Get<engine::Button>()); }

engine::Image* UIButtonEffect::image() const { return object().Get<engine::Image>(); }

void UIButtonEffect::SetActive(bool active) {
    _active = active;
    engine::Image* img = image();
    if (_button && img) {
        // A press in progress is undone first, or the pressed picture would be saved as the normal
        // one.
        if (showingPressed_) {
            img->sprite = normalSprite_;
            showingPressed_ = false;
        }
        if (active) {
            // The look of this moment is the one to restore, even when it is the active one.
            _rawImgNormal = img->sprite;
            _rawImgPressed = stateSprites.pressed;
            _rawState = stateSprites;
            img->sprite = ImgNormal;
            stateSprites.pressed = ImgPressed;
            stateSprites.selected = nullptr;
        } else {
            if (_rawImgNormal) img->sprite = _rawImgNormal;
            if (_rawState.pressed) stateSprites = _rawState;
        }
        img->SetVerticesDirty();
    }
    // Outside the check above, so the effect object switches even without a button or image.
    if (EffectGameObj) EffectGameObj->SetActive(active);
}

void UIButtonEffect::LateUpdate() {
    engine::Image* img = image();
    if (!_button || !img) return;
    bool pressed = _button->state() == engine::SelectionState::Pressed && stateSprites.pressed;
    // Only a change goes further, so normalSprite_ is taken once per press, before the pressed
    // picture covers it.
    if (pressed == showingPressed_) return;
    if (pressed) normalSprite_ = img->sprite;
    img->sprite = pressed ? stateSprites.pressed : normalSprite_;
    img->SetVerticesDirty();
    showingPressed_ = pressed;
}

DEFINE_COMPONENT(UIButtonEffect);

}  // namespace shell
