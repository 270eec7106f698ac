/*
 * Picks a lantern's picture by its type and grade and shows it on this object, remembering the
 * type until Reset hides the object and clears it.
 */
#include "stores/N2/stations/lantern_image.h"

#include "stores/N2/stations/items.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace n2 {

std::shared_ptr<const engine::Sprite> LanternImage::SpriteOf(int type) const {
    if (type < 1 || type > 3) return nullptr;
    // Each type takes three neighbouring places: type 2 at grade 3 gives (2 - 1) * 3 + (3 - 1) =
    // 5. An index past a short list gives null.
    size_t index = size_t(type - 1) * 3 +
                   size_t((river ? N2Util::GetHeDengGrade(type) : N2Util::GetHuaDengGrade(type)) - 1);
    return index < sprites.size() ? sprites[index] : nullptr;
}

void LanternImage::Show(int type) {
    auto sprite = SpriteOf(type);
    if (!sprite) {
        engine::log::Error("{}: no {} lantern picture for type {}", object().Path(),
                           river ? "river" : "painted", type);
        return;
    }
    // An object without an Image is still activated and still takes the type.
    if (auto* image = object().Get<engine::Image>()) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
    object().SetActive(true);
    curType = type;
}

void LanternImage::Reset() {
    object().SetActive(false);
    curType = 0;
}

DEFINE_COMPONENT(LanternImage);

}  // namespace n2
