/*
 * Keeps a playback state on the engine's real time and mirrors it on the audio device when there
 * is one. The position is computed on demand as from_ plus the time since anchor_, so pausing,
 * resuming and seeking work by rewriting those values. Effective sees the end of a one-shot at
 * once, while LateUpdate later cleans up after it, ends fades and passes the current gain to the
 * device.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() { StopOutput(true); }

double AudioSource::Now() const { return world().clock().realTime; }

AudioSource::State AudioSource::Effective() const {
    // playing_ is only compared, never dereferenced, so it may outlive its clip.
    if (state_ == State::Stopped || clip.get() != playing_) return State::Stopped;
    if (state_ == State::Playing && !looping_ && Elapsed() >= length_) return State::Stopped;
    return state_;
}

double AudioSource::Elapsed() const { return from_ + (state_ == State::Playing ? Now() - anchor_ : 0); }

double AudioSource::Wrap(double seconds) const {
    seconds = std::max(0.0, seconds);
    // In a 10 s clip, 25 s becomes 5 when looping and 10 when not. The check for length 0 avoids
    // fmod by zero, which gives NaN.
    if (looping_) return length_ > 0 ? std::fmod(seconds, length_) : 0;
    return std::min(seconds, length_);
}

float AudioSource::FadeLevel() const {
    // Half a second into a 2 s fade from 1 to 0, progress is 0.25 and the level 0.75. A fade of no
    // length is at its target at once.
    double progress = fadeSeconds_ > 0 ? std::clamp((Now() - fadeStart_) / fadeSeconds_, 0.0, 1.0) : 1.0;
    return float(fadeFrom_ + (fadeTo_ - fadeFrom_) * progress);
}

float AudioSource::Gain() const { return std::clamp(volume, 0.0f, 1.0f) * FadeLevel(); }

AudioDevice* AudioSource::Device() const {
    AudioDevice* device = AudioDevice::Current();
    // A channel number means nothing on another device, so the serials must match. Serials start
    // at 1, so a device_ of 0 matches none.
    return device && device_ == device->serial_ ? device : nullptr;
}

bool AudioSource::isPlaying() const { return Effective() == State::Playing; }
bool AudioSource::isPaused() const { return Effective() == State::Paused; }

double AudioSource::time() const { return Effective() == State::Stopped ? cued_ : Wrap(Elapsed()); }

void AudioSource::Play() {
    StopOutput(true);
    state_ = State::Stopped;
    fadeSeconds_ = 0;
    fadeFrom_ = fadeTo_ = 1;
    stopAfterFade_ = false;
    if (!clip) return;
    AudioDevice* device = AudioDevice::Current();
    // If neither the clip nor the device gives a length it is 0, and a one-shot counts as finished
    // at once.
    length_ = clip->seconds > 0 ? clip->seconds : device ? device->DecodedSeconds(clip) : 0;
    playing_ = clip.get();
    looping_ = loop;
    // Wrap depends on length_ and looping_, so both are set before this.
    from_ = Wrap(cued_);
    cued_ = 0;
    anchor_ = Now();
    state_ = State::Playing;
    StartOutput(from_);
}

void AudioSource::Stop() {
    StopOutput(true);
    state_ = State::Stopped;
    cued_ = 0;
    stopAfterFade_ = false;
}

void AudioSource::Pause() {
    if (Effective() != State::Playing) return;
    // Taken before the state changes, because Elapsed adds the running time only while playing.
    from_ = Elapsed();
    state_ = State::Paused;
    PauseOutput(true);
}

void AudioSource::Resume() {
    if (Effective() != State::Paused) return;
    anchor_ = Now();
    state_ = State::Playing;
    PauseOutput(false);
}

void AudioSource::SetTime(double seconds) {
    State state = Effective();
    if (state == State::Stopped) {
        cued_ = std::max(0.0, seconds);
        return;
    }
    from_ = Wrap(seconds);
    anchor_ = Now();
    // The output cannot be moved in place: it is started anew at the position, and paused again if
    // the source was paused.
    StopOutput(true);
    StartOutput(from_);
    if (state == State::Paused) PauseOutput(true);
}

void AudioSource::FadeIn(double seconds) {
    if (Effective() == State::Stopped) Play();
    Resume();
    fadeFrom_ = 0;
    fadeTo_ = 1;
    fadeStart_ = Now();
    fadeSeconds_ = seconds;
    stopAfterFade_ = false;
}

void AudioSource::FadeOut(double seconds) {
    if (Effective() == State::Stopped) return;
    // Read before the other fade fields change: a fade-in interrupted at 0.4 goes down from 0.4
    // without a jump.
    fadeFrom_ = FadeLevel();
    fadeTo_ = 0;
    fadeStart_ = Now();
    fadeSeconds_ = seconds;
    stopAfterFade_ = true;
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

void AudioSource::LateUpdate() {
    if (state_ == State::Stopped) return;
    if (Effective() == State::Stopped) {
        // Finished: the last buffer may still be on its way out, unless another clip was put in.
        StopOutput(clip.get() != playing_);
        state_ = State::Stopped;
        cued_ = 0;
        return;
    }
    if (stopAfterFade_ && Now() - fadeStart_ >= fadeSeconds_) {
        Stop();
        return;
    }
    AudioDevice* device = Device();
    if (!device) return;
    if (channel_ >= 0) {
        device->SetEffectGain(channel_, Gain());
        device->TendEffect(channel_);
    } else if (onMusic_ && device->OwnsMusic(*this)) {
        device->SetMusicGain(Gain());
    }
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::StartOutput(double from) {
    AudioDevice* device = AudioDevice::Current();
    if (!device || !device->audible()) return;
    if (music) {
        onMusic_ = device->StartMusic(*this, clip, from, looping_, Gain());
    } else {
        channel_ = device->StartEffect(*this, clip, from, looping_, Gain());
    }
    // With no output obtained, device_ stays 0 and the source runs on silently, its position still
    // advancing.
    if (onMusic_ || channel_ >= 0) device_ = device->serial_;
}

void AudioSource::PauseOutput(bool paused) {
    AudioDevice* device = Device();
    if (!device) return;
    if (channel_ >= 0) device->PauseEffect(channel_, paused);
    if (onMusic_ && device->OwnsMusic(*this)) device->PauseMusic(paused);
}

void AudioSource::StopOutput(bool halt) {
    if (AudioDevice* device = Device()) {
        if (channel_ >= 0) device->ReleaseEffect(channel_, halt);
        // Another source may have taken over the music since; its stream is left alone.
        if (onMusic_ && device->OwnsMusic(*this)) device->StopMusic();
    }
    channel_ = -1;
    onMusic_ = false;
    device_ = 0;
}

DEFINE_COMPONENT(AudioSource);

}  // namespace engine
