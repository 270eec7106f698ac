#include "gameplay/kit/src_base.h"

#include "gamecore/level/store_level.h"

#include "gamecore/level/game_level.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"

#include <algorithm>

namespace kit {

void SrcBase::OnStart() { object().SetActive(CheckIsUnlock()); }

void SrcBase::OnPointerDown(engine::PointerEvent&) {
    auto* game = gameplay::GameLogic::current();
    if (!game || !game->isCanCooking() || !isCanTap) return;
    if (playTapAudio) PlayOnce(kTapSound);
    OnTap();
}

bool SrcBase::IsDishOpen(int foodType) {
    const gamecore::GameLevel* level = gameplay::GameLogic::CurrentLevel();
    if (!level) return false;
    auto& open = level->openFoodTypes;
    return std::find(open.begin(), open.end(), gamecore::FoodType(foodType)) != open.end();
}

bool SrcBase::IsFlagOn(std::string_view flag) {
    auto* level = dynamic_cast<const gamecore::StoreLevel*>(gameplay::GameLogic::CurrentLevel());
    return level && level->Flag(flag);
}

DEFINE_COMPONENT(SrcBase);

}  // namespace kit
