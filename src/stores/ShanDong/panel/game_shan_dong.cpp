// The panel class registers itself with its template name here.
#include "stores/ShanDong/panel/game_shan_dong.h"

DEFINE_COMPONENT(shandong::GameShanDong);
