/*
 * Shows and removes one busy sign over a station, and decides whether a tap may start a one-job
 * station. BeginWork takes the caller's own busy flag and sets it, but the caller has to clear
 * that flag when its job ends.
 */
#include "gameplay/kit/busy_sign.h"

#include "gameplay/customers/template_loading.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace kit {

void BusySign::Show(engine::Component& owner, engine::Object& over) {
    Clear();
    PlayOnce("audio|deny");
    // A world without packed assets (a bare test world) has no sign to show.
    if (!dynamic_cast<engine::AssetLibrary*>(owner.world().assets())) return;
    if (auto sign = gameplay::LoadTemplateNow(owner, kBundle, kName))
        shown_ = engine::Ref<engine::Object>(&owner.world().Instantiate(*sign, &over));
}

bool BusySign::BeginWork(engine::Component& owner, bool& busy, engine::Object& over) {
    // No sign or sound here: a level that forbids cooking refuses the tap silently.
    if (!CanCook()) return false;
    if (busy) {
        Show(owner, over);
        return false;
    }
    busy = true;
    return true;
}

void BusySign::Clear() {
    // The sign may already have gone by itself, so the reference is tested first.
    if (shown_) shown_->world().Destroy(*shown_);
    shown_ = {};
}

}  // namespace kit
