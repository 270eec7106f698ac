#pragma once
// Plays one clip, once or looped, as an effect or as the music. Its position
// follows the engine's real time, not the time scale, so a paused game does not
// stop its sounds: the game pauses a source by asking it to. The same state is
// kept with or without a sound device, so a game without sound plays alike.
//
// The clip and the loop flag are read when the sound starts; the volume is
// applied every frame, so it can be faded from code. A source stops when it is
// disabled or destroyed.

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {

class AudioDevice;

class AudioSource : public Component {
    COMPONENT(AudioSource, Component)

public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // [0, 1], under the device's effects or music volume
    bool loop = false;
    bool playOnStart = false;
    bool music = false;  // plays on the music channel, streamed; one music source is heard at a time
    FIELDS(clip, volume, loop, playOnStart, music)

    ~AudioSource() override;

    // Starts the clip from the top, or from the time set while stopped.
    void Play();
    void Stop();
    void Pause();
    void Resume();

    // Raises the volume from silence over `seconds` of real time, starting the clip when stopped.
    void FadeIn(double seconds);
    // Lowers the volume to silence over `seconds` of real time, then stops.
    void FadeOut(double seconds);

    bool isPlaying() const;  // started and neither paused nor finished
    bool isPaused() const;
    // Seconds into the clip. Set while stopped, it is where the next Play starts.
    double time() const;
    void SetTime(double seconds);
    double length() const { return length_; }

protected:
    void OnStart() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };

    double Now() const;
    State Effective() const;  // a one-shot past its end, or whose clip was swapped, is stopped
    double Elapsed() const;   // seconds played since the top, counting every loop
    double Wrap(double seconds) const;
    float FadeLevel() const;      // [0, 1] along the fade in or out
    float Gain() const;           // volume times the fade
    AudioDevice* Device() const;  // the device that holds this source's channel, if any
    void StartOutput(double from);
    void PauseOutput(bool paused);
    void StopOutput(bool halt);

    State state_ = State::Stopped;
    double cued_ = 0;    // where the next Play starts
    double from_ = 0;    // position at `anchor_`
    double anchor_ = 0;  // real time at which playing from `from_` began
    double length_ = 0;
    const AudioClip* playing_ = nullptr;
    bool looping_ = false;

    double fadeStart_ = 0, fadeSeconds_ = 0;
    float fadeFrom_ = 1, fadeTo_ = 1;
    bool stopAfterFade_ = false;

    uint64_t device_ = 0;  // serial of the device holding the output, 0 for none
    int channel_ = -1;
    bool onMusic_ = false;
};

}  // namespace engine
