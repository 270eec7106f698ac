// The panel class registers itself with its template name here.
#include "stores/XueGao/panel/game_xue_gao.h"

DEFINE_COMPONENT(xuegao::GameXueGao);
