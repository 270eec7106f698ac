// The panel class registers itself with its template name here.
#include "stores/MiXian/panel/game_mi_xian.h"

DEFINE_COMPONENT(mixian::GameMiXian);
