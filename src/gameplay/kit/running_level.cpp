/*
 * Holds the one record of the running level and passes station hooks on to that level.
 */
#include "gameplay/kit/running_level.h"

#include "gameplay/level/store_level.h"

namespace kit {

RunningLevel& RunningLevel::Current() {
    static RunningLevel current;
    return current;
}

// Assigns over the same object, so references from Current stay valid while `level` and
// `countMade` are cleared too.
void RunningLevel::Reset() { Current() = RunningLevel{}; }

void RunningLevel::StationHook(std::string_view hook, engine::Component& station) const {
    if (hook == "OnNpcDianCan") {
        if (level) level->OnNpcDianCan(&station);
        return;
    }
    // The cast gives null for a null `level` as well, so no separate test is needed.
    if (auto* store = dynamic_cast<gameplay::StoreLevel*>(level)) store->OnStationHook(hook, &station);
}

}  // namespace kit
