#pragma once
// A cooker that is still at work refuses a tap with a small hourglass over
// itself and a soft "not now", so the player sees that the tap was heard and
// that the food is not ready for it yet. Taps in quick succession show one
// sign, started again; the sign goes by itself.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <string_view>

namespace kit {

class BusySign {
public:
    static constexpr std::string_view kBundle = "prefab/kit";
    static constexpr std::string_view kName = "busy_sign";

    // Shows the sign over `over`, a sign still showing going first; `owner` loads it.
    void Show(engine::Component& owner, engine::Object& over);
    // Shows it over a station's tap area, or over the owner itself when the scene left the area out.
    template <class Area>
    void Show(engine::Component& owner, const engine::Ref<Area>& area) {
        Show(owner, area ? area->object() : owner.object());
    }
    void Clear();
    bool showing() const { return bool(shown_); }

private:
    engine::Ref<engine::Object> shown_;
};

}  // namespace kit
