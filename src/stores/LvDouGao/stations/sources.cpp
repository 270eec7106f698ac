/*
 * Turns a tap into the source's configured event, adding the tea kind only when it is nonzero.
 */
#include "stores/LvDouGao/stations/sources.h"

#include "stores/LvDouGao/stations/lv_dou_gao_config.h"

namespace lvdougao {

void LvDouGaoSource::OnTap() {
    if (kind != 0)
        ExecHandlers(tapEvent, ZhuChaType(kind));
    else
        ExecHandlers(tapEvent);
}

DEFINE_COMPONENT(LvDouGaoSource);

}  // namespace lvdougao
