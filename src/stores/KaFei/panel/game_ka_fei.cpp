// The panel class registers itself with its template name here.
#include "stores/KaFei/panel/game_ka_fei.h"

DEFINE_COMPONENT(kafei::GameKaFei);
