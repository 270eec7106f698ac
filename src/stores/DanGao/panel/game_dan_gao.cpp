// The panel class registers itself with its template name here.
#include "stores/DanGao/panel/game_dan_gao.h"

DEFINE_COMPONENT(dangao::GameDanGao);
