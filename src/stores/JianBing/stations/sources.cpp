#include "stores/JianBing/stations/sources.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/grade_visuals.h"

#include "engine/scene/object.h"

namespace jianbing {
namespace GameEvent = gamecore::GameEvent;

void SrcMianTuan::OnTap() { ExecHandlers(GameEvent::Tap_MianTuan); }

void SrcJiDan::OnTap() { ExecHandlers(GameEvent::Tap_JiDan); }

bool SrcTopping::CheckIsUnlock() const { return IsFlagOn(Flag()); }

void SrcTopping::OnTap() {
    auto* look = object().Get<kit::KeShengJiItem>();
    ExecHandlers(Event(), look ? look->GetLevel() : 1);
}

std::string_view SrcYouTiao::Event() const { return GameEvent::Tap_YouTiao; }
std::string_view SrcShengCai::Event() const { return GameEvent::Tap_ShengCai; }
std::string_view SrcXiaoCong::Event() const { return GameEvent::Tap_XiaoCong; }

DEFINE_COMPONENT(SrcMianTuan);
DEFINE_COMPONENT(SrcJiDan);
DEFINE_COMPONENT(SrcTopping);
DEFINE_COMPONENT(SrcYouTiao);
DEFINE_COMPONENT(SrcShengCai);
DEFINE_COMPONENT(SrcXiaoCong);

}  // namespace jianbing
