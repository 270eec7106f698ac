#include "gameplay/kit/options_need.h"

namespace kit {

DEFINE_COMPONENT(ToppingBubble);

}  // namespace kit
