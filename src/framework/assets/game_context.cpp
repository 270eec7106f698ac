/*
 * Defines the component class once, outside the header that others include.
 */
#include "framework/assets/game_context.h"

namespace framework {

DEFINE_COMPONENT(GameContext);

}  // namespace framework
