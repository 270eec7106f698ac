#include "stores/LuoSiFen/stations/sources.h"

#include "gameplay/running/game_logic.h"

namespace luosifen {

bool SrcLuoSiFenStall::CheckIsUnlock() const {
    return (flag.empty() || kit::IsFlagOn(flag)) && (dish == 0 || kit::IsDishOpen(dish));
}

void SrcLuoSiFenStall::OnTap() { ExecHandlers(tapEvent); }

void SrcLuoSiFenStall::OnStart() {
    SrcBase::OnStart();
    if (hintEvent.empty()) return;
    engine::Ref<SrcLuoSiFenStall> self(this);
    AddHandler(hintEvent, [self](const gamecore::EventPayload&) {
        // While the prop serves by itself it taps every bowl twice a second; the source stays still.
        if (self && self->hintTapAnim && !gameplay::GameLogic::Is(&gameplay::GameLogic::isAutoSend))
            self->hintTapAnim->Play(1);
        return true;
    });
}

DEFINE_COMPONENT(SrcLuoSiFenStall);

}  // namespace luosifen
