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
        Show(owner, Over(owner, area));
    }

    // A tap on a station that does one job at a time (a chopping board):
    // whether its job starts now. None starts while the level lets no one
    // cook; while `busy` the sign shows over `over` instead; else the
    // station is `busy` from now on and its caller starts the job.
    bool BeginWork(engine::Component& owner, bool& busy, engine::Object& over);
    template <class Area>
    bool BeginWork(engine::Component& owner, bool& busy, const engine::Ref<Area>& area) {
        return BeginWork(owner, busy, Over(owner, area));
    }
    void Clear();
    bool showing() const { return bool(shown_); }

private:
    template <class Area>
    static engine::Object& Over(engine::Component& owner, const engine::Ref<Area>& area) {
        return area ? area->object() : owner.object();
    }

    engine::Ref<engine::Object> shown_;
};

}  // namespace kit
