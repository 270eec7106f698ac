#pragma once
// The developer tools as a developer meets them: the economy's screens
// fixture (packed bundles, a stage for pop-ups, a fresh preference store,
// offscreen frames) with a camera, the tips' overlay, the level tables, and
// the overlay installed from its real template.

#include "meta/economy/economy_fixture.h"
#include "support/expect_errors.h"

#include "devtools/debug/debug_canvas.h"
#include "devtools/developer_tools.h"

#include "gamecore/level/level_factory.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace test {

class DevtoolsScreens : public EconomyScreens {
protected:
    void SetUp() override {
        EconomyScreens::SetUp();
        gamecore::LevelFactory::UseLibrary(&library);
        world.CreateObject("camera").Add<engine::Camera>();
        engine::Object* top = &framework::ui::UIOverlay::Instance().TopCanvas()->object();
        engine::Object& tips = world.Instantiate(*Template("prefab/util", "simple_tips"), top);
        framework::ui::UIOverlay::Instance().SetSimpleTips(tips.Get<engine::Tooltip>());
    }
    void TearDown() override {
        gamecore::LevelFactory::Reset();
        EconomyScreens::TearDown();
    }

    // The overlay, installed as a developer's game installs it.
    devtools::DebugCanvas& Overlay() {
        devtools::InstallDeveloperTools(world, library);
        Frames(2);
        devtools::DebugCanvas* overlay = nullptr;
        for (const auto& root : world.persistentScene().roots()) {
            if (auto* found = root->Get<devtools::DebugCanvas>()) overlay = found;
        }
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
    // Opens or closes the overlay as the corner's double tap does.
    void Switch(devtools::DebugCanvas& overlay) {
        overlay.click_switch->clickListener();
        Frames(2);
    }
    // The placed item of that name, or null.
    template <class T = engine::Component>
    static T* Item(const devtools::DebugCanvas& overlay, std::string_view name) {
        for (const auto& item : overlay.addonItems()) {
            if (item && item->object().name() == name) return dynamic_cast<T*>(item.get());
        }
        return nullptr;
    }
};

}  // namespace test
