// The panel class registers itself with its template name here.
#include "stores/RouJiaMo/panel/game_rou_jia_mo.h"

DEFINE_COMPONENT(roujiamo::GameRouJiaMo);
