/*
 * A tap on a topping source fires that topping's event with the grade of the look on the same
 * object, or with 1 when there is no such look.
 */
#include "stores/JianBing/stations/sources.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/grade_visuals.h"

#include "engine/scene/object.h"

namespace jianbing {

void SrcTopping::OnTap() {
    auto* look = object().Get<kit::KeShengJiItem>();
    ExecHandlers(Event(), look ? look->GetLevel() : 1);
}

DEFINE_COMPONENT(SrcMianTuan);
DEFINE_COMPONENT(SrcJiDan);
DEFINE_COMPONENT(SrcTopping);
DEFINE_COMPONENT(SrcYouTiao);
DEFINE_COMPONENT(SrcShengCai);
DEFINE_COMPONENT(SrcXiaoCong);

}  // namespace jianbing
