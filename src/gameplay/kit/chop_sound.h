#pragma once
// A chopping board's sound while it cuts: a chop every `interval` seconds,
// or, where the chops would come closer than half a second, one looped chop.
// Stopping it cuts every chop still heard, or only the loop where the board
// lets its last single chop ring out.

#include "gameplay/kit/sound.h"

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>

namespace kit {

class ChopSound {
public:
    enum class Cuts { EveryChop, OnlyTheLoop };

    explicit ChopSound(Cuts cuts, std::string sound = "audio|qie_cai")
        : cuts_(cuts), sound_(std::move(sound)) {}

    // Chops anew on `board`'s time, a chopping still on stopped first.
    void Start(engine::Component& board, float interval);
    // Stops the chopping, and `board`'s routine that runs it if it still does.
    void Stop(engine::Component& board);

private:
    engine::Routine Chops(float interval);

    Cuts cuts_;
    std::string sound_;
    engine::RoutineHandle routine_;
    SoundId loop_ = 0;
};

}  // namespace kit
