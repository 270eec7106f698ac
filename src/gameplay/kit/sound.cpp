/*
 * Looks the audio manager up at each call and passes the request on, keeping no state of its own;
 * a vibration goes to the device's motor in the same way.
 */
#include "gameplay/kit/sound.h"

#include "playerdata/data/game_setting.h"

#include "framework/audio/audio_play_manager.h"
#include "platform/services/device_services.h"

namespace kit {

using framework::ZuvAudioPlayManager;
using framework::ZuvAudioPlayManagerType;

SoundId PlayOnce(std::string_view sound, float volume) {
    auto* audio = ZuvAudioPlayManager::instance();
    return audio ? audio->Play(sound, ZuvAudioPlayManagerType::ONCE, false, {}, volume) : 0;
}

SoundId PlayLooped(std::string_view sound, float volume) {
    auto* audio = ZuvAudioPlayManager::instance();
    return audio ? audio->Play(sound, ZuvAudioPlayManagerType::LOOP, false, {}, volume) : 0;
}

void StopSound(SoundId id) {
    // Id 0 is what the play functions return without a manager, so it stands for no sound and
    // isn't passed on.
    if (auto* audio = ZuvAudioPlayManager::instance(); audio && id != 0) audio->Stop(id);
}

void StopSound(std::string_view sound) {
    if (auto* audio = ZuvAudioPlayManager::instance()) audio->Stop(sound);
}

void Vibrate(Impact impact) {
    auto* motor = platform::services::Services().haptics.get();
    // The motor pointer is tested before Available() is asked of it.
    if (!playerdata::Setting::Vibration || !motor || !motor->Available()) return;
    if (impact == Impact::Medium)
        motor->Medium();
    else
        motor->Light();
}

}  // namespace kit
