#pragma once
// The shared buttons above every kitchen: pause, and while a story visitor
// talks, skip-story in its place; and the player's assets bar, shown while a
// visitor is still to come.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace gameplay {

class GameCommonUI : public gamecore::GameEventBehaviour {
    COMPONENT(GameCommonUI, GameEventBehaviour)

public:
    engine::Ref<engine::Button> pauseBtn;
    engine::Ref<engine::Button> skipStoryBtn;
    engine::Ref<engine::Object> userAssetsRoot;
    FIELDS(pauseBtn, skipStoryBtn, userAssetsRoot)

    virtual void InitUI();
    virtual bool OnNpcDuiHuaStart(const gamecore::EventPayload& payload);
    virtual bool OnNpcDuiHuaFinished(const gamecore::EventPayload& payload);
    // Ignored once the level has ended: leaving then would lose the result.
    virtual void OnPauseBtn();
    virtual void OnSkipStoryBtn();
    void ConfirmSkipStory();

    // Where the assets bar sits in the festival stores while a visitor is to come.
    static constexpr float kFestivalAssetsBarY = -30;

protected:
    void OnStart() override;
};

}  // namespace gameplay
