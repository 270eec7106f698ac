#pragma once
// Switches a button between its own look and another (a "selected" tab, a
// highlighted choice): active, the image shows ImgNormal and a press shows
// ImgPressed, and EffectGameObj appears; inactive, the look saved at the last
// activation comes back. The button's state pictures live here, since the
// engine's buttons tint or scale rather than swap pictures.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

#include <memory>

namespace shell {

// Anything that can be switched between two looks.
class IUIStateEffect {
public:
    virtual ~IUIStateEffect() = default;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
};

struct ButtonStateSprites {
    std::shared_ptr<const engine::Sprite> highlighted, pressed, selected, disabled;
    STRUCT_FIELDS(ButtonStateSprites, highlighted, pressed, selected, disabled)
};

class UIButtonEffect : public engine::Component, public IUIStateEffect {
    COMPONENT(UIButtonEffect, engine::Component)

public:
    engine::Ref<engine::Object> EffectGameObj;
    std::shared_ptr<const engine::Sprite> ImgNormal;
    std::shared_ptr<const engine::Sprite> ImgPressed;
    // What the button shows in each state other than normal; none keeps the image's picture.
    ButtonStateSprites stateSprites;
    FIELDS(EffectGameObj, ImgNormal, ImgPressed, stateSprites)

    bool Active() const override { return _active; }
    void SetActive(bool active) override;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    engine::Image* image() const;

    engine::Ref<engine::Button> _button;
    std::shared_ptr<const engine::Sprite> _rawImgNormal;
    std::shared_ptr<const engine::Sprite> _rawImgPressed;
    ButtonStateSprites _rawState;
    // The image's picture in the normal state, put back when a press ends.
    std::shared_ptr<const engine::Sprite> normalSprite_;
    bool showingPressed_ = false;
    bool _active = false;
};

}  // namespace shell
