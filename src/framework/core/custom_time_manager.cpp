/*
 * Keeps a scale of its own beside the engine clock's and writes both through SetScale. One routine
 * measures real time per frame, a second moves the scale toward a target using that measure, and a
 * third counts down to a recovery fade. OnStart must run first, since fades advance by the
 * measured time.
 */
#include "framework/core/custom_time_manager.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace framework {

void CustomTimeManager::OnStart() {
    SetScale(float(world().clock().timeScale));
    StartRoutine(UpdateDeltaTime());
}

void CustomTimeManager::SetScale(float value) {
    // A request for 5 becomes 3 and one for -1 becomes 0.
    _scale = std::clamp(value, _minScale, _maxScale);
    world().clock().timeScale = _scale;
    _isPaused = _scale <= 0.001f;
    if (_isPaused) {
        _scale = 0;
        _willPause = false;
    }
}

engine::Routine CustomTimeManager::UpdateDeltaTime() {
    while (true) {
        double now = world().clock().realTime;
        _deltaTime = float(now - _lastTime);
        _lastTime = now;
        co_await engine::NextFrame();
    }
}

void CustomTimeManager::FadeTo(float scale, float time) {
    // The running fade must end first, or two steppers would write the scale in the same frame.
    StopStepper();
    _scaleToFade = scale;
    _fadeToScaleDifference = scale - _scale;
    _fadeToScaleIsGreater = _fadeToScaleDifference > 0;
    // A fade of no length arrives in its first step.
    float rate = time > 0 ? _fadeToScaleDifference / time : _fadeToScaleDifference / 1e-6f;
    _fadeCoro = StartRoutine(FadeStepper(rate));
}

engine::Routine CustomTimeManager::FadeStepper(float rate) {
    _isFading = true;
    bool reached = false;
    while (true) {
        // The target is set one frame after it was reached or passed, which removes the overshoot:
        // a fade down to 0.5 may land on 0.49 and then settle on 0.5.
        if (reached) {
            SetScale(_scaleToFade);
            _isFading = false;
            _willPause = false;
            co_return;
        }
        // The rate is scale per real second: fading from 1 to 0 in 0.5 seconds gives -2, so a
        // frame of 0.02 seconds takes off 0.04.
        SetScale(_scale + rate * _deltaTime);
        reached = _fadeToScaleIsGreater ? _scale >= _scaleToFade : _scale <= _scaleToFade;
        co_await engine::NextFrame();
    }
}

void CustomTimeManager::StopStepper() {
    StopRoutine(_fadeCoro);
    _isFading = false;
}

void CustomTimeManager::StopRecovery() { StopRoutine(_recoverCoro); }

void CustomTimeManager::Pause(float time) {
    if (time == 0) {
        StopStepper();
        SetScale(0);
        return;
    }
    _willPause = true;
    FadeTo(0, time);
}

void CustomTimeManager::Play(float time, float scale) {
    if (time == 0) {
        StopStepper();
        SetScale(scale);
    } else {
        FadeTo(scale, time);
    }
    StopRecovery();
}

void CustomTimeManager::TogglePause(float time, float playScale) {
    StopStepper();
    // Tested before the paused flag, because during a fade toward a pause the scale is still above
    // the threshold and the manager does not yet read as paused.
    if (_willPause) {
        _willPause = false;
        Play(time, playScale);
    } else if (!_isPaused) {
        _willPause = true;
        Pause(time);
    } else {
        Play(time, playScale);
    }
}

void CustomTimeManager::AutoPlay(float time, float scale, float scaleDuration) {
    Play(time, scale);
    StopRecovery();
    // Started after Play, which cancels any recovery. AutoPlay(0.5, 0.2, 2) counts down 2.5
    // seconds and then fades to 1.
    _recoverCoro = StartRoutine(RecoverTime(time + scaleDuration));
}

engine::Routine CustomTimeManager::RecoverTime(float delay) {
    co_await engine::NextFrame();
    while (true) {
        delay -= float(world().clock().realDeltaTime);
        if (delay < 0) {
            FadeTo(1, 0.3f);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

DEFINE_COMPONENT(CustomTimeManager);

}  // namespace framework
