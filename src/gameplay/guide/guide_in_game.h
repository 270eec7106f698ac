#pragma once
// The level screen's host of the tutorial overlay. A level script asks for a
// step by firing Notify_Guide_In_Game with its GuideData; the host shows it a
// frame later (at once when the step says so). While the overlay is up the
// running level knows a step is playing, and the burn rings hold still.
//
// A story visitor who steps forward to talk takes the kitchen off the screen
// (the counter slides down). A step on show then is put aside, and one asked
// for meanwhile waits: the overlay would otherwise point at a place where
// nothing stands, take every touch and leave the talk beneath it unreadable.
// The step shows once the kitchen cooks again.

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/guide/guide.h"

namespace gameplay {

class GuideInGame : public gamecore::GameEventBehaviour {
    COMPONENT(GuideInGame, gamecore::GameEventBehaviour)

public:
    engine::Ref<Guide> guide;
    FIELDS(guide)

    // Where steps mark themselves done; the running level's player data when unset.
    gamecore::LevelProgress* progress = nullptr;

protected:
    void OnEnable() override;

private:
    void Show(std::shared_ptr<gamecore::GuideData> data);
    engine::Routine ShowNextFrame(std::shared_ptr<gamecore::GuideData> data);
    // The visitor steps forward: the step on show, if any, waits with the next one asked for.
    void PutAside();
    // The kitchen cooks again: the step that waited shows.
    void Resume();

    bool handlersAdded_ = false;
    bool visitorTalks_ = false;
    std::shared_ptr<gamecore::GuideData> waiting_;
};

}  // namespace gameplay
