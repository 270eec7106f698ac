#pragma once
// The configuration request as the game system makes it, over the backend
// client: one request with its retry, answered in a later frame.

#include "shell/app/game_system.h"

#include <string>

namespace platform::backend {
class BackendClient;
}

namespace shell {

// The name of the pass phrase that requests carry: the one the server chose
// last, as stored, and the first of the table before it ever chose.
std::string StoredPhraseName();

// The client must outlive every request made through the result.
LumoGameSystem::ConfigRequest ConfigurationFrom(platform::backend::BackendClient& client);

}  // namespace shell
