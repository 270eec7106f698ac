/*
 * Places a picture beside the pointer and shows or hides it by switching its object on and off.
 * Init finds the canvas and image once; SetTooltip stores the pointer, anchor and shifts, then has
 * UpdateScreenSpaceTransform compute the position from them.
 */
#include "shell/components/image_tips.h"

#include "engine/scene/world.h"

namespace shell {

glm::vec2 ImageTips::AnchorSigns(int anchor) {
    static constexpr glm::vec2 kSigns[] = {{-1, 1}, {0, 1},   {1, 1},  {-1, 0}, {1, 1},
                                           {1, 0},  {-1, -1}, {0, -1}, {1, -1}, {0, 0}};
    // An anchor outside the table falls back to the upper right, and the last entry, 9, centres
    // the picture on the pointer.
    if (anchor >= 0 && anchor < int(std::size(kSigns))) return kSigns[anchor];
    return {1, 1};
}

ImageTips& ImageTips::CreateImageTips(engine::Object& parent) {
    engine::Object& tip = parent.world().CreateObject("ImageTips", &parent, true);
    tip.rect()->SetLocalPosition({0, 0, 0});
    // The image is added before ImageTips because Init looks it up. It takes no touches, so it
    // cannot block what lies under the pointer.
    tip.Add<engine::Image>().raycastTarget = false;
    return tip.Add<ImageTips>();
}

void ImageTips::Init() {
    if (_init) return;
    _init = true;
    canvas_.Reset(object().GetInParent<engine::Canvas>(true));
    _uiImage.Reset(object().Get<engine::Image>());
    YShift = xShift = kDefaultShift;
    object().SetActive(false);
}

void ImageTips::SetTooltip(std::shared_ptr<const engine::Sprite> sprite, glm::vec2 pointerPosition,
                           int anchor, float offsetX, float offsetY) {
    _mousePosition = pointerPosition;
    if (_uiImage) {
        _uiImage->sprite = std::move(sprite);
        // The size has to be set before the placement below, which reads it.
        _uiImage->SetNativeSize();
    }
    _tipsAnchor = anchor;
    YShift = offsetY;
    xShift = offsetX;
    UpdateScreenSpaceTransform();
}

void ImageTips::UpdateScreenSpaceTransform() {
    if (!canvas_ || !object().rect()) return;
    glm::vec3 world(canvas_->ScreenToWorld(_mousePosition), 0);
    glm::vec3 p = object().parent() ? object().parent()->transform().InverseTransformPoint(world) : world;
    glm::vec2 size = object().rect()->sizeDelta();
    glm::vec2 s = AnchorSigns(_tipsAnchor);
    // Half the size plus the shift, on the anchor's side: anchor 3 with a width of 100 and a shift
    // of 64 moves x by -50 - 64 = -114 and leaves y alone.
    object().rect()->SetLocalPosition(
        {p.x + s.x * size.x / 2 + s.x * xShift, p.y + s.y * size.y / 2 + s.y * YShift, p.z});
    object().SetActive(true);
}

void ImageTips::HideTooltip() { object().SetActive(false); }

DEFINE_COMPONENT(ImageTips);

}  // namespace shell
