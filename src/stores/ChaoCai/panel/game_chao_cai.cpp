// The panel class registers itself with its template name here.
#include "stores/ChaoCai/panel/game_chao_cai.h"

DEFINE_COMPONENT(chaocai::GameChaoCai);
