#pragma once
// Sound from the plug-in components goes through one table of functions that
// the game binds to its audio manager at start-up; an unbound entry is skipped.

#include "engine/audio/audio_clip.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioSource;
}

namespace framework::plugins {

NAMED_ENUM(ZuvAudioPlayManagerType, int, LOOP = 0, ONCE = 1)

using ClipRef = std::shared_ptr<const engine::AudioClip>;
using AudioFinished = std::function<void(engine::AudioSource*)>;

// A request for a sound bank's event, for a middleware back end.
struct WwisePlayBankData {
    engine::Ref<engine::Object> emitter;
    std::string wwise_bankName;
    std::string wwise_eventName;
    std::string wwise_stateGroup;
    std::string wwise_state;
    bool isBackGround = false;
    uint32_t iPlayingID = 0;
};

// The table. Sound names are "bundle path|asset name".
struct ZuvPluginAudioPlayDelegate {
    static inline std::function<void(const std::string&)> PreLoadAudioClipFunc;
    static inline std::function<void(const ClipRef&)> StopAudioFuncByClip;
    static inline std::function<void(const std::string&)> StopAudioFuncByName;
    static inline std::function<void(const ClipRef&, ZuvAudioPlayManagerType)> PlayAudioClipBackMusicFunc;
    static inline std::function<uint32_t(const ClipRef&, ZuvAudioPlayManagerType, bool, AudioFinished)>
        PlayAudioClipFunc;
    static inline std::function<void(const std::string&, ZuvAudioPlayManagerType)> PlayAssetBackMusicFunc;
    static inline std::function<uint32_t(const std::string&, ZuvAudioPlayManagerType, bool, AudioFinished,
                                         float)>
        PlayAssetAudioFunc;
    static inline std::function<void(std::unique_ptr<WwisePlayBankData>)> PlayWwiseBankFunc;
    static inline std::function<void(uint32_t)> StopPlayWwiseBankFunc;

    static void UnbindAll();
};

// The sound sources an audio component may name, in the order they are tried.
struct SoundSources {
    ClipRef audioClip;
    std::string bankName;
    std::string str_wise_eventName;
    std::string str_wwise_stateGroup;
    std::string str_wwise_state;
    std::string audioAssetBundlePath;
    STRUCT_FIELDS(SoundSources, audioClip, bankName, str_wise_eventName, str_wwise_stateGroup,
                  str_wwise_state, audioAssetBundlePath)

    bool HasBankEvent() const { return !bankName.empty() && !str_wise_eventName.empty(); }
    // Hands a bank request from `emitter` to the middleware entry, when bound.
    void PlayBank(engine::Object& emitter, bool background) const;
};

// Plays its sound `delayTime` seconds of game time after each enabling.
class AudioPlay : public engine::Component {
    COMPONENT(AudioPlay, engine::Component)

public:
    SoundSources sound;
    bool isBackMusic = false;
    bool isLoop = false;
    float delayTime = 0;
    FIELDS(sound, isBackMusic, isLoop, delayTime)

    void PlayAudio();
    // Plays the clip after the delay; no clip changes nothing.
    void PlayAudioClip(ClipRef clip, float delay);
    void StopAudioPlay();
    bool armed() const { return !Ended; }

protected:
    void OnCreate() override { deltaTime = delayTime; }
    void OnStart() override;
    void OnEnable() override { Rearm(false); }
    void OnDisable() override { Rearm(true); }
    void Update() override;

private:
    void Rearm(bool ended) {
        Ended = ended;
        deltaTime = delayTime;
    }
    // Hands the sound over; false when it cannot yet (the component stays armed).
    bool Play();

    float deltaTime = 0;
    bool Ended = false;
};

// Plays its sound once when its element is clicked, unless the element is a
// button that cannot be used.
class ClickAudioPlay : public engine::Component, public engine::PointerClickHandler {
    COMPONENT(ClickAudioPlay, engine::Component)

public:
    SoundSources sound;
    FIELDS(sound)

    void OnPointerClick(engine::PointerEvent& event) override;
    void ClickPlayAudioSource();
};

// Whether a sound name has the form "bundle path|asset name".
bool IsSoundName(const std::string& name);

}  // namespace framework::plugins
