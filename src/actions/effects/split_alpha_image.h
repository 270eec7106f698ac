#pragma once
// A UI image for pictures packed without an alpha channel: the colour fills
// one half of the sprite and a grey copy of its alpha the other. Every vertex
// carries the colour coordinates first and the matching alpha coordinates as
// its second set, and the image draws with the one shared split-alpha
// material, whose shader combines them.
//
// The packer marks the layout with the sprite's pivot: on its left edge the
// halves lie side by side (colour left), on its right edge one above the other
// (colour below). Any other pivot is an ordinary picture, drawn as the plain
// image draws it. When the packed size along the split is odd, the middle
// texel row or column belongs to neither half. Slicing borders are set on the
// packed sprite, so its right (or top) border spans the alpha half too.
#include "engine/ui/image.h"

namespace effects {

NAMED_ENUM(AlphaUnpackDirection, int, None, Vertical, Horizontal)

inline constexpr const char* kSplitAlphaShader = "shaders/ui_split_alpha";

class ImageEx : public engine::Image {
    COMPONENT(ImageEx, engine::Image)
public:
    AlphaUnpackDirection alphaUnpackDirection() const;
    // One texel in texture coordinates when the packed size along the split is odd, else 0.
    float alphaPixelOffset() const;
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The shared material for split sprites; none for ordinary ones.
    static std::shared_ptr<const engine::Material> SplitMaterial();

    void PopulateMesh(engine::MeshBuilder& mesh) override;
    void SetNativeSize();

private:
    // The sprite's size in texels.
    glm::vec2 TexelSize() const;
    // The offset in fractions of the sprite along the split.
    float FractionOffset() const;
    glm::vec4 DrawingDimensions() const;
    void GenerateSimpleSprite(engine::MeshBuilder& mesh, AlphaUnpackDirection direction) const;
    bool GenerateSlicedSprite(engine::MeshBuilder& mesh, AlphaUnpackDirection direction) const;
    void GenerateTiledSprite(engine::MeshBuilder& mesh, AlphaUnpackDirection direction) const;
    void ModifyAlphaUV(engine::MeshBuilder& mesh, AlphaUnpackDirection direction) const;
    // A vertex at a position with colour and alpha coordinates given as fractions of the sprite (y up).
    engine::UiVertex At(glm::vec2 position, glm::vec2 colour, glm::vec2 alpha) const;
    void AddQuad(engine::MeshBuilder& mesh, glm::vec2 posMin, glm::vec2 posMax, glm::vec2 uvMin,
                 glm::vec2 uvMax, glm::vec2 alphaMin, glm::vec2 alphaMax) const;
};

}  // namespace effects
