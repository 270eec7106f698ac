#pragma once
// The burn ring on a cooker: once the food is done it fills over a few
// seconds, and when it is full the food burns. The count follows scaled time,
// holds still while a tutorial step plays, stops for good at the end of the
// level, and never runs while the no-burn prop is on (the ring then shows the
// no-burn picture instead). The fill turns from green through amber to red,
// and in the last third the ring beats, so that it reads as time running out.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/ref.h"
#include "engine/ui/image.h"

#include <glm/vec3.hpp>

#include <functional>
#include <optional>

namespace kit {

class DaoJiShi : public gamecore::GameEventBehaviour {
    COMPONENT(DaoJiShi, gamecore::GameEventBehaviour)

public:
    // From this fill on the ring warns: red, and beating.
    static constexpr float kWarnFrom = 2.0f / 3;
    static constexpr float kBeatsPerSecond = 2.5f;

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
    bool IsWarning() const { return IsCounting() && fill() >= kWarnFrom; }
    // The fill's colour at a fill: green while there is time, red from the warning on.
    static engine::Color FillColor(float amount);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine Go();
    void SetFill(float amount);
    // The beat of the warning, by the time left; none before it.
    void Beat();
    glm::vec3 RestScale();
    void AtRest();

    engine::RoutineHandle curCountdown;
    std::optional<glm::vec3> restScale_;  // the ring's own scale, which the beat swells
};

}  // namespace kit
