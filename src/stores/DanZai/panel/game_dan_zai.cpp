// The panel class registers itself with its template name here.
#include "stores/DanZai/panel/game_dan_zai.h"

DEFINE_COMPONENT(danzai::GameDanZai);
