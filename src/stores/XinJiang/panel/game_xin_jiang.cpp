/*
 * Starts the looping background sound after the shared panel's own start, and stops it by the same
 * key on destruction.
 */
#include "stores/XinJiang/panel/game_xin_jiang.h"

#include "gameplay/kit/sound.h"

namespace xinjiang {

constexpr std::string_view kAmbientLoop = "audio|bbq_bg";

void GameXinJiang::OnStart() {
    GamePanelBase::OnStart();
    kit::PlayLooped(kAmbientLoop);
}

void GameXinJiang::OnDestroy() {
    GamePanelBase::OnDestroy();
    kit::StopSound(kAmbientLoop);
}

DEFINE_COMPONENT(GameXinJiang);

}  // namespace xinjiang
