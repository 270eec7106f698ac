/*
 * Holds the component definitions of the two prop marker classes.
 */
#include "gamecore/level/dao_ju_markers.h"

namespace gamecore {

DEFINE_COMPONENT(DaoJuInGame);
DEFINE_COMPONENT(DaoJuOutGame);

}  // namespace gamecore
