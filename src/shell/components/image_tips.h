#pragma once
// A picture shown beside the pointer, on the side an anchor names: the top
// canvas's "ImageTips" child carries one, which the overlay creates.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <glm/vec2.hpp>

#include <memory>

namespace shell {

class ImageTips : public engine::Component {
    COMPONENT(ImageTips, engine::Component)

public:
    static constexpr float kDefaultShift = 64;

    // The signs of the offset from the pointer along x and y for an anchor 0-11.
    static glm::vec2 AnchorSigns(int anchor);
    // An empty object under `parent` with an image and the tooltip, hidden.
    static ImageTips& CreateImageTips(engine::Object& parent);

    float YShift = 0;
    float xShift = 0;

    void Init();
    void SetTooltip(std::shared_ptr<const engine::Sprite> sprite, glm::vec2 pointerPosition, int anchor,
                    float offsetX, float offsetY);
    void UpdateScreenSpaceTransform();
    void HideTooltip();

protected:
    void OnCreate() override { Init(); }

private:
    engine::Ref<engine::Image> _uiImage;
    engine::Ref<engine::Canvas> canvas_;
    glm::vec2 _mousePosition{0};
    int _tipsAnchor = 0;
    bool _init = false;
};

}  // namespace shell
