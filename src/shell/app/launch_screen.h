#pragma once
// The launch cover: the game's name and its notices on healthy play over the
// whole screen while the game starts. It fades in when the application has
// settled and fades and grows away once the first screen (the map, or the
// login screen) is ready, then removes itself. It lives on the application
// object, so the change of scene beneath it does not take it; should the
// first stage go before its screen sent the cover away, the cover goes too.

#include "framework/ui/base_stage.h"
#include "gamecore/bus/game_event_behaviour.h"

#include "engine/anim/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"

namespace engine {
class World;
}

namespace shell {

class LaunchScreen : public gamecore::GameEventBehaviour {
    COMPONENT(LaunchScreen, gamecore::GameEventBehaviour)

public:
    static inline float EntryTime = 0.2f;
    // Scaled time at which the application's start finished its launch step;
    // the first screen keeps the cover up for a while after it.
    static inline double EntryEndTime = 0;
    static inline float ExitTime = 0.6f;

    engine::Ref<engine::TweenAlpha> entryAnim;
    engine::Ref<engine::TweenAlpha> exitAnim;
    engine::Ref<engine::TweenScale> exitScaleAnim;
    engine::Ref<engine::Object> gdTips1, gdTips2, gdTips3;
    FIELDS(entryAnim, exitAnim, exitScaleAnim, gdTips1, gdTips2, gdTips3)

    // Makes the cover from its template under `parent`, on a canvas of its
    // own above the stages; null (logged) when the template cannot be had.
    static LaunchScreen* Create(engine::World& world, engine::Object& parent);

    bool OnNotifyLaunchScreenEntry();
    bool OnNotifyLaunchScreenExit();

protected:
    void OnStart() override;
    void Update() override;

private:
    engine::Ref<framework::ui::BaseStage> firstStage_;  // null once it is gone
    bool sawFirstStage_ = false;
    bool exiting_ = false;
};

}  // namespace shell
