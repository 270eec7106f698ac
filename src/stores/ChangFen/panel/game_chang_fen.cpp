// The panel class registers itself with its template name here.
#include "stores/ChangFen/panel/game_chang_fen.h"

DEFINE_COMPONENT(changfen::GameChangFen);
