#pragma once
// Small text components: a frame-rate read-out in the upper left corner of
// the screen, a fixer that drops bold type where the traditional Chinese font
// has none worth showing, and one that spaces Chinese letters out.

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace shell {

// Sets the text on its object to normal type when the game is in traditional
// Chinese; decided once, when created.
class ChineseTwForceNormal : public engine::Component {
    COMPONENT(ChineseTwForceNormal, engine::Component)

protected:
    void OnCreate() override;
};

// Spaces the letters of the text on its object by `space` design units when
// the game is in simplified or traditional Chinese; decided once, when created.
class ChineseLetterSpaceing : public engine::Component {
    COMPONENT(ChineseLetterSpaceing, engine::Component)

public:
    float space = 0;
    FIELDS(space)

protected:
    void OnCreate() override;
};

// Shows "FPS:30" in red over the top of the screen, smoothed over about ten
// frames of real time.
class FPSDisplay : public engine::Component {
    COMPONENT(FPSDisplay, engine::Component)

public:
    double deltaTime = 0;
    const std::string& label() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Ref<engine::Object> strip_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Text> label_;
};

// Hooks of the phone platforms that have nothing to do on the desktop.
struct OutStateHelper {
    static void CloseGppService() {}
    static void CheckAttIos() {}
};

}  // namespace shell
