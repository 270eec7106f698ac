/*
 * Plays effects and one music stream through SDL_mixer for the audio sources. StartEffect decodes
 * the clip, picks a channel and fills the slot of the same index; the slot then keeps the sound
 * alive until its channel is reused or cut. Music has no slot and streams from the clip's bytes,
 * which musicClip_ keeps alive. The mixer runs Meter on its own thread, so the peak it shares with
 * TakePeak is atomic.
 */
#include "engine/audio/audio_device.h"

#include "engine/scene/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace engine {
namespace {

constexpr int kMaxChannels = 256;
AudioDevice* current = nullptr;
uint64_t nextSerial = 1;

// A volume of 0.5 becomes 64 of the mixer's 128 steps.
int MixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct AudioDevice::Decoded {
    Mix_Chunk* chunk;
    ~Decoded() { Mix_FreeChunk(chunk); }
};

AudioDevice::AudioDevice(const AudioDeviceOptions& options) : serial_(nextSerial++) {
    if (current) {
        log::Error("a second audio device was opened; it stays silent and the first stays in use");
        return;
    }
    // Set before the output is opened, so a device that fails to open is still the current one,
    // with audible() false.
    current = this;

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Info("no sound device ({}): the game runs silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.bufferFrames) != 0) {
        log::Info("no sound device ({}): the game runs silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Uint16 format = 0;
    int outputs = 2;
    Mix_QuerySpec(&frequency_, &format, &outputs);
    // Bytes of one sample across all outputs: 16-bit stereo gives 16 / 8 * 2 = 4. The mixer may
    // have settled on other values than those asked for, hence the query.
    frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * outputs;
    slots_.resize(size_t(Mix_AllocateChannels(options.channels)));
    // Meter reads the stream as signed 16-bit samples, so no peak is measured in other formats.
    if (format == AUDIO_S16SYS) Mix_SetPostMix(&AudioDevice::Meter, this);
}

AudioDevice::~AudioDevice() {
    if (current == this) current = nullptr;
    if (!open_) return;
    // The callback holds a pointer to this object and must be gone before the object is.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    StopMusic();
    slots_.clear();  // frees the decoded sounds while the mixer is still open
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() { return current; }

void AudioDevice::SetMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }
void AudioDevice::SetEffectsVolume(float volume) { effectsVolume_ = std::clamp(volume, 0.0f, 1.0f); }

int AudioDevice::ChannelsInUse() const {
    return int(std::count_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.owner; }));
}

int AudioDevice::DecodedClips() const {
    std::set<const Decoded*> held;
    for (auto& slot : slots_) held.insert(slot.sound.get());
    for (auto& [clip, cached] : cache_) held.insert(cached.decoded.lock().get());
    // Empty slots and expired cache entries put a null in the set.
    held.erase(nullptr);
    return int(held.size());
}

float AudioDevice::TakePeak() { return float(peak_.exchange(0)) / 32768.0f; }

void AudioDevice::Meter(void* self, unsigned char* stream, int bytes) {
    auto samples = reinterpret_cast<const Sint16*>(stream);
    int loudest = 0;
    for (int i = 0; i < bytes / 2; ++i) loudest = std::max(loudest, std::abs(int(samples[i])));
    auto& peak = static_cast<AudioDevice*>(self)->peak_;
    int seen = peak.load();
    // A failed exchange reloads `seen`, so the loop ends once this peak is stored or a louder one
    // is there.
    while (loudest > seen && !peak.compare_exchange_weak(seen, loudest)) {
    }
}

std::shared_ptr<AudioDevice::Decoded> AudioDevice::Decode(const std::shared_ptr<const AudioClip>& clip) {
    if (!open_ || !clip) return nullptr;
    // The cache is keyed by address. Dropping the entries of dead clips keeps a new clip at a
    // reused address from inheriting an old sound or failure.
    std::erase_if(cache_, [](auto& entry) { return entry.second.clip.expired(); });
    Cached& cached = cache_[clip.get()];
    if (auto decoded = cached.decoded.lock()) return decoded;
    if (cached.failed) return nullptr;
    cached.clip = clip;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->ogg.data(), int(clip->ogg.size())), 1);
    if (!chunk) {
        // Said once per clip: the sound stays silent wherever it is played.
        cached.failed = true;
        log::Error("clip '{}' cannot be decoded: {}", clip->name, Mix_GetError());
        return nullptr;
    }
    auto decoded = std::make_shared<Decoded>(chunk);
    // The cache holds the sound only weakly: once no slot or caller keeps it, the next use decodes
    // it again.
    cached.decoded = decoded;
    return decoded;
}

double AudioDevice::DecodedSeconds(const std::shared_ptr<const AudioClip>& clip) {
    auto decoded = Decode(clip);
    // For example, 352800 bytes / 4 bytes a frame / 44100 Hz = 2 seconds.
    return decoded ? double(decoded->chunk->alen) / frameBytes_ / frequency_ : 0;
}

int AudioDevice::FreeChannel() {
    // A released channel may still be playing out its last buffer; take a quiet one first.
    int released = -1;
    for (int channel = 0; channel < int(slots_.size()); ++channel) {
        if (slots_[size_t(channel)].owner) continue;
        if (!Mix_Playing(channel)) return channel;
        if (released < 0) released = channel;
    }
    if (released >= 0 || int(slots_.size()) >= kMaxChannels) return released;
    // Every channel has an owner, so the count doubles up to the limit (32, 64, 128, 256) and the
    // first new channel is returned, or -1 if the mixer added none.
    int first = int(slots_.size());
    slots_.resize(size_t(Mix_AllocateChannels(std::min(kMaxChannels, first * 2))));
    return first < int(slots_.size()) ? first : -1;
}

int AudioDevice::StartEffect(const AudioSource& owner, const std::shared_ptr<const AudioClip>& clip,
                             double from, bool loop, float volume) {
    auto sound = Decode(clip);
    if (!sound) return -1;
    int channel = FreeChannel();
    if (channel < 0) {
        log::Warning("all {} sound channels are busy; clip '{}' is not heard", kMaxChannels, clip->name);
        return -1;
    }
    Slot& slot = slots_[size_t(channel)];
    // The channel may still be playing out a released sound; it must stop before the buffers it
    // reads are let go below.
    Mix_HaltChannel(channel);
    slot.tail.reset();
    Mix_Chunk* chunk = sound->chunk;
    // Rounding to whole frames first keeps the cut from falling inside a frame: 1.5 s at 44100 Hz
    // is 66150 frames, or 264600 bytes at 4 bytes each.
    auto skip = Uint32(std::llround(from * frequency_)) * Uint32(frameBytes_);
    if (skip > 0 && skip < chunk->alen) {
        // The tail points into the decoded sound's buffer without copying it, so slot.sound has to
        // live as long as the tail.
        slot.tail = {Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip), &Mix_FreeChunk};
        chunk = slot.tail.get();
    }
    slot.owner = &owner;
    slot.sound = std::move(sound);
    // Looping the tail would repeat only the part after the seek. It plays once instead, and
    // TendEffect then loops the whole sound.
    slot.loopAfterTail = loop && slot.tail;
    Mix_Volume(channel, MixerVolume(volume * effectsVolume_));
    Mix_PlayChannel(channel, chunk, loop && !slot.tail ? -1 : 0);
    return channel;
}

void AudioDevice::SetEffectGain(int channel, float volume) {
    Mix_Volume(channel, MixerVolume(volume * effectsVolume_));
}

void AudioDevice::PauseEffect(int channel, bool paused) {
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void AudioDevice::TendEffect(int channel) {
    Slot& slot = slots_[size_t(channel)];
    // The mixer counts a paused channel as playing, so a paused tail is not taken for a finished
    // one.
    if (!slot.loopAfterTail || Mix_Playing(channel)) return;
    slot.loopAfterTail = false;
    Mix_PlayChannel(channel, slot.sound->chunk, -1);
}

void AudioDevice::ReleaseEffect(int channel, bool halt) {
    Slot& slot = slots_[size_t(channel)];
    slot.owner = nullptr;
    slot.loopAfterTail = false;
    // Without a halt the mixer may still be reading the buffers, so the slot keeps them until the
    // channel is used again.
    if (!halt) return;
    Mix_HaltChannel(channel);
    slot.tail.reset();
    slot.sound.reset();
}

bool AudioDevice::StartMusic(const AudioSource& owner, const std::shared_ptr<const AudioClip>& clip,
                             double from, bool loop, float volume) {
    if (!open_ || !clip) return false;
    // Takes the music channel from whichever source had it, even if the new clip then fails to
    // load. The former owner learns of it through OwnsMusic.
    StopMusic();
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(clip->ogg.data(), int(clip->ogg.size())), 1);
    if (!music_) {
        log::Error("clip '{}' cannot be played as music: {}", clip->name, Mix_GetError());
        return false;
    }
    musicClip_ = clip;
    musicOwner_ = &owner;
    Mix_VolumeMusic(MixerVolume(volume * musicVolume_));
    Mix_PlayMusic(music_, loop ? -1 : 1);
    // The mixer can only seek in music that is already playing.
    if (from > 0) Mix_SetMusicPosition(from);
    return true;
}

void AudioDevice::SetMusicGain(float volume) { Mix_VolumeMusic(MixerVolume(volume * musicVolume_)); }

void AudioDevice::PauseMusic(bool paused) {
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

void AudioDevice::StopMusic() {
    if (music_) Mix_FreeMusic(music_);  // halts it first
    music_ = nullptr;
    musicClip_.reset();
    musicOwner_ = nullptr;
}

}  // namespace engine
