#include "shell/app/application.h"

#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/script_localization.h"
#include "shell/app/entry_rules.h"
#include "shell/app/game_system.h"
#include "shell/app/launch_screen.h"
#include "shell/app/shell_hooks.h"

#include "shell/components/anim_event_components.h"
#include "shell/components/image_tips.h"

#include "framework/assets/game_context.h"
#include "framework/ui/dialog.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/screen_adapter.h"
#include "framework/ui/ui_hooks.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gameplay/running/game_logic.h"

#include "engine/input/pointer_system.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

#include <ctime>

namespace shell {
namespace {

// System pop-ups draw above every stage's canvases.
constexpr int kPopCanvasOrder = 1000;
constexpr int kSettleFrames = 9;

// What the framework's pop-ups and stages ask of the game's components.
void InstallUiHooks() {
    using framework::ui::UiHooks;
    UiHooks::addImageTips = [](engine::Object& tipsObject) -> engine::Component* {
        if (!tipsObject.Get<engine::Image>()) tipsObject.Add<engine::Image>().raycastTarget = false;
        auto* tips = tipsObject.Get<ImageTips>();
        return tips ? tips : &tipsObject.Add<ImageTips>();
    };
    UiHooks::battleWorldRoot = []() -> engine::Object* {
        BattleWorldObject* battle = BattleWorldObject::Instance();
        return battle ? battle->WorldRoot.get() : nullptr;
    };
}

// The CPU this thread has used, or 0 where the system does not say.
double MainThreadCpuSeconds() {
    timespec used{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0) return 0;
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

}  // namespace

Application& Application::Create(engine::World& world) {
    InstallUiHooks();
    engine::Object& root = world.CreateObject("Application");
    world.KeepAcrossLoads(root);
    engine::Object& pops = world.CreateObject("PopList", &root, true);
    pops.Add<engine::Canvas>().sortingOrder = kPopCanvasOrder;
    pops.Add<engine::CanvasScaler>();
    framework::ui::AdaptCanvasToScreenShape(pops);
    auto& context = root.Add<framework::GameContext>();
    context.PopList.Reset(&pops);
    LaunchScreen::Create(world, root);
    return root.Add<Application>();
}

void Application::OnCreate() {
    ZuvApplication::OnCreate();
    world().clock().timeScale = 1;
}

void Application::OnStart() {
    if (auto* pointers = engine::PointerSystem::Of(world())) {
        backKey_ = pointers->backPressed.Connect([this] { OnBackKey(); });
        pointers->multiTouch = false;  // only a level's stage takes several fingers
    }
    StartRoutine(LaunchGame());
}

engine::Routine Application::LaunchGame() {
    for (int i = 0; i < kSettleFrames; ++i) co_await engine::NextFrame();
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Notify_Launch_Screen_Entry);
    co_await engine::NextFrame();
    LaunchScreen::EntryEndTime = world().clock().time;
    Initialize();
}

void Application::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (!object().parent()) world().KeepAcrossLoads(object());
    playerdata::UserDefaults::CheckUserDefaults();
    playerdata::UserDefaults::SetInt(
        playerdata::UserDefaults::Cur_Launch_Count,
        playerdata::UserDefaults::GetInt(playerdata::UserDefaults::Cur_Launch_Count, 0) + 1);
    if (!NeedsPrivacyConsent() && GameSystemHooks::startCrashReporter) GameSystemHooks::startCrashReporter();
    gameSystem_.Reset(&object().Add<LumoGameSystem>());
}

void Application::OnBackKey() {
    // Until the game system has set up the system pop-ups there is nothing to ask with.
    LumoGameSystem* system = gameSystem_.get();
    if (!system || !system->PopManager().PopRoot()) return;
    if (auto* open = system->PopManager().FindFirstPopLayoutByID(IDFlag_exitDialog)) {
        // A second press answers no, as the cancel button does.
        if (auto* dialog = dynamic_cast<framework::ui::Dialog*>(open)) dialog->cancel();
        return;
    }
    auto dialog = framework::ui::DialogUtils::ShowTxtDialog(
        framework::ui::DialogUtils::DialogType::Negative, playerdata::ScriptLocalization::confirm_exit_game(),
        true, Confirm_Quit, nullptr, true, false, false);
    if (!dialog) return;
    dialog->id = std::string(IDFlag_exitDialog);
    HoldLevelWhileAsking(*dialog);
}

void Application::HoldLevelWhileAsking(framework::ui::PopLayout& dialog) {
    // The level's clock would otherwise run out under the question, and its
    // revive or result would open beneath it. A level that something else
    // paused stays as that left it.
    gameplay::GameLogic* game = gameplay::GameLogic::current();
    if (!game || game->IsPaused()) return;
    game->OnPause();
    dialog.DisposeCallback = [level = engine::Ref<gameplay::GameLogic>(game),
                              before = std::move(dialog.DisposeCallback)] {
        if (before) before();
        if (level && level->IsPaused()) level->OnResume();
    };
}

void Application::Update() {
    // What the frame loop slept on purpose (a still screen steps slowly) is no hitch. The main
    // thread's own CPU in it tells the game's work from a machine that gave the game no turn.
    const engine::Clock& clock = world().clock();
    double frame = clock.realDeltaTime - clock.waitedSeconds;
    double cpu = MainThreadCpuSeconds();
    if (frame > kLongFrame && lastCpu_ > 0)
        engine::log::Warning("frame time too long: {:.3f} s, {:.3f} s of it the main thread's CPU", frame,
                             cpu - lastCpu_);
    else if (frame > kLongFrame)
        engine::log::Warning("frame time too long: {:.3f} s", frame);
    lastCpu_ = cpu;
}

void Application::Confirm_Quit() { Quit(0); }

DEFINE_COMPONENT(Application);

}  // namespace shell
