#pragma once
// What every screen test does with pop-ups: steps frames until one has
// loaded, finds its panel or dialog on the stage's stack or on the system's,
// opens one as a screen would, reads the tip and taps buttons. The lookups
// on a pop-up stack also stand alone, for fixtures that draw nothing.

#include "engine/render/draw_fixture.h"
#include "support/step_frames.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/tooltip.h"
#include "framework/core/system_manager.h"
#include "framework/ui/base_stage.h"
#include "framework/ui/dialog.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/ui_overlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace test {

// The topmost pop-up of `pops` while it stands (not yet disposed), or null.
inline framework::ui::PopLayout* StandingPop(framework::ui::PopManager& pops) {
    framework::ui::PopLayout* pop = pops.GetTopPopLayout();
    return pop && !pop->IsDisposed() ? pop : nullptr;
}

// The content component of the topmost pop-up as it stands now, or null.
template <class T>
T* ShownPanel(framework::ui::PopManager& pops) {
    framework::ui::PopLayout* pop = StandingPop(pops);
    return pop && pop->prefab_GameObject ? pop->prefab_GameObject->Get<T>() : nullptr;
}

// Steps frames until the topmost pop-up of `pops` has loaded; null when none does in time.
inline framework::ui::PopLayout* LoadedPop(engine::World& world, framework::ui::PopManager& pops,
                                           int maxFrames) {
    StepUntil(world, [&] { return pops.GetTopPopLayout() && pops.GetTopPopLayout()->IsInited(); }, maxFrames);
    framework::ui::PopLayout* pop = pops.GetTopPopLayout();
    return pop && pop->IsInited() ? pop : nullptr;
}

class PopUpScreens : public DrawTest {
protected:
    void Frames(int count, double seconds = 1.0 / 60) { StepFrames(world, count, seconds); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        return StepUntil(world, done, maxFrames);
    }

    // The current stage's pop-ups, and the system's, which stand above every stage.
    framework::ui::PopManager& Pops() {
        return *dynamic_cast<framework::ui::BaseStage*>(framework::SystemManager::GetStage())->PopMgr;
    }
    static framework::ui::PopManager& SystemPops() {
        return framework::SystemManager::getInstance()->PopManager();
    }

    // The content component of the topmost pop-up, once it has loaded; null when none comes.
    template <class T>
    T* Top() {
        return TopOf<T>(Pops(), 600);
    }
    template <class T>
    T* SystemTop() {
        return TopOf<T>(SystemPops(), 120);
    }
    // The text dialog on top, or null.
    framework::ui::Dialog* TopDialog() { return DialogOf(Pops(), 60); }
    framework::ui::Dialog* SystemDialog() { return DialogOf(SystemPops(), 120); }

    // Opens a pop-up as a screen would and waits for its panel; `loaded` runs in the pop-up's loaded
    // callback.
    template <class T>
    T& Open(std::string bundle, std::string name, std::function<void(T&)> loaded = {}) {
        auto pop =
            std::make_shared<framework::ui::PopLayout>(std::move(bundle), std::move(name), "", true, false);
        pop->isBlurBackGround = false;
        std::weak_ptr<framework::ui::PopLayout> weak = pop;
        if (loaded)
            pop->AddNotifyLoadedCB([weak, loaded = std::move(loaded)] {
                if (auto p = weak.lock())
                    if (auto* panel = p->GetScript<T>()) loaded(*panel);
            });
        pop->show();
        T* panel = Top<T>();
        EXPECT_TRUE(panel) << "no " << T::StaticClass().name << " in the pop-up";
        return *panel;
    }

    // The text of the tip shown now, or empty.
    static std::string Tip() {
        engine::Tooltip* tips = framework::ui::UIOverlay::Instance().SimpleTips();
        if (!tips || !tips->shown()) return {};
        auto* text = dynamic_cast<engine::Text*>(tips->label.get());
        return text ? text->text : std::string();
    }
    static void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->object().activeInHierarchy()) << button->object().Path() << " is hidden";
        if (button->interactable) button->onClick();
    }

private:
    template <class T>
    T* TopOf(framework::ui::PopManager& pops, int maxFrames) {
        auto top = [&]() -> T* {
            framework::ui::PopLayout* pop = StandingPop(pops);
            return pop && pop->IsInited() ? ShownPanel<T>(pops) : nullptr;
        };
        RunUntil([&] { return top() != nullptr; }, maxFrames);
        return top();
    }
    framework::ui::Dialog* DialogOf(framework::ui::PopManager& pops, int maxFrames) {
        return dynamic_cast<framework::ui::Dialog*>(LoadedPop(world, pops, maxFrames));
    }
};

}  // namespace test
