/*
 * Runs a board's chopping sound, either as a routine that plays single chops or as one looped
 * sound.
 */
#include "gameplay/kit/chop_sound.h"

namespace kit {
namespace {

// Chops closer together than this run as one loop.
constexpr float kLoopBelowSeconds = 0.5f;

}  // namespace

void ChopSound::Start(engine::Component& board, float interval) {
    Stop(board);
    routine_ = board.StartRoutine(Chops(interval));
}

engine::Routine ChopSound::Chops(float interval) {
    // An interval of 0.3 loops and the routine ends at once, leaving loop_ to be stopped by id;
    // exactly 0.5 still plays separate chops.
    if (interval < kLoopBelowSeconds) {
        StopSound(loop_);
        loop_ = PlayLooped(sound_);
        co_return;
    }
    while (true) {
        PlayOnce(sound_);
        co_await engine::Wait(interval);
    }
}

void ChopSound::Stop(engine::Component& board) {
    board.StopRoutine(routine_);
    routine_ = {};
    if (cuts_ == Cuts::EveryChop) StopSound(sound_);
    StopSound(loop_);
    loop_ = 0;
}

}  // namespace kit
