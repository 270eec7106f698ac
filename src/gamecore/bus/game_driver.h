#pragma once
// The game's event bus. Components never hold each other; one fires an event
// id with a payload and the bus calls every handler registered for that id at
// once, in order, until one answers true. The same call serves a broadcast
// (every handler answers false), a request (the first taker answers true) and
// a query (GetCanExecHandlers asks them all and keeps those that said yes).
//
// Dispatch reads the list live: a handler may register or remove handlers,
// itself included, or fire further events while it runs, and what it changes
// takes effect within the same dispatch.

#include "engine/scene/component.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gamecore {

// What an event carries: nothing, a boxed value, or a pointer to a scene
// object or another record; each handler takes out the type it expects.
using EventPayload = std::any;
using EventCallback = std::function<bool(const EventPayload&)>;

// One registration on the bus.
struct GameEventHandler {
    std::string eventID;
    engine::Ref<engine::Component> target;  // the component that registered it
    EventCallback handler;
    int priority = 0;  // higher first
    double time = 0;   // real seconds at creation; earlier first at equal priority
};

using HandlerRecord = std::shared_ptr<GameEventHandler>;

class GameDriver {
public:
    // The one bus of the process; it outlives every scene and level.
    static GameDriver& Instance();

    // Adds the record to its id's list unless this very record is already there.
    void AddHandler(const HandlerRecord& record);
    // Removes this very record, searching from the end; nothing if it is not listed.
    void RemoveHandler(const HandlerRecord& record);
    // -1 when a comes first, 1 when b does, 0 when neither key decides.
    static int CompareHandler(const GameEventHandler& a, const GameEventHandler& b);

    // Calls the id's handlers in order until one answers true; false when none did.
    bool ExecHandlers(std::string_view eventID, const EventPayload& payload = {});
    // Calls every handler of the id and returns those that answered true, in order.
    std::vector<HandlerRecord> GetCanExecHandlers(std::string_view eventID, const EventPayload& payload = {});

    // The handlers of an id, in calling order (empty for an unknown id).
    const std::vector<HandlerRecord>& Handlers(std::string_view eventID) const;
    // Forgets every registration; for tests that need a clean bus.
    void Clear();

private:
    std::map<std::string, std::vector<HandlerRecord>, std::less<>> handlersDic;
};

}  // namespace gamecore
