// The panel class registers itself with its template name here.
#include "stores/ShaoKao/panel/game_shao_kao.h"

DEFINE_COMPONENT(shaokao::GameShaoKao);
