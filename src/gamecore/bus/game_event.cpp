/*
 * Expands the list of event ids into one constant array, which All returns as a span.
 */
#include "gamecore/bus/game_event.h"

namespace gamecore::GameEvent {
namespace {

#define LL_GAME_EVENT_ENTRY(name) name,
constexpr std::string_view kAll[] = {LL_GAME_EVENT_IDS(LL_GAME_EVENT_ENTRY)};
#undef LL_GAME_EVENT_ENTRY

}  // namespace

std::span<const std::string_view> All() { return kAll; }

}  // namespace gamecore::GameEvent
