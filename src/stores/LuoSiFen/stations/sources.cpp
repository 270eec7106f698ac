/*
 * Defines the components of the tap sources declared in the header; a new source needs a line in
 * both places.
 */
#include "stores/LuoSiFen/stations/sources.h"

namespace luosifen {

DEFINE_COMPONENT(SrcGuoChaP1);
DEFINE_COMPONENT(SrcLuoSi);
DEFINE_COMPONENT(SrcLuoSiTang);
DEFINE_COMPONENT(SrcLuoSiFen);
DEFINE_COMPONENT(SrcLuoSiFenP1);
DEFINE_COMPONENT(SrcLuoSiFenP2);
DEFINE_COMPONENT(SrcXiaBing);
DEFINE_COMPONENT(SrcXiaBingP1Sheng);
DEFINE_COMPONENT(SrcXiaBingP2);
DEFINE_COMPONENT(SrcFenJiaoP1);

}  // namespace luosifen
