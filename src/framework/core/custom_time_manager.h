#pragma once
// Pauses, resumes and fades the engine's time scale. Fades run in real time,
// so a fade to a pause is not slowed by the scale it lowers; AutoPlay brings
// the scale back to normal after a while.

#include "engine/scene/component.h"

namespace framework {

class CustomTimeManager : public engine::Component {
    COMPONENT(CustomTimeManager, engine::Component)

public:
    float Scale() const { return _scale; }
    // Clamped to [0, 3]; at or below 0.001 the manager counts as paused.
    void SetScale(float value);
    float DeltaTime() const { return _deltaTime; }
    bool IsPaused() const { return _isPaused; }
    bool IsFading() const { return _isFading; }
    bool WillPause() const { return _willPause; }

    void TogglePause(float time, float playScale);
    void Pause(float time);
    void Play(float time, float scale);
    // Plays, then fades back to 1 once `time` + `scaleDuration` real seconds have passed.
    void AutoPlay(float time, float scale, float scaleDuration);
    void FadeTo(float scale, float time);
    void StopStepper();

protected:
    void OnStart() override;

private:
    engine::Routine UpdateDeltaTime();
    engine::Routine FadeStepper(float rate);
    engine::Routine RecoverTime(float delay);
    void StopRecovery();

    bool _isPaused = false;
    bool _isFading = false;
    bool _willPause = false;
    float _scale = 1;
    float _fadeToScaleDifference = 0;
    float _scaleToFade = 0;
    float _deltaTime = 0;
    double _lastTime = 0;  // real seconds since start-up
    float _maxScale = 3;
    float _minScale = 0;
    bool _fadeToScaleIsGreater = false;
    engine::RoutineHandle _fadeCoro;
    engine::RoutineHandle _recoverCoro;
};

}  // namespace framework
