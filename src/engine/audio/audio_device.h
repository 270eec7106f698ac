#pragma once
// The sound output: one mixer with many effect channels and one music
// channel. The program opens one device at start; when no sound device can be
// opened (or none was made, as in most tests) the game runs silent and every
// audio call still works, audibly doing nothing.
//
// Effects are decoded once per clip and shared by every source that plays
// them; music is streamed from the packed clip. Audio sources drive the
// channels; the device itself keeps no notion of time.

#include "engine/audio/audio_clip.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer names its music type so

namespace engine {

class AudioSource;

struct AudioDeviceOptions {
    int frequency = 44100;
    int bufferFrames = 1024;  // about 23 ms of latency
    int channels = 32;        // grows to 256 when that many effects play at once
};

class AudioDevice {
public:
    explicit AudioDevice(const AudioDeviceOptions& options = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The open device, or null when the program made none.
    static AudioDevice* Current();

    // False when no sound device could be opened: the game runs silent.
    bool audible() const { return open_; }

    // Volumes in [0, 1] applied over every source's own volume.
    float musicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);

    // Effect channels held by playing or paused sources.
    int ChannelsInUse() const;
    // Decoded sounds held in memory: one per clip, however many sources play it.
    int DecodedClips() const;
    // The loudest sample sent to the speakers since the last call, in [0, 1].
    float TakePeak();

private:
    friend class AudioSource;
    struct Decoded;
    struct Slot {
        const AudioSource* owner = nullptr;
        std::shared_ptr<Decoded> sound;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> tail{nullptr, nullptr};  // the rest after a seek
        bool loopAfterTail = false;
    };
    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        std::weak_ptr<Decoded> decoded;
        bool failed = false;
    };

    // ---- Used by AudioSource ----
    // The clip's length as decoded, or 0 when it cannot be decoded.
    double DecodedSeconds(const std::shared_ptr<const AudioClip>& clip);
    // Starts an effect at `from` seconds; returns its channel, or -1 when silent.
    int StartEffect(const AudioSource& owner, const std::shared_ptr<const AudioClip>& clip, double from,
                    bool loop, float volume);
    void SetEffectGain(int channel, float volume);
    void PauseEffect(int channel, bool paused);
    // Restarts a looping effect from the top once the part after a seek is done.
    void TendEffect(int channel);
    // Gives the channel back; `halt` cuts the sound, else its last buffer plays out.
    void ReleaseEffect(int channel, bool halt);

    bool StartMusic(const AudioSource& owner, const std::shared_ptr<const AudioClip>& clip, double from,
                    bool loop, float volume);
    bool OwnsMusic(const AudioSource& owner) const { return open_ && musicOwner_ == &owner; }
    void SetMusicGain(float volume);
    void PauseMusic(bool paused);
    void StopMusic();

    std::shared_ptr<Decoded> Decode(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    static void Meter(void* self, unsigned char* stream, int bytes);

    uint64_t serial_;  // tells a source whether its channel is from this device
    bool open_ = false;
    int frequency_ = 0, frameBytes_ = 4;
    float musicVolume_ = 1, effectsVolume_ = 1;
    std::vector<Slot> slots_;
    std::map<const AudioClip*, Cached> cache_;
    const AudioSource* musicOwner_ = nullptr;
    _Mix_Music* music_ = nullptr;
    std::shared_ptr<const AudioClip> musicClip_;  // the stream reads from its bytes
    std::atomic<int> peak_{0};
};

}  // namespace engine
