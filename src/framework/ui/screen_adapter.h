#pragma once
// Sorts the screen into one of three shapes by its aspect ratio (the 1334 x
// 750 design shape, a longer tall-phone shape and a squarer tablet shape) and
// lets small components adapt the UI to it. The shape is detected on the
// first request and again when the window is resized to another shape; the
// debug overlay can force another at run time.
//
//   SafeAreaRootAdapter  on the root of every screen panel and pop-up: on the
//                        tablet shape its canvas scales by width
//   ScreenBgScaler       on dimming backgrounds: widened by the shape's side margins

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <string>

namespace framework::ui {

// Unknow until the shape has been detected.
NAMED_ENUM(SpecialScreenType, int, Unknow = 0, Normal = 1, iPhone_X = 2, iPad = 3)

class SpecialScreenAdapter : public engine::Component {
    COMPONENT(SpecialScreenAdapter, engine::Component)

public:
    using SpecialScreenType = ui::SpecialScreenType;

    // How far a shape reaches beyond the design area on each side, in canvas units.
    struct SafeArea {
        float left = 0;
        float right = 0;
    };

    // The debug overlay's child holding one mask picture per shape, named by the shape.
    static constexpr std::string_view node_screen_masks = "screen_masks";

    // The current shape, detected on the first request.
    static SpecialScreenType GetScreenType();
    static SpecialScreenType GetScreenTypeFromSystem();
    static SafeArea GetScreenSafeArea();
    // Switches the shape and adapts every adapter of the loaded scenes again.
    static void SetScreenType(SpecialScreenType type);
    // Shows the shape's mask picture under the overlay, then switches to it.
    static void SetScreenTypeByDebugCanvas(engine::Object& overlay, SpecialScreenType type);
    static void initConfig(SpecialScreenType type, float left, float right);
    static void initScreenConfig();

    // The developer toggle the debug overlay adds to its menu when it opens:
    // on forces the tall shape, off the design shape.
    struct DebugToggle {
        std::string path;
        bool on = false;
        std::function<void(bool)> onChanged;
    };
    static DebugToggle ScreenDebugToggle(engine::Object& overlay);

    // Forgets the detected shape and the configuration (for tests and restarts).
    static void ResetForTests();

    void AdaptScreen() { ProcessSpecialScreen(GetScreenType()); }
    void ProcessSpecialScreen(SpecialScreenType type);

protected:
    void OnCreate() override { AdaptScreen(); }
    virtual void ProcessSpecialScreen(SpecialScreenType /*type*/, SafeArea /*area*/) {}
};

class SafeAreaRootAdapter : public SpecialScreenAdapter {
    COMPONENT(SafeAreaRootAdapter, SpecialScreenAdapter)

public:
    // Makes the nearest canvas scaler scale by width, keeping its match value.
    void SetupiPad();
    // Gives the scaler the kept match value back and the root no offsets.
    void RestoreSetup();
    void SetupiPhoneX() {}
    static float matchWidthOrHeight();

protected:
    // Detects the shape again when the window's size has changed.
    void Update() override;
    void ProcessSpecialScreen(SpecialScreenType type, SafeArea area) override;
};

// Gives a root canvas made in code what a stage's canvases have from their
// template: a SafeAreaRootAdapter on a child that covers it, so that on the
// tablet shape the canvas scales by width.
void AdaptCanvasToScreenShape(engine::Object& canvas);

class ScreenBgScaler : public SpecialScreenAdapter {
    COMPONENT(ScreenBgScaler, SpecialScreenAdapter)

public:
    void SetupBgScale(float left, float right);
    void RestoreBgScale();

protected:
    void ProcessSpecialScreen(SpecialScreenType type, SafeArea area) override;

private:
    glm::vec2 offsetMin_old{0};
    glm::vec2 offsetMax_old{0};
    bool widened_ = false;  // the saved offsets are those from before widening
};

}  // namespace framework::ui
