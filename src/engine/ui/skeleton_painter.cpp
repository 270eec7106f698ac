// Shows the pictures of cut-out skeletons: each slot object gets an Image
// (under a canvas) or a SpriteRenderer (in the world) with the slot's picture
// at its natural size, its pivot on the slot's position, in the slot's colour.
// Slot pictures take no taps: a character's tap area is an object of its own.
// Skeletons show their pictures just before anything draws.

#include "engine/anim/skeleton.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

void PaintUiSlot(Object& slot, const std::shared_ptr<const Sprite>& picture, Color color) {
    Image* image = slot.Get<Image>();
    if (!image) {
        image = &slot.Add<Image>();
        image->raycastTarget = false;
    }
    if (image->sprite != picture) {
        image->SetSprite(picture);
        if (picture) {
            slot.rect()->SetPivot(picture->pivot);
            image->SetNativeSize();
        }
    }
    image->SetEnabled(picture != nullptr);  // a picture that could not be found shows nothing
    image->SetColor(color);
}

void PaintWorldSlot(Object& slot, const std::shared_ptr<const Sprite>& picture, Color color) {
    SpriteRenderer* renderer = slot.Get<SpriteRenderer>();
    if (!renderer) renderer = &slot.Add<SpriteRenderer>();
    renderer->sprite = picture;
    renderer->color = color;
}

[[maybe_unused]] const bool installed = [] {
    Skeleton::SetSlotPainter([](Object& slot, const std::shared_ptr<const Sprite>& picture, Color color) {
        if (slot.rect()) {
            PaintUiSlot(slot, picture, color);
        } else {
            PaintWorldSlot(slot, picture, color);
        }
    });
    FrameRenderer::SetBeforeDrawing(&Skeleton::ShowPendingPictures);
    return true;
}();

}  // namespace
}  // namespace engine
