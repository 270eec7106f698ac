// The panel class registers itself with its template name here.
#include "stores/HuoGuo/panel/game_huo_guo.h"

DEFINE_COMPONENT(huoguo::GameHuoGuo);
