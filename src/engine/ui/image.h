#pragma once
// A picture in the UI. Simple images stretch the sprite over the rectangle
// (or fit it, keeping its shape); sliced images keep the sprite's borders at
// their size and stretch the middle; tiled images repeat the middle at its
// natural size; filled images show a part of the sprite, growing from an
// edge or sweeping round a point, as progress bars and timers do.

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine {

NAMED_ENUM(ImageType, int, Simple, Sliced, Tiled, Filled)
// The origin of a fill: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial90 the corner 0 lower left, 1 upper left, 2 upper right, 3 lower right;
// Radial180 the middle of the edge 0 bottom, 1 left, 2 top, 3 right;
// Radial360 the centre, starting towards 0 bottom, 1 right, 2 top, 3 left.
NAMED_ENUM(FillMethod, int, Horizontal, Vertical, Radial90, Radial180, Radial360)
// Their field operations are compiled once, in image.cpp, for every file that sees a picture.
extern template const FieldOps& OpsFor<ImageType>();
extern template const FieldOps& OpsFor<FillMethod>();

class Image : public Graphic, public LayoutSource {
    COMPONENT(Image, Graphic)

public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    FIELDS(sprite, type, preserveAspect, fillCenter, fillMethod, fillOrigin, fillAmount, fillClockwise)

    void SetSprite(std::shared_ptr<const Sprite> value);
    void SetFillAmount(float amount);
    // Makes the rectangle the sprite's natural size.
    void SetNativeSize();

    void PopulateMesh(MeshBuilder& mesh) override;
    Texture* mainTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

    float minWidth() const override;
    float minHeight() const override;
    float preferredWidth() const override { return sprite ? sprite->size.x : 0; }
    float preferredHeight() const override { return sprite ? sprite->size.y : 0; }

protected:
    size_t MeshKey() const override;

private:
    // The rectangle the sprite covers: the whole one, or the part that keeps the sprite's shape.
    glm::vec4 DrawingRect() const;
};

}  // namespace engine
