// The panel class registers itself with its template name here.
#include "stores/ShuiGuo/panel/game_shui_guo.h"

DEFINE_COMPONENT(shuiguo::GameShuiGuo);
