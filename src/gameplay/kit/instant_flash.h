#pragma once
// The instant-cook flash over a machine while the prop makes its batch (a
// cooker, a chopping board, a fountain): shown anew each time, a flash still
// on going first, and taken away by the machine's reset.

#include "engine/scene/object.h"
#include "engine/scene/template.h"

#include <memory>

namespace kit {

class InstantFlash {
public:
    // Shows `effect` over `on`; without an effect nothing shows.
    void Show(engine::Object& on, const std::shared_ptr<const engine::Template>& effect);
    // Takes the flash away, if one is on.
    void Clear();
    // How long a machine's work lasts: under the instant-cook prop,
    // `instantSeconds` with the flash shown over `on`; else `seconds`.
    float Work(engine::Object& on, const std::shared_ptr<const engine::Template>& effect, float seconds,
               float instantSeconds);

private:
    engine::Ref<engine::Object> shown_;
};

}  // namespace kit
