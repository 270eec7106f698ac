/*
 * Two event handlers drive a pair of looping routines: rush time starts them, the end of the game
 * stops them, and the handles in bgAudio1 and bgAudio2 link the two.
 */
#include "stores/YouLeYuan/panel/game_you_le_yuan.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/world.h"

namespace youleyuan {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

void GameYouLeYuan::OnStart() {
    GamePanelBase::OnStart();
    engine::Ref<GameYouLeYuan> self(this);
    AddHandler(GameEvent::Rush_Time_Started, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        // Old loops stop first, so a repeated event never leaves two copies running. The first
        // sound comes 2 to 7 seconds in, then again after 12 to 26 seconds (10 + 2 up to 19 + 7).
        self->StopRoutine(self->bgAudio1);
        self->StopRoutine(self->bgAudio2);
        self->bgAudio1 = self->StartRoutine(self->PlayFairSound("audio|s4_1", 2, 8, 10, 20));
        self->bgAudio2 = self->StartRoutine(self->PlayFairSound("audio|s4_2", 0, 5, 9, 16));
        return false;
    });
    // A sound already playing rings out; no new one starts.
    AddHandler(GameEvent::Game_End, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        self->StopRoutine(self->bgAudio1);
        self->StopRoutine(self->bgAudio2);
        self->bgAudio1 = {};
        self->bgAudio2 = {};
        return false;
    });
}

engine::Routine GameYouLeYuan::PlayFairSound(std::string_view sound, int waitMin, int waitMax, int restMin,
                                             int restMax) {
    // The flag is read only between rounds; when the level ends during a wait, it is the Game_End
    // handler that keeps the next sound from starting.
    while (!GameLogic::Is(&GameLogic::isGameEnded)) {
        co_await engine::Wait(world().random().Range(waitMin, waitMax));
        kit::PlayOnce(sound);
        co_await engine::Wait(world().random().Range(restMin, restMax));
    }
}

DEFINE_COMPONENT(GameYouLeYuan);

}  // namespace youleyuan
