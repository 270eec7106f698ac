/*
 * Swaps a drawable's material for a fresh copy, singly or for a whole subtree.
 */
#include "actions/effects/own_material.h"

#include "engine/scene/object.h"

namespace effects {

std::shared_ptr<engine::Material> MakeOwnMaterial(engine::Drawable& drawable) {
    auto own = drawable.material ? std::make_shared<engine::Material>(*drawable.material)
                                 : std::make_shared<engine::Material>();
    // Drawable and caller share this copy, so later changes through the returned pointer show.
    // Another call copies again and detaches pointers handed out before.
    drawable.material = own;
    return own;
}

std::vector<std::shared_ptr<engine::Material>> OwnMaterialsBelow(engine::Object& root) {
    std::vector<std::shared_ptr<engine::Material>> out;
    for (auto* drawable : root.GetAllInChildren<engine::Drawable>())
        out.push_back(MakeOwnMaterial(*drawable));
    return out;
}

}  // namespace effects
