#pragma once
// A layer spread over the griddle: its filled image grows from empty to full
// at a rate, the batter or the egg running out under the scraper.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"

#include <functional>

namespace jianbing {

class TanAnim : public engine::Component {
    COMPONENT(TanAnim, engine::Component)

public:
    engine::Ref<engine::Image> target;  // its own image when not set
    FIELDS(target)

    // Empties the image, then adds the frame's scaled time times `rate` every
    // frame, the first included, and ends in the frame the image is full.
    // `eachFrame` hears every new fill.
    engine::Routine StartAnim(float rate, std::function<void(float fill)> eachFrame = {});
    // Empty again, as before a spread.
    void Clear();

private:
    engine::Image* Target() { return target ? target.get() : object().Get<engine::Image>(); }
};

}  // namespace jianbing
