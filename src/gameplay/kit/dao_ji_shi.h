#pragma once
// The burn ring on a cooker: once the food is done it fills over a few
// seconds, and when it is full the food burns. The count follows scaled time,
// holds still while a tutorial step plays, stops for good at the end of the
// level, and never runs while the no-burn prop is on (the ring then shows the
// no-burn picture instead).

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/ref.h"
#include "engine/ui/image.h"

#include <functional>

namespace kit {

class DaoJiShi : public gamecore::GameEventBehaviour {
    COMPONENT(DaoJiShi, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Image> board;
    engine::Ref<engine::Image> process;
    engine::Ref<engine::Image> noKaoHuSprite;
    std::function<void()> timeOutCallBack;
    float initTime = 0;
    float leftTime = 0;
    bool isAutoClose = true;
    FIELDS(board, process, noKaoHuSprite)

    void ResetDaoJiShi(float total, float left, std::function<void()> callback, bool autoClose = true);
    // Fills the ring from empty over `seconds`; when it is full `burn` runs on
    // `owner` (`&Pot::KaoHuLe`), unless the owner is gone by then.
    template <class Owner, class Burn>
    void BurnAfter(float seconds, Owner& owner, Burn burn, bool autoClose = true) {
        ResetDaoJiShi(
            seconds, seconds,
            [self = engine::Ref<Owner>(&owner), burn] {
                if (self) std::invoke(burn, *self);
            },
            autoClose);
    }
    void Stop();
    // Every ring stops on the request and at the level's end; the event goes on to the others.
    bool OnStopAllKaoHuDaoJiShi(const gamecore::EventPayload&);
    bool IsCounting() const { return curCountdown.IsRunning(); }
    float fill() const { return process ? process->fillAmount : 0; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine Go();
    void SetFill(float amount);

    engine::RoutineHandle curCountdown;
};

}  // namespace kit
