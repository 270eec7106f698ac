// The panel class registers itself with its template name here.
#include "stores/YunNan/panel/game_yun_nan.h"

DEFINE_COMPONENT(yunnan::GameYunNan);
