#pragma once
// Where the audio manager gets its clips: by bundle path and asset name. The
// asset service registers itself in the service locator under this interface.

#include "engine/audio/audio_clip.h"
#include "framework/core/ref_counting.h"
#include "framework/core/services.h"

#include <functional>
#include <memory>
#include <string_view>

namespace framework {

class AudioClipLoader : public IService {
public:
    using Loaded = std::function<void(std::shared_ptr<const engine::AudioClip> clip)>;

    // Starts loading a clip. `loaded` runs later, never inside this call,
    // with the clip or with null when it could not be loaded. The result is
    // the load's counted handle (null when there is none to count).
    virtual std::shared_ptr<IRefCounter> LoadClip(std::string_view bundlePath, std::string_view assetName,
                                                  Loaded loaded) = 0;
};

}  // namespace framework
