#pragma once
// Plays every sound of the game: effects, once or looped, and one background
// track. A sound is named "bundle|asset" ("audio|panel_show"); each playing
// sound has its own audio source on the manager's object and a play id by
// which it is stopped. Ids start at 1; 0 names no sound.
//
// Stops take effect in the next frame, when the item is removed and its
// source is destroyed 0.2 s of real time later. The background item lives
// across tracks: a new track fades the old one out over 2 s while it loads.

#include "engine/audio/audio_source.h"
#include "framework/audio/audio_clip_loader.h"
#include "framework/core/zuv_behaviour.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace framework {

enum class ZuvAudioPlayManagerType { LOOP = 0, ONCE = 1 };

class ZuvAudioPlayManager : public ZuvBehaviour {
    COMPONENT(ZuvAudioPlayManager, ZuvBehaviour)

public:
    using PlayId = uint32_t;
    using FinishCallback = std::function<void(engine::AudioSource& source)>;
    using Clip = std::shared_ptr<const engine::AudioClip>;

    ~ZuvAudioPlayManager() override;

    // The first manager made, while it lives.
    static ZuvAudioPlayManager* instance();

    bool canPlayBackMusic = false;
    bool canPlayEffectMusic = false;
    // The current background clip, and the last background sound asked for
    // (kept while music is off, so that switching it on can replay it).
    const Clip& backMusic() const { return backMusic_; }
    const std::string& backMusicName() const { return backMusicName_; }

    // 0 when sound effects are off. The finish callback runs when a one-shot
    // has ended (or its clip could not be had).
    PlayId Play(std::string_view soundFileName, ZuvAudioPlayManagerType type = ZuvAudioPlayManagerType::ONCE,
                bool isBackMusic = false, FinishCallback onPlayFinishCallback = {}, float fVolume = 1);
    PlayId Play(Clip clip, ZuvAudioPlayManagerType type = ZuvAudioPlayManagerType::ONCE,
                bool isBackMusic = false, FinishCallback onPlayFinishCallback = {});
    void PlayBackMusic(std::string_view soundFileName,
                       ZuvAudioPlayManagerType type = ZuvAudioPlayManagerType::LOOP);
    void PlayBackMusic(const Clip& clip, ZuvAudioPlayManagerType type = ZuvAudioPlayManagerType::LOOP);
    void PreLoadAudioClip(std::string_view soundFileName);

    void Stop(PlayId id);
    void Stop(const Clip& clip);                // the first item playing it
    void Stop(std::string_view soundFileName);  // every item of that name
    void StopAllAudio(bool isIncludeBgMusic);
    void PauseAllEffect();
    void ResumeAllEffect();
    void StopBackMusic();
    void FadeOutBackMusic(float duration);
    void PauseBackMusic();
    void ResumeBackMusic();

    struct SoundPath {
        std::string bundlePath;
        std::string assetName;
    };
    // "bundle|asset" with exactly one bar; none for anything else.
    static std::optional<SoundPath> SplitPath(std::string_view path);

    // Live items, for inspection.
    size_t itemCount() const { return items_.size(); }
    engine::AudioSource* sourceOf(PlayId id) const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    struct AudioSourceItem {
        engine::Ref<engine::AudioSource> audioSource;
        ZuvAudioPlayManagerType type = ZuvAudioPlayManagerType::ONCE;
        PlayId audioIdx = 0;
        bool isForceStop = false;
        bool clipMissing = false;  // a one-shot that will never have a clip
        std::string soundFileName;
        bool isBackMusic = false;
        std::shared_ptr<IRefCounter> lastAudioLoadedAsset;
        std::shared_ptr<IRefCounter> audioLoadedAsset;
        FinishCallback onPlayFinishCallback;
    };

    AudioSourceItem& NewItem(ZuvAudioPlayManagerType type, bool isBackMusic);
    AudioSourceItem* Find(PlayId id);
    AudioSourceItem* FirstBackgroundItem();
    AudioSourceItem& TakeBackgroundItem(ZuvAudioPlayManagerType type);
    void LoadEffect(AudioSourceItem& item);
    void LoadBackground(AudioSourceItem& item);
    void EffectArrived(PlayId id, Clip clip);
    void BackgroundArrived(PlayId id, const Clip& clip);
    void ClipMissing(AudioSourceItem& item, std::string_view why);
    static void ForceStop(AudioSourceItem& item);
    void DestroySourceLater(const engine::Ref<engine::AudioSource>& source);
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float fadeTime);

    static inline ZuvAudioPlayManager* instance_ = nullptr;
    PlayId m_audioIdx = 0;
    std::map<PlayId, AudioSourceItem> items_;
    std::vector<PlayId> toRemove_;
    Clip backMusic_;
    std::string backMusicName_;
};

}  // namespace framework
