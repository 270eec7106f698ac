// The panel class registers itself with its template name here.
#include "stores/LuoSiFen/panel/game_luo_si_fen.h"

DEFINE_COMPONENT(luosifen::GameLuoSiFen);
