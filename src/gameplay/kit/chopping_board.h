#pragma once
// A chopping board that does one cut at a time (the mutton board, the
// pineapple knife, the fruit board). A cut shows the board at work and
// chops for its time, or under the instant-cook prop for the prop's with the
// flash shown; then the board hands on what it cut, stands by again and
// rings "done". A reset drops a cut under way, which then gives nothing.

#include "gameplay/kit/busy_sign.h"
#include "gameplay/kit/chop_sound.h"
#include "gameplay/kit/instant_flash.h"
#include "gameplay/kit/tap_item.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

#include <memory>
#include <string>

namespace kit {

// One cut, as the board names it.
struct CutPlan {
    std::string clip;  // the board's clip while it cuts, looped
    float clipSpeed = 1;
    float seconds = 0;         // how long a cut lasts
    float instantSeconds = 0;  // how long it lasts under the instant-cook prop
    float chopInterval = 0;    // the time between two chops (see ChopSound)
};

class ChoppingBoard : public gamecore::GameEventBehaviour {
    COMPONENT(ChoppingBoard, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> skeletonAnim;  // the board's look
    // The board's single tap, which starts a cut; a board that a source's tap
    // sets cutting leaves it out.
    engine::Ref<TapItem> tapArea;
    std::shared_ptr<const engine::Template> instantCookEffect;
    FIELDS(skeletonAnim, tapArea, instantCookEffect)

    bool isInMake = false;  // a cut is under way

    // A tap on the board: a cut, unless the level lets no one cook yet; while
    // one runs, the busy sign.
    void OnTap();
    // Back to standby, silent, with no cut under way; also at the game's end.
    virtual void ResetState();

protected:
    explicit ChoppingBoard(ChopSound chops = ChopSound(ChopSound::Cuts::EveryChop))
        : chops_(std::move(chops)) {}

    void OnStart() override;
    void OnDestroy() override;

    // Starts a cut now; the board's own checks come first.
    void StartCut();

    virtual CutPlan Plan() const = 0;
    // Shows the board cutting; the plan's clip by default.
    virtual void ShowCutting(const CutPlan& plan);
    virtual void ShowStandby() = 0;
    // A cut has ended: the board hands on what it cut, still busy.
    virtual void OnCut() = 0;
    // The board stands by again after a cut and takes the next.
    virtual void OnFree() {}

    // The chops, from the start of a cut to its end.
    void StartAudioProcess(float interval) { chops_.Start(*this, interval); }
    void StopAudioProcess() { chops_.Stop(*this); }

private:
    engine::Routine DoMake();

    ChopSound chops_;
    InstantFlash instantFlash_;
    BusySign busySign_;  // a tap while the board is still cutting
};

}  // namespace kit
