#include "stores/LuoSiFen/stations/sources.h"

namespace luosifen {

DEFINE_COMPONENT(SrcLuoSiFenStall);

}  // namespace luosifen
