/*
 * Runs each sound as an item in a map keyed by play id, with its own audio source. Play and
 * PlayBackMusic create or reuse an item, the loader delivers the clip in a later callback, and the
 * callback finds the item again by its id. The Stop methods only mark items; Update is the one
 * place that erases them, so the other methods can walk the map and keep references to its items.
 * Background music also moves counted asset handles from one track to the next.
 */
#include "framework/audio/audio_play_manager.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace framework {
namespace {

constexpr double kSourceTail = 0.2;    // a removed source is destroyed this much later
constexpr float kTrackChangeFade = 2;  // the old track fades while the new one loads
constexpr std::string_view kAlreadyPlaying = ": the background music is already playing";

bool PlaysClipNamed(const engine::AudioSource& source, std::string_view name) {
    return source.isPlaying() && source.clip && source.clip->name == name;
}

AudioClipLoader* Loader() { return Services::GetService<AudioClipLoader>(); }

}  // namespace

// Only the registered manager clears the pointer, so destroying a second one leaves the first
// reachable.
ZuvAudioPlayManager::~ZuvAudioPlayManager() {
    if (instance_ == this) instance_ = nullptr;
}

ZuvAudioPlayManager* ZuvAudioPlayManager::instance() { return instance_; }

void ZuvAudioPlayManager::OnCreate() {
    if (!instance_) instance_ = this;
}

// "audio|panel_show" gives "audio" and "panel_show", while "a|b|c" and a name without a bar give
// none. Either half may be empty: "audio|" passes with an empty asset name.
std::optional<ZuvAudioPlayManager::SoundPath> ZuvAudioPlayManager::SplitPath(std::string_view path) {
    auto bar = path.find('|');
    if (path.empty() || bar == std::string_view::npos || path.find('|', bar + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return SoundPath{std::string(path.substr(0, bar)), std::string(path.substr(bar + 1))};
}

engine::AudioSource* ZuvAudioPlayManager::sourceOf(PlayId id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second.audioSource.get();
}

// ---- Items ----

ZuvAudioPlayManager::AudioSourceItem& ZuvAudioPlayManager::NewItem(ZuvAudioPlayManagerType type,
                                                                   bool isBackMusic) {
    // Incremented before use, so the first id is 1 and 0 stays free to mean that nothing was
    // played.
    PlayId id = ++m_audioIdx;
    // Map nodes do not move on insertion, so the returned reference stays valid while other sounds
    // are added, until Update erases this item.
    AudioSourceItem& item = items_[id];
    auto& source = object().Add<engine::AudioSource>();
    source.loop = type == ZuvAudioPlayManagerType::LOOP;
    source.music = isBackMusic;
    item.audioSource.Reset(&source);
    item.type = type;
    item.audioIdx = id;
    item.isBackMusic = isBackMusic;
    return item;
}

ZuvAudioPlayManager::AudioSourceItem* ZuvAudioPlayManager::Find(PlayId id) {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : &it->second;
}

// The map is ordered by id, so this is the oldest background item.
ZuvAudioPlayManager::AudioSourceItem* ZuvAudioPlayManager::FirstBackgroundItem() {
    for (auto& [id, item] : items_) {
        if (item.isBackMusic) return &item;
    }
    return nullptr;
}

// Reusing the item carries its source and its asset handles over to the next track, which is what
// lets LoadBackground fade the old track and release its count. The loop flag is set again because
// the new track may be of another type.
ZuvAudioPlayManager::AudioSourceItem& ZuvAudioPlayManager::TakeBackgroundItem(ZuvAudioPlayManagerType type) {
    AudioSourceItem* item = FirstBackgroundItem();
    if (!item) item = &NewItem(type, true);
    item->type = type;
    if (item->audioSource) item->audioSource->loop = type == ZuvAudioPlayManagerType::LOOP;
    return *item;
}

// Dropping the callback here means a sound that is stopped does not report that it finished. The
// item itself stays in the map until Update sees the flag.
void ZuvAudioPlayManager::ForceStop(AudioSourceItem& item) {
    item.isForceStop = true;
    item.onPlayFinishCallback = nullptr;
}

void ZuvAudioPlayManager::DestroySourceLater(const engine::Ref<engine::AudioSource>& source) {
    Invoke(
        kSourceTail,
        [source] {
            // The source may already be gone when the delay is over, for instance together with
            // its object, so the reference is tested first.
            if (source) source->world().Destroy(*source);
        },
        true);
}

// ---- Playing ----

ZuvAudioPlayManager::PlayId ZuvAudioPlayManager::Play(std::string_view soundFileName,
                                                      ZuvAudioPlayManagerType type, bool isBackMusic,
                                                      FinishCallback onPlayFinishCallback, float fVolume) {
    // This switch covers everything started through Play, including sounds flagged as background
    // music; canPlayBackMusic is not asked here.
    if (!canPlayEffectMusic) return 0;
    AudioSourceItem& item = NewItem(type, isBackMusic);
    item.audioSource->volume = fVolume;
    item.soundFileName = soundFileName;
    item.onPlayFinishCallback = std::move(onPlayFinishCallback);
    if (isBackMusic) {
        LoadBackground(item);
    } else {
        LoadEffect(item);
    }
    return item.audioIdx;
}

ZuvAudioPlayManager::PlayId ZuvAudioPlayManager::Play(Clip clip, ZuvAudioPlayManagerType type,
                                                      bool isBackMusic, FinishCallback onPlayFinishCallback) {
    if (!canPlayEffectMusic) return 0;
    AudioSourceItem& item = NewItem(type, isBackMusic);
    item.onPlayFinishCallback = std::move(onPlayFinishCallback);
    item.audioSource->clip = std::move(clip);
    item.audioSource->Play();
    return item.audioIdx;
}

void ZuvAudioPlayManager::PreLoadAudioClip(std::string_view soundFileName) {
    auto path = SplitPath(soundFileName);
    AudioClipLoader* loader = Loader();
    // The callback is empty because the clip is wanted only in the loader. The handle is dropped
    // and no count is taken here.
    if (path && loader) loader->LoadClip(path->bundlePath, path->assetName, [](const Clip&) {});
}

void ZuvAudioPlayManager::ClipMissing(AudioSourceItem& item, std::string_view why) {
    // A looped item is not marked: it stays in the map without a clip until it is stopped.
    engine::log::Error("sound '{}' {}", item.soundFileName, why);
    // A one-shot without a clip would never end: let the next frame remove it.
    if (item.type == ZuvAudioPlayManagerType::ONCE) item.clipMissing = true;
}

void ZuvAudioPlayManager::LoadEffect(AudioSourceItem& item) {
    auto path = SplitPath(item.soundFileName);
    if (!path) return ClipMissing(item, "is not of the form bundle|asset");
    AudioClipLoader* loader = Loader();
    if (!loader) return ClipMissing(item, "cannot be loaded: there is no asset service");
    // The callback may outlive both the manager and the item, so it captures a checked reference
    // to the one and the id of the other, not a pointer to the item.
    engine::Ref<ZuvAudioPlayManager> self(this);
    PlayId id = item.audioIdx;
    item.audioLoadedAsset = loader->LoadClip(path->bundlePath, path->assetName, [self, id](Clip clip) {
        if (self) self->EffectArrived(id, std::move(clip));
    });
}

void ZuvAudioPlayManager::EffectArrived(PlayId id, Clip clip) {
    AudioSourceItem* item = Find(id);
    // The sound may have been stopped while its clip was loading. Without this test it would start
    // to play just before Update removes it.
    if (!item || !item->audioSource || item->isForceStop) return;
    if (!clip) return ClipMissing(*item, "could not be loaded");
    item->audioSource->clip = std::move(clip);
    item->audioSource->Play();
}

// Keeps one count on the current track and one on the track before it until the new clip arrives.
// From A to B, A moves to lastAudioLoadedAsset and B is retained; BackgroundArrived then releases
// A. If C is asked for before B has arrived, A is released here, B becomes the previous track and
// C is retained.
void ZuvAudioPlayManager::LoadBackground(AudioSourceItem& item) {
    auto path = SplitPath(item.soundFileName);
    // Both early returns come before any handle is moved, so a bad name leaves the current track's
    // count as it was.
    if (!path) return ClipMissing(item, "is not of the form bundle|asset");
    AudioClipLoader* loader = Loader();
    if (!loader) return ClipMissing(item, "cannot be loaded: there is no asset service");
    // A track that never arrived still holds the count on the one before it.
    if (item.lastAudioLoadedAsset && item.lastAudioLoadedAsset != item.audioLoadedAsset) {
        ExtendRefCounter::Release(*item.lastAudioLoadedAsset);
    }
    item.lastAudioLoadedAsset = std::move(item.audioLoadedAsset);
    engine::Ref<ZuvAudioPlayManager> self(this);
    PlayId id = item.audioIdx;
    item.audioLoadedAsset = loader->LoadClip(path->bundlePath, path->assetName, [self, id](const Clip& clip) {
        if (self) self->BackgroundArrived(id, clip);
    });
    const auto& current = item.audioLoadedAsset;
    const auto& previous = item.lastAudioLoadedAsset;
    // When the loader returns the same handle again, its count has simply moved along with it; a
    // second Retain would have no matching Release.
    if (current && current != previous) ExtendRefCounter::Retain(*current);
    // The first track has no previous handle, so nothing is faded.
    if (previous && previous != current && item.audioSource) {
        StartRoutine(FadeOut(item.audioSource, kTrackChangeFade));
    }
}

void ZuvAudioPlayManager::BackgroundArrived(PlayId id, const Clip& clip) {
    AudioSourceItem* item = Find(id);
    if (!item || !item->audioSource || item->isForceStop || !item->audioLoadedAsset) return;
    if (!clip) return ClipMissing(*item, "could not be loaded");
    // Remembered even if music was switched off during the load; the clip is then not started.
    backMusic_ = clip;
    engine::AudioSource& source = *item->audioSource;
    // A clip of the same name that is already playing goes on from where it is instead of starting
    // over.
    if (canPlayBackMusic && !PlaysClipNamed(source, clip->name)) {
        source.clip = clip;
        source.volume = 1;
        source.Play();
    }
    // Runs whether or not playback was started, because the change of track is complete once the
    // clip is here. Equal handles share one count, which the current track still needs.
    if (item->lastAudioLoadedAsset && item->lastAudioLoadedAsset != item->audioLoadedAsset) {
        ExtendRefCounter::Release(*item->lastAudioLoadedAsset);
    }
    item->lastAudioLoadedAsset.reset();
}

void ZuvAudioPlayManager::PlayBackMusic(std::string_view soundFileName, ZuvAudioPlayManagerType type) {
    // Stored before the switch is tested, so that a request made while music is off is remembered.
    backMusicName_ = soundFileName;
    if (!canPlayBackMusic) return;
    AudioSourceItem* playing = FirstBackgroundItem();
    if (playing && playing->audioSource && playing->audioSource->isPlaying() &&
        playing->soundFileName == soundFileName) {
        engine::log::Info("{}{}", soundFileName, kAlreadyPlaying);
        return;
    }
    AudioSourceItem& item = TakeBackgroundItem(type);
    item.soundFileName = soundFileName;
    auto path = SplitPath(soundFileName);
    // Whole names: "bgm_game_n" is another track than "bgm_game".
    bool sameTrack = backMusic_ && path && path->assetName == backMusic_->name;
    if (!item.audioSource || !item.audioSource->isPlaying() || !sameTrack) LoadBackground(item);
}

void ZuvAudioPlayManager::PlayBackMusic(const Clip& clip, ZuvAudioPlayManagerType type) {
    if (!clip) return;
    // Puts the clip's name into the "bundle|asset" form, so the stored name can be passed to the
    // overload that takes a name.
    backMusicName_ = "audio|" + clip->name;
    if (!canPlayBackMusic) return;
    // Names are compared, not pointers. The methods that end the music reset backMusic_, since
    // otherwise the same clip would be turned away here when asked for again.
    if (backMusic_ && backMusic_->name == clip->name) {
        engine::log::Info("{}{}", clip->name, kAlreadyPlaying);
        return;
    }
    backMusic_ = clip;
    AudioSourceItem& item = TakeBackgroundItem(type);
    if (!item.audioSource || PlaysClipNamed(*item.audioSource, clip->name)) return;
    engine::AudioSource& source = *item.audioSource;
    source.clip = clip;
    source.SetTime(0);
    source.volume = 1;
    source.Play();
}

// Lowers the volume frame by frame for as long as the source still holds the clip it had at the
// start. Both parameters are taken by value because the routine goes on after its caller has
// returned.
engine::Routine ZuvAudioPlayManager::FadeOut(engine::Ref<engine::AudioSource> source, float fadeTime) {
    if (!source) co_return;
    const float startVolume = source->volume;
    const std::string name = source->clip ? source->clip->name : "";
    // Tested again after every wait, since the source can vanish or be given another clip between
    // frames. A clip without a name counts as not old, so it is not faded.
    auto stillOld = [&] { return source && source->clip && !name.empty() && source->clip->name == name; };
    while (stillOld() && source->volume > 0) {
        // The step is a share of the starting volume: from 1 over 2 s, a frame of 0.016 s takes
        // off 0.008, which reaches silence after about 125 frames. A fade time of 0 or less takes
        // off everything in one step.
        float step = fadeTime > 0 ? startVolume * float(world().clock().deltaTime) / fadeTime : startVolume;
        source->volume = std::max(0.0f, source->volume - step);
        co_await engine::NextFrame();
    }
    // The new track arrived: it plays at the volume the old one had.
    if (source && !stillOld() && source->clip) source->volume = startVolume;
}

// ---- Stopping ----

void ZuvAudioPlayManager::Stop(PlayId id) {
    if (AudioSourceItem* item = Find(id)) ForceStop(*item);
}

// Matches the clip object itself, not its name, and goes by rising id, so the oldest item holding
// it is stopped. A null clip stops nothing, though items still loading have a null clip too.
void ZuvAudioPlayManager::Stop(const Clip& clip) {
    for (auto& [id, item] : items_) {
        if (item.audioSource && clip && item.audioSource->clip == clip) {
            ForceStop(item);
            return;
        }
    }
}

// Goes by the name that was asked for, so it also reaches sounds whose clip is still loading.
// Items started from a clip have an empty name here.
void ZuvAudioPlayManager::Stop(std::string_view soundFileName) {
    for (auto& [id, item] : items_) {
        if (item.soundFileName == soundFileName) ForceStop(item);
    }
}

void ZuvAudioPlayManager::StopAllAudio(bool isIncludeBgMusic) {
    for (auto& [id, item] : items_) {
        if (!item.isBackMusic || isIncludeBgMusic) ForceStop(item);
    }
    // Forgets the current clip, so that a later request for the same track is not taken for one
    // already playing.
    if (isIncludeBgMusic) backMusic_.reset();
}

void ZuvAudioPlayManager::PauseAllEffect() {
    for (auto& [id, item] : items_) {
        if (!item.isBackMusic && item.audioSource) item.audioSource->Pause();
    }
}

void ZuvAudioPlayManager::ResumeAllEffect() {
    for (auto& [id, item] : items_) {
        if (!item.isBackMusic && item.audioSource) item.audioSource->Resume();
    }
}

// Silences the source at once and does not mark the item, so a looped item is kept for the next
// track. A one-shot that has its clip is removed by Update as ended, without its callback.
void ZuvAudioPlayManager::StopBackMusic() {
    for (auto& [id, item] : items_) {
        if (!item.isBackMusic) continue;
        if (item.audioSource) item.audioSource->Stop();
        item.onPlayFinishCallback = nullptr;
    }
    backMusic_.reset();
}

// Unlike a stop by id, this leaves the item in place with its volume going down to 0.
void ZuvAudioPlayManager::FadeOutBackMusic(float duration) {
    for (auto& [id, item] : items_) {
        if (!item.isBackMusic) continue;
        if (item.audioSource) StartRoutine(FadeOut(item.audioSource, duration));
        item.onPlayFinishCallback = nullptr;
    }
    backMusic_.reset();
}

void ZuvAudioPlayManager::PauseBackMusic() {
    for (auto& [id, item] : items_) {
        if (item.isBackMusic && item.audioSource) item.audioSource->Pause();
    }
}

void ZuvAudioPlayManager::ResumeBackMusic() {
    // Only resuming asks the switch; pausing works whether music is on or off.
    if (!canPlayBackMusic) return;
    for (auto& [id, item] : items_) {
        if (item.isBackMusic && item.audioSource) item.audioSource->Resume();
    }
}

// ---- Per frame, also while the time scale is 0 ----

void ZuvAudioPlayManager::Update() {
    // Ids are collected first and the items erased afterwards, because erasing inside the first
    // loop would break its iterator, and a finish callback may itself start sounds.
    toRemove_.clear();
    for (auto& [id, item] : items_) {
        const engine::AudioSource* source = item.audioSource.get();
        // A one-shot that has no clip yet is still loading and must not count as ended, hence the
        // test for the clip. clipMissing covers the case where none will come.
        bool ended = item.type == ZuvAudioPlayManagerType::ONCE &&
                     (item.clipMissing || (source && source->clip && !source->isPlaying()));
        if (item.isForceStop || ended) toRemove_.push_back(id);
    }
    for (PlayId id : toRemove_) {
        auto it = items_.find(id);
        if (it == items_.end()) continue;
        // The source and the callback are taken out and the item is erased before the callback
        // runs, so the callback sees a map without the finished sound and can call Play or Stop
        // freely. The source is still alive during the call, as its destruction is only scheduled
        // afterwards.
        engine::Ref<engine::AudioSource> source = it->second.audioSource;
        FinishCallback finished = std::move(it->second.onPlayFinishCallback);
        items_.erase(it);
        if (finished && source) finished(*source);
        if (source) DestroySourceLater(source);
    }
}

DEFINE_COMPONENT(ZuvAudioPlayManager);

}  // namespace framework
