#include "stores/YunNan/stations/steam_lid.h"

#include "engine/scene/object.h"

namespace yunnan {
namespace {

void Start(engine::Tween* tween, bool forward, bool fromStart) {
    if (!tween) return;
    tween->SetEnabled(true);
    if (fromStart) tween->Rewind();
    tween->Play(forward);
}

void Stop(engine::Tween* tween) {
    if (!tween) return;
    tween->Rewind();
    tween->SetEnabled(false);
}

}  // namespace

void BoLuoFanGaiZi::Entry() {
    object().SetActive(true);
    Start(fadeInAnim.get(), true, true);
    Start(moveAnim.get(), true, true);
}

void BoLuoFanGaiZi::Cooking() { Start(cookingAnim.get(), true, true); }

void BoLuoFanGaiZi::Exit() {
    if (cookingAnim) cookingAnim->SetEnabled(false);
    Start(fadeInAnim.get(), false, false);
    Start(moveAnim.get(), false, false);
}

void BoLuoFanGaiZi::ResetState() {
    Stop(fadeInAnim.get());
    Stop(moveAnim.get());
    Stop(cookingAnim.get());
    object().SetActive(false);
}

DEFINE_COMPONENT(BoLuoFanGaiZi);
DEFINE_COMPONENT(QiGuoJiGaiZi);

}  // namespace yunnan
