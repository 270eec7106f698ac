#pragma once
// A cooker that is still at work refuses a tap with a small hourglass over
// itself and a soft "not now", so the player sees that the tap was heard and
// that the food is not ready for it yet. Taps in quick succession show one
// sign, started again; the sign goes by itself.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string_view>

namespace kit {

class BusySign {
public:
    static constexpr std::string_view kBundle = "prefab/kit";
    static constexpr std::string_view kName = "busy_sign";

    // Shows the sign over `over`, a sign still showing going first; `owner` loads it.
    void Show(engine::Component& owner, engine::Object& over);
    void Clear();
    bool showing() const { return bool(shown_); }

private:
    engine::Ref<engine::Object> shown_;
};

}  // namespace kit
