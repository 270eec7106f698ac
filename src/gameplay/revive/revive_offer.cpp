/*
 * Keeps the installed services and the chosen pop-up layer in function-local statics, and opens
 * the offer's prefab on that layer.
 */
#include "gameplay/revive/revive_offer.h"

#include "framework/ui/pop_layout.h"

#include <memory>

namespace gameplay {

namespace {
// Returns a reference to the pointer, so that SetReviveOfferLayer can assign through it; null
// makes OpenReviveOffer call show without a layer.
framework::ui::PopManager*& Layer() {
    static framework::ui::PopManager* layer = nullptr;
    return layer;
}
}  // namespace

ReviveServices& ReviveServices::Installed() {
    static ReviveServices services;
    return services;
}

void SetReviveOfferLayer(framework::ui::PopManager* layer) { Layer() = layer; }

void OpenReviveOffer() {
    auto pop = std::make_shared<framework::ui::PopLayout>("prefab/game/revive", "revive_panel",
                                                          "revive_panel", true, false);
    pop->isAlphaMask = true;
    pop->isBlurBackGround = false;
    pop->isHaveSkeleton = true;
    if (Layer())
        pop->show(Layer());
    else
        pop->show();
}

}  // namespace gameplay
