#include "framework/plugins/audio_components.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

#include <algorithm>

namespace framework::plugins {
namespace {

using Table = ZuvPluginAudioPlayDelegate;

ZuvAudioPlayManagerType PlayType(bool loop) {
    return loop ? ZuvAudioPlayManagerType::LOOP : ZuvAudioPlayManagerType::ONCE;
}

// A failure inside the audio manager does not stop the component: the sound counts as handed over.
void Quietly(std::string_view what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::log::Warning("{}: {}", what, e.what());
    }
}

}  // namespace

void ZuvPluginAudioPlayDelegate::UnbindAll() {
    PreLoadAudioClipFunc = {};
    StopAudioFuncByClip = {};
    StopAudioFuncByName = {};
    PlayAudioClipBackMusicFunc = {};
    PlayAudioClipFunc = {};
    PlayAssetBackMusicFunc = {};
    PlayAssetAudioFunc = {};
    PlayWwiseBankFunc = {};
    StopPlayWwiseBankFunc = {};
}

bool IsSoundName(const std::string& name) { return std::ranges::count(name, '|') == 1; }

void SoundSources::PlayBank(engine::Object& emitter, bool background) const {
    if (!Table::PlayWwiseBankFunc) return;
    auto data = std::make_unique<WwisePlayBankData>();
    data->emitter.Reset(&emitter);
    data->wwise_bankName = bankName;
    data->wwise_eventName = str_wise_eventName;
    data->wwise_stateGroup = str_wwise_stateGroup;
    data->wwise_state = str_wwise_state;
    data->isBackGround = background;
    Table::PlayWwiseBankFunc(std::move(data));
}

void AudioPlay::PlayAudio() { Rearm(false); }

void AudioPlay::PlayAudioClip(ClipRef clip, float delay) {
    if (!clip) return;
    sound.audioClip = std::move(clip);
    deltaTime = delay;
    Ended = false;
}

void AudioPlay::StopAudioPlay() {
    if (sound.audioClip) {
        if (Table::StopAudioFuncByClip) Table::StopAudioFuncByClip(sound.audioClip);
    } else if (!sound.audioAssetBundlePath.empty()) {
        if (Table::StopAudioFuncByName) Table::StopAudioFuncByName(sound.audioAssetBundlePath);
    }
}

void AudioPlay::OnStart() {
    if (IsSoundName(sound.audioAssetBundlePath) && Table::PreLoadAudioClipFunc) {
        Table::PreLoadAudioClipFunc(sound.audioAssetBundlePath);
    }
}

void AudioPlay::Update() {
    if (Ended) return;
    deltaTime -= float(world().clock().deltaTime);
    if (deltaTime >= 0) return;
    if (Play()) Ended = true;
}

bool AudioPlay::Play() {
    auto type = PlayType(isLoop);
    if (const ClipRef& clip = sound.audioClip) {
        Quietly("playing a clip", [&] {
            if (isBackMusic) {
                if (Table::PlayAudioClipBackMusicFunc) Table::PlayAudioClipBackMusicFunc(clip, type);
                return;
            }
            if (Table::StopAudioFuncByClip) Table::StopAudioFuncByClip(clip);
            if (Table::PlayAudioClipFunc) Table::PlayAudioClipFunc(clip, type, false, nullptr);
        });
        return true;
    }
    const std::string& name = sound.audioAssetBundlePath;
    if (name.empty()) {
        if (!sound.HasBankEvent()) return false;
        sound.PlayBank(object(), isBackMusic);
        return true;
    }
    if (!IsSoundName(name)) return false;
    if (isBackMusic) {
        if (Table::PlayAssetBackMusicFunc) Table::PlayAssetBackMusicFunc(name, type);
    } else {
        if (Table::StopAudioFuncByName) Table::StopAudioFuncByName(name);
        if (Table::PlayAssetAudioFunc) Table::PlayAssetAudioFunc(name, type, false, nullptr, 1.0f);
    }
    return true;
}

void ClickAudioPlay::OnPointerClick(engine::PointerEvent& event) {
    if (auto* pressed = event.pressHandler.get()) {
        if (auto* button = pressed->Get<engine::Button>(); button && !button->interactable) return;
    }
    ClickPlayAudioSource();
}

void ClickAudioPlay::ClickPlayAudioSource() {
    if (sound.audioClip && Table::PlayAudioClipFunc) {
        Quietly("playing a click", [&] {
            Table::PlayAudioClipFunc(sound.audioClip, ZuvAudioPlayManagerType::ONCE, false, nullptr);
        });
    } else if (sound.HasBankEvent()) {
        sound.PlayBank(object(), false);
    }
}

DEFINE_COMPONENT(AudioPlay);
DEFINE_COMPONENT(ClickAudioPlay);

}  // namespace framework::plugins
