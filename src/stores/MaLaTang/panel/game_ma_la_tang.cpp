/*
 * Defines the stall's panel script and drifting petals as engine components.
 */
#include "stores/MaLaTang/panel/game_ma_la_tang.h"

namespace malatang {

DEFINE_COMPONENT(GameMaLaTang);
DEFINE_COMPONENT(PetalParticle);

}  // namespace malatang
