#include "gameplay/kit/plated_station.h"

namespace kit {

DEFINE_COMPONENT(PlatedStation);

}  // namespace kit
