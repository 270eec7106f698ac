/*
 * Registers callbacks on the shared bus and keeps each record, so a component's handlers can be
 * taken off together. AddHandler stamps the real time, which orders handlers of equal priority.
 * Removal edits both this list and the bus, and OnDestroy removes whatever is left.
 */
#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace gamecore {

HandlerRecord GameEventBehaviour::AddHandler(std::string_view eventID, EventCallback callback) {
    auto record = std::make_shared<GameEventHandler>();
    record->eventID = std::string(eventID);
    record->target = this;
    record->handler = std::move(callback);
    record->time = world().clock().realTime;
    handlers_.push_back(record);
    GameDriver::Instance().AddHandler(record);
    return record;
}

bool GameEventBehaviour::ExecHandlers(std::string_view eventID, const EventPayload& payload) {
    return GameDriver::Instance().ExecHandlers(eventID, payload);
}

void GameEventBehaviour::RemoveHandler(const HandlerRecord& record) {
    auto mine = std::find(handlers_.begin(), handlers_.end(), record);
    if (mine != handlers_.end()) handlers_.erase(mine);
    GameDriver::Instance().RemoveHandler(record);
}

void GameEventBehaviour::RemoveAllHandler() {
    // Taken out first, so a handler removed while this runs is not removed twice.
    auto records = std::move(handlers_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    handlers_.clear();
    for (auto& record : records) GameDriver::Instance().RemoveHandler(record);
}

void GameEventBehaviour::OnDestroy() { RemoveAllHandler(); }

DEFINE_COMPONENT(GameEventBehaviour);

}  // namespace gamecore
