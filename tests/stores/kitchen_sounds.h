#pragma once
// The kitchen's sounds as the audio manager keeps them, by name. Their clips
// never arrive, so every sound asked for rings until something stops it:
// what is still there is what nobody stopped.

#include "framework/audio/audio_clip_loader.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/services.h"

#include "engine/scene/world.h"

#include <map>
#include <string>

namespace test {

class KitchenSounds : public engine::Tracked, public framework::AudioClipLoader {
public:
    explicit KitchenSounds(engine::World& world)
        : audio_(world.CreateObject("audio").Add<framework::ZuvAudioPlayManager>()) {
        audio_.canPlayEffectMusic = true;
        framework::Services::AddService<framework::AudioClipLoader>(*this);
    }

    // A play asks for its clip at once, after it has made its item: the newest id is that play's.
    std::shared_ptr<framework::IRefCounter> LoadClip(std::string_view, std::string_view assetName,
                                                     Loaded) override {
        while (audio_.sourceOf(newest_ + 1)) names_[++newest_] = std::string(assetName);
        return nullptr;
    }

    // How many plays of "audio|<name>" are still on.
    int Ringing(std::string_view name) const {
        int count = 0;
        for (const auto& [id, asset] : names_) count += asset == name && audio_.sourceOf(id);
        return count;
    }
    bool IsOn(framework::ZuvAudioPlayManager::PlayId id) const { return id != 0 && audio_.sourceOf(id); }

private:
    framework::ZuvAudioPlayManager& audio_;
    framework::ZuvAudioPlayManager::PlayId newest_ = 0;
    std::map<framework::ZuvAudioPlayManager::PlayId, std::string> names_;
};

}  // namespace test
