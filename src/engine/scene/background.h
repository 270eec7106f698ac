#pragma once
// Work done beside the main thread: two threads take the jobs posted, in the
// order they came. A job must own or share all it touches, as it may run after
// whoever posted it is gone; jobs still waiting when the program ends are
// dropped, and one running then is finished first.

#include <functional>

namespace engine::background {

void Post(std::function<void()> job);

}  // namespace engine::background
