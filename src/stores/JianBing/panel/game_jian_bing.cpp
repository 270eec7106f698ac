// The panel class registers itself with its template name here.
#include "stores/JianBing/panel/game_jian_bing.h"

DEFINE_COMPONENT(jianbing::GameJianBing);
