/*
 * Holds the game's one input queue, created on first use.
 */
#include "engine/input/input_events.h"

namespace engine {

InputQueue& Input() {
    static InputQueue queue;
    return queue;
}

}  // namespace engine
