#include "gamecore/bus/game_driver.h"

#include <algorithm>

namespace gamecore {

GameDriver& GameDriver::Instance() {
    static GameDriver bus;
    return bus;
}

void GameDriver::AddHandler(const HandlerRecord& record) {
    if (!record) return;
    auto& list = handlersDic[record->eventID];
    if (std::find(list.begin(), list.end(), record) != list.end()) return;
    // The list is always in order, so the record goes after every one that does
    // not come after it: records equal in both keys keep the order they were added in.
    auto at = std::upper_bound(
        list.begin(), list.end(), record,
        [](const HandlerRecord& a, const HandlerRecord& b) { return CompareHandler(*a, *b) < 0; });
    list.insert(at, record);
}

void GameDriver::RemoveHandler(const HandlerRecord& record) {
    if (!record) return;
    auto found = handlersDic.find(record->eventID);
    if (found == handlersDic.end()) return;
    auto& list = found->second;
    auto last = std::find(list.rbegin(), list.rend(), record);
    if (last != list.rend()) list.erase(std::next(last).base());
}

int GameDriver::CompareHandler(const GameEventHandler& a, const GameEventHandler& b) {
    if (a.priority != b.priority) return a.priority > b.priority ? -1 : 1;
    if (a.time != b.time) return a.time < b.time ? -1 : 1;
    return 0;
}

bool GameDriver::ExecHandlers(std::string_view eventID, const EventPayload& payload) {
    auto found = handlersDic.find(eventID);
    if (found == handlersDic.end()) return false;
    // The map never drops a list, so this reference stays valid while handlers
    // register new ids; the length is read again before every call.
    auto& list = found->second;
    for (size_t i = 0; i < list.size();) {
        HandlerRecord record = list[i++];  // held, so a handler may remove itself
        if (record->handler && record->handler(payload)) return true;
    }
    return false;
}

std::vector<HandlerRecord> GameDriver::GetCanExecHandlers(std::string_view eventID,
                                                          const EventPayload& payload) {
    std::vector<HandlerRecord> yes;
    auto found = handlersDic.find(eventID);
    if (found == handlersDic.end()) return yes;
    auto& list = found->second;
    for (size_t i = 0; i < list.size(); ++i) {
        HandlerRecord record = list[i];
        if (record->handler && record->handler(payload)) yes.push_back(std::move(record));
    }
    return yes;
}

const std::vector<HandlerRecord>& GameDriver::Handlers(std::string_view eventID) const {
    static const std::vector<HandlerRecord> none;
    auto found = handlersDic.find(eventID);
    return found == handlersDic.end() ? none : found->second;
}

void GameDriver::Clear() {
    // Lists stay in the map, so a dispatch under way sees an empty list.
    for (auto& entry : handlersDic) entry.second.clear();
}

}  // namespace gamecore
