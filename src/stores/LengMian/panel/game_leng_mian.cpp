// The panel class registers itself with its template name here.
#include "stores/LengMian/panel/game_leng_mian.h"

DEFINE_COMPONENT(lengmian::GameLengMian);
