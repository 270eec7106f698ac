#pragma once
// The framework's generic event service: named events with parameters,
// forwarded to every subscriber in the order they subscribed.

#include "engine/scene/signal.h"
#include "framework/core/services.h"

#include <any>
#include <string>
#include <vector>

namespace framework {

struct Event {
    Event(std::string eventName, std::vector<std::any> parameters)
        : EventName(std::move(eventName)), Parameters(std::move(parameters)) {}
    std::string EventName;
    std::vector<std::any> Parameters;
};

// The base of the framework's event arguments.
class ZuvEventArgs {
public:
    virtual ~ZuvEventArgs() = default;
};

class EventRaiseEventArgs : public ZuvEventArgs {
public:
    explicit EventRaiseEventArgs(const Event& raised) : RaisedEvent(raised) {}
    const Event& RaisedEvent;
};

class IEventService : public IService {
public:
    using Handler = std::function<void(IEventService& sender, const EventRaiseEventArgs& args)>;
    // The handler stays subscribed while the connection lives.
    [[nodiscard]] virtual engine::Connection EventRaise(Handler handler) = 0;
    virtual void Notify(const Event& notification) = 0;
};

class EventManager : public ServiceBehaviour, public IEventService {
    COMPONENT(EventManager, ServiceBehaviour)

public:
    [[nodiscard]] engine::Connection EventRaise(Handler handler) override;
    void Notify(const Event& notification) override;

protected:
    engine::Routine BindService() override;

private:
    engine::Signal<IEventService&, const EventRaiseEventArgs&> eventRaise_;
};

}  // namespace framework
