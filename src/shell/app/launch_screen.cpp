/*
 * Puts up the launch cover, plays its entry and exit animations and removes it. Create builds it
 * on a canvas layer of its own; from OnStart on it answers two events, one for the fade-in and one
 * for the way out. Update watches the current stage as a second trigger for the exit, and exiting_
 * lets the first of the two win.
 */
#include "shell/app/launch_screen.h"

#include "shell/app/game_system.h"
#include "shell/login/login_checks.h"

#include "framework/core/frame_rate.h"
#include "framework/core/system_manager.h"
#include "framework/plugins/layout_components.h"
#include "framework/ui/screen_adapter.h"
#include "gamecore/bus/game_event.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace shell {
namespace {

constexpr std::string_view kCoverTemplate = "prefab/launch|launch_screen";
// Above the stages and the loading cover, below the system pop-ups.
constexpr int kCoverCanvasOrder = 950;
constexpr int kLaunchFrameRate = 60;

}  // namespace

LaunchScreen* LaunchScreen::Create(engine::World& world, engine::Object& parent) {
    // A world without an asset library is treated like a missing template: logged, and null for
    // the caller.
    auto source = world.assets() ? std::dynamic_pointer_cast<const engine::Template>(
                                       world.assets()->Find(engine::Template::kKind, kCoverTemplate, ""))
                                 : nullptr;
    if (!source) {
        engine::log::Error("the launch cover {} cannot be loaded; the game starts without it",
                           kCoverTemplate);
        return nullptr;
    }
    engine::Object& layer = world.CreateObject("LaunchScreenLayer", &parent, true);
    layer.Add<engine::Canvas>().sortingOrder = kCoverCanvasOrder;
    layer.Add<engine::CanvasScaler>();
    framework::ui::AdaptCanvasToScreenShape(layer);
    return world.Instantiate(*source, &layer).Get<LaunchScreen>();
}

void LaunchScreen::OnStart() {
    if (entryAnim) entryAnim->Rewind();  // unseen until the application has settled
    AddHandler(gamecore::GameEvent::Notify_Launch_Screen_Entry,
               [this](const gamecore::EventPayload&) { return OnNotifyLaunchScreenEntry(); });
    AddHandler(gamecore::GameEvent::Notify_Launch_Screen_Exit,
               [this](const gamecore::EventPayload&) { return OnNotifyLaunchScreenExit(); });
}

bool LaunchScreen::OnNotifyLaunchScreenEntry() {
    framework::FrameRate::SetTarget(kLaunchFrameRate);
    if (entryAnim) {
        entryAnim->duration = EntryTime;
        entryAnim->Restart();
    }
    bool tips = login::IsNeedGdTips();
    for (auto& note : {gdTips1, gdTips2, gdTips3}) SetShown(note, tips);
    return false;
}

void LaunchScreen::Update() {
    if (exiting_) return;
    auto* stage = dynamic_cast<framework::ui::BaseStage*>(framework::SystemManager::GetStage());
    // Remembers the first stage seen and sends the cover away when another takes its place: for
    // none, A, A, B it goes at B. The separate flag is needed because firstStage_ turns null when
    // its stage is destroyed, which must not pass for no stage seen yet.
    if (!sawFirstStage_) {
        sawFirstStage_ = stage != nullptr;
        firstStage_.Reset(stage);
    } else if (stage != firstStage_.get()) {
        OnNotifyLaunchScreenExit();
    }
}

bool LaunchScreen::OnNotifyLaunchScreenExit() {
    // The exit event and Update can both get here; a second run would restart the animations and
    // add another lifetime.
    if (exiting_) return false;
    exiting_ = true;
    // Restarts the idle time, so at the default values the high cap (2 seconds) outlasts the fade
    // (0.6 seconds).
    if (LumoGameSystem* system = LumoGameSystem::Instance()) system->ExecuteHighFps();
    for (engine::Tween* tween :
         {static_cast<engine::Tween*>(exitAnim.get()), static_cast<engine::Tween*>(exitScaleAnim.get())}) {
        if (!tween) continue;
        tween->duration = ExitTime;
        tween->Restart();
    }
    // The cover's layer goes with it.
    engine::Object& gone = object().parent() ? *object().parent() : object();
    // The loop has set exitAnim's duration to ExitTime, so the layer goes when the animations end,
    // and also when there are none.
    gone.Add<framework::plugins::FXLifeTime>().lifeTime = exitAnim ? exitAnim->duration : ExitTime;
    return false;
}

DEFINE_COMPONENT(LaunchScreen);

}  // namespace shell
