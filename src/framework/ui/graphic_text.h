#pragma once
// A label whose inline picture tags, <quad sprite=NAME size=N />, show named
// sprites: the label keeps a free box for each tag, and this component puts
// an image object over every box, made once and reused as the text changes.
// A tag whose sprite is not in the list leaves its image hidden.

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>
#include <vector>

namespace framework::ui {

class GraphicText : public engine::Text {
    COMPONENT(GraphicText, engine::Text)

public:
    // Looked up by name; a sprite named "kit/coin" also answers to "coin".
    std::vector<std::shared_ptr<const engine::Sprite>> SpriteList;
    FIELDS(SpriteList)

    // A tag's width per unit of its size.
    static constexpr float kSizeToWidth = 0.9052734f;

    const std::vector<engine::Ref<engine::Image>>& Images() const { return _imageList; }

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    std::shared_ptr<const engine::Sprite> FindSprite(const std::string& name) const;
    // Matches the image objects to the text's tags.
    void RebuildImages();
    // Puts every shown image over its box.
    void PlaceImages();

    std::vector<engine::Ref<engine::Image>> _imageList;
    std::vector<int> _imagesIndex;  // for each tag, its code point in the text + 1
    std::vector<bool> hasSprite_;   // for each tag, whether its sprite was found
    std::string builtText_;
    float builtFontSize_ = -1;
    size_t builtSprites_ = 0;
};

}  // namespace framework::ui
