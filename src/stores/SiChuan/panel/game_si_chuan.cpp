// The panel class registers itself with its template name here.
#include "stores/SiChuan/panel/game_si_chuan.h"

DEFINE_COMPONENT(sichuan::GameSiChuan);
