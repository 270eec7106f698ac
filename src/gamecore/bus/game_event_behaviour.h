#pragma once
// The base of the game's components that talk over the bus. It keeps the
// records it registered and takes them all off the bus when it is destroyed,
// so the bus, which outlives every level, never calls into a component that
// is gone. A hidden or disabled component keeps its handlers.

#include "gamecore/bus/game_driver.h"

#include "engine/scene/component.h"

namespace gamecore {

class GameEventBehaviour : public engine::Component {
    COMPONENT(GameEventBehaviour, engine::Component)

public:
    // Registers `callback` for the id; keep the record to remove this one handler alone later.
    HandlerRecord AddHandler(std::string_view eventID, EventCallback callback);
    bool ExecHandlers(std::string_view eventID, const EventPayload& payload = {});
    void RemoveHandler(const HandlerRecord& record);
    void RemoveAllHandler();

    const std::vector<HandlerRecord>& handlers() const { return handlers_; }

protected:
    // Subclasses that override this call it too.
    void OnDestroy() override;

private:
    std::vector<HandlerRecord> handlers_;
};

}  // namespace gamecore
