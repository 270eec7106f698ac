/*
 * Hands delayed calls to one runner component, which is created on first use and kept across scene
 * loads.
 */
#include "framework/ui/ui_scheduler.h"

#include "engine/scene/world.h"

namespace framework::ui::UiScheduler {
namespace {

class UiRunner : public engine::Component {
    COMPONENT(UiRunner, engine::Component)
};
DEFINE_COMPONENT(UiRunner);

}  // namespace

engine::Component& Runner() {
    static engine::Ref<UiRunner> current;
    engine::World& world = engine::World::Current();
    // A runner that was destroyed, or that belongs to another world than the current one, is
    // replaced.
    if (!current || &current->world() != &world) {
        engine::Object& holder = world.CreateObject("[UiRunner]");
        world.KeepAcrossLoads(holder);
        current.Reset(&holder.Add<UiRunner>());
    }
    return *current;
}

void After(double seconds, bool realTime, std::function<void()> action) {
    Runner().Invoke(seconds, std::move(action), realTime);
}

}  // namespace framework::ui::UiScheduler
