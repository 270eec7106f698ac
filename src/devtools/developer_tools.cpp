/*
 * Sets up the debug overlay with its menu items and opens the test panel from that menu.
 * Installation makes sure the overdraw shader is registered, then instantiates the overlay and
 * keeps it across scene loads. The menu handlers are registered last, so a failed load throws
 * before they are added. One of them puts a button on the overlay that leads back to the function
 * opening the panel.
 */
#include "devtools/developer_tools.h"

#include "devtools/debug/debug_canvas.h"

#include "platform/startup_error.h"

#include "framework/ui/pop_layout.h"
#include "framework/ui/screen_adapter.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/text_asset.h"
#include "engine/render/shader.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <exception>
#include <memory>
#include <string>

namespace devtools {
namespace {

// The static flag keeps a second install from registering both handlers again, since they are
// added to the DebugCanvas class and not to one overlay.
void AddMenuItems() {
    static bool added = false;
    if (added) return;
    added = true;
    // The screen shapes, as the screen adapter offers them.
    DebugCanvas::addOpenHandler(
        [](DebugCanvas& overlay) {
            auto toggle = framework::ui::SpecialScreenAdapter::ScreenDebugToggle(overlay.object());
            overlay.AddDebugToggle(toggle.path, toggle.on, std::move(toggle.onChanged));
        },
        &framework::ui::SpecialScreenAdapter::StaticClass());
    // The menu closes for the panel, which it would cover.
    DebugCanvas::addOpenHandler([](DebugCanvas& overlay) {
        overlay.AddDebugButton("Test panel", [menu = engine::Ref(&overlay)] {
            OpenTestPanel();
            // The reference is tested when the button is pressed, not when it is made, and a menu
            // that is already closed is left alone.
            if (menu && menu->opened()) menu->doSwitch();
        });
    });
}

}  // namespace

void InstallDeveloperTools(engine::World& world, engine::AssetLibrary& library) {
    try {
        // A shader already registered under this name is kept and its source is not loaded again.
        if (!engine::ShaderLibrary::Find(std::string(kOverdrawShader))) {
            auto source = library.Load<engine::ShaderSource>(kOverdrawShader);
            engine::ShaderLibrary::Add(
                engine::Shader::FromSource(std::string(kOverdrawShader), source->source));
        }
        // The unchecked cast below relies on the kind asked for here.
        auto overlay = library.LoadFrom(kBundle, kOverlay, engine::Template::kKind);
        // Above every screen, whatever scene is loaded.
        world.KeepAcrossLoads(world.Instantiate(static_cast<const engine::Template&>(*overlay)));
    } catch (const std::exception& e) {
        throw platform::StartupError(std::string("the developer tools cannot start: ") + e.what());
    }
    AddMenuItems();
}

void OpenTestPanel() {
    auto pop = std::make_shared<framework::ui::PopLayout>(std::string(kBundle), std::string(kTestPanel), "",
                                                          true, false);
    pop->isBlurBackGround = false;
    pop->show();
}

}  // namespace devtools
