#pragma once
// The game's entry point: the component on the first scene's persistent root.
// It lets the engine settle for a few frames, tells the launch screen to
// start, makes the first-run preparations and adds the game system, which
// carries the start-up on. For the rest of the run it turns the back key into
// an exit question and logs frames that took too long.

#include "framework/core/zuv_application.h"

#include "engine/scene/signal.h"

#include <string_view>

namespace framework::ui {
class PopLayout;
}

namespace shell {

class LumoGameSystem;

class Application : public framework::ZuvApplication {
    COMPONENT(Application, framework::ZuvApplication)

public:
    static constexpr std::string_view IDFlag_exitDialog = "ExitDialog@Application";
    static constexpr double kLongFrame = 0.1;

    // Builds the persistent application object: the application, the game
    // context and the canvas that system pop-ups stack on.
    static Application& Create(engine::World& world);

    bool initialized() const { return initialized_; }

    static void Confirm_Quit();

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    engine::Routine LaunchGame();
    void Initialize();
    void OnBackKey();
    void HoldLevelWhileAsking(framework::ui::PopLayout& dialog);

    engine::Ref<LumoGameSystem> gameSystem_;
    engine::Connection backKey_;
    bool initialized_ = false;
    double lastCpu_ = 0;  // the main thread's CPU seconds at the last frame
};

}  // namespace shell
