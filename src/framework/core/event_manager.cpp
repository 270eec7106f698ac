/*
 * Passes events straight to the connected handlers within Notify, with no queue. The arguments
 * only refer to the event, so a handler must copy what it keeps.
 */
#include "framework/core/event_manager.h"

namespace framework {

engine::Connection EventManager::EventRaise(Handler handler) {
    return eventRaise_.Connect(std::move(handler));
}

void EventManager::Notify(const Event& notification) {
    if (eventRaise_.empty()) return;
    EventRaiseEventArgs args(notification);
    eventRaise_(*this, args);
}

engine::Routine EventManager::BindService() {
    Services::AddService<IEventService>(*this);
    co_return;
}

DEFINE_COMPONENT(EventManager);

}  // namespace framework
