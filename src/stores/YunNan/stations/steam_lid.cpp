/*
 * Drives a lid through its tweens: Entry shows it, Cooking moves it, Exit takes it off and
 * ResetState stops everything and hides it.
 */
#include "stores/YunNan/stations/steam_lid.h"

#include "gameplay/kit/tween_plays.h"

#include "engine/scene/object.h"

namespace yunnan {

void BoLuoFanGaiZi::Entry() {
    object().SetActive(true);
    kit::PlayTween(fadeInAnim.get());
    kit::PlayTween(moveAnim.get());
}

void BoLuoFanGaiZi::Cooking() { kit::PlayTween(cookingAnim.get()); }

void BoLuoFanGaiZi::Exit() {
    // Both position tweens move the lid, so the cooking one is switched off before the slide runs.
    if (cookingAnim) cookingAnim->SetEnabled(false);
    kit::PlayTween(fadeInAnim.get(), false, false);
    kit::PlayTween(moveAnim.get(), false, false);
}

void BoLuoFanGaiZi::ResetState() {
    kit::StopTween(fadeInAnim.get());
    kit::StopTween(moveAnim.get());
    kit::StopTween(cookingAnim.get());
    object().SetActive(false);
}

DEFINE_COMPONENT(BoLuoFanGaiZi);
DEFINE_COMPONENT(QiGuoJiGaiZi);

}  // namespace yunnan
