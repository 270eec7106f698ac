/*
 * Lays image objects over the boxes a label leaves for its inline picture tags. LateUpdate
 * compares text, font size and sprite count with those of the last build, rebuilds on a
 * difference, then places the images anew. Entry i of _imagesIndex, hasSprite_ and _imageList
 * belongs to tag i; _imageList may be longer, its surplus images staying hidden for later texts.
 */
#include "framework/ui/graphic_text.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace framework::ui {

void GraphicText::OnCreate() {
    engine::Text::OnCreate();
    RebuildImages();
}

// The first match in list order wins, by full or short name: for "coin", an earlier "a/coin" beats
// a later "coin". Null entries are skipped, and no match gives null.
std::shared_ptr<const engine::Sprite> GraphicText::FindSprite(const std::string& name) const {
    for (auto& sprite : SpriteList) {
        if (!sprite) continue;
        std::string_view full = sprite->name;
        std::string_view shortName =
            full.substr(full.rfind('/') == std::string_view::npos ? 0 : full.rfind('/') + 1);
        if (full == name || shortName == name) return sprite;
    }
    return nullptr;
}

void GraphicText::LateUpdate() {
    engine::Text::LateUpdate();
    if (text != builtText_ || fontSize != builtFontSize_ || SpriteList.size() != builtSprites_)
        RebuildImages();
    PlaceImages();
}

void GraphicText::RebuildImages() {
    builtText_ = text;
    builtFontSize_ = fontSize;
    builtSprites_ = SpriteList.size();
    _imagesIndex.clear();
    hasSprite_.clear();
    // Images destroyed elsewhere are dropped first, since the loop below dereferences its entries
    // unchecked.
    std::erase_if(_imageList, [](const engine::Ref<engine::Image>& image) { return !image; });
    for (auto& image : _imageList) image->object().SetActive(false);
    if (!object().rect()) return;

    const engine::Markup& marks = markup();
    // The code point that carries each box: the first of its tag.
    size_t box = 0;
    for (int k = 0; k < marks.sourceLength() && box < marks.boxes.size(); ++k) {
        // Boxes are matched in text order: the first shown code point at a box's byte claims it,
        // and the search moves on to the next box.
        if (!marks.shown[size_t(k)] || marks.byteOfSource[size_t(k)] != marks.boxes[box].byte) continue;
        _imagesIndex.push_back(k + 1);
        if (_imageList.size() < _imagesIndex.size()) {
            engine::Object& holder =
                world().CreateObject("graphic" + std::to_string(_imageList.size()), &object(), true);
            glm::vec2 origin = object().rect()->pivot();  // the label's local origin
            holder.rect()->SetAnchors(origin, origin);
            holder.rect()->SetPivot({0, 0});
            holder.SetActive(false);
            _imageList.emplace_back(&holder.Add<engine::Image>());
        }
        engine::Image& image = *_imageList[_imagesIndex.size() - 1];
        const engine::InlineBox& tag = marks.boxes[box];
        if (!image.sprite || image.sprite->name != tag.sprite) {
            if (auto found = FindSprite(tag.sprite)) image.SetSprite(found);
        }
        // A reused image can still hold another tag's sprite when the lookup fails; comparing with
        // a fresh lookup keeps it hidden then.
        bool known = image.sprite && FindSprite(tag.sprite) == image.sprite;
        hasSprite_.push_back(known);
        if (known) {
            // For a size of 120 percent at a shown font size of 20, size is 24 and width about
            // 21.7; a 64 by 32 sprite then gets a height of about 10.9.
            float size = tag.percent ? tag.size * shownFontSize() / 100 : tag.size;
            float width = size * kSizeToWidth;
            glm::vec2 natural = image.sprite->size;
            float height = natural.x > 0 ? width * natural.y / natural.x : width;
            image.object().rect()->SetSizeDelta({width, height});
        }
        ++box;
    }
}

void GraphicText::PlaceImages() {
    for (size_t tag = 0; tag < _imagesIndex.size() && tag < _imageList.size(); ++tag) {
        engine::Image* image = _imageList[tag].get();
        if (!image) continue;
        // A box cut off with its line shows nothing.
        auto rect = hasSprite_[tag] ? CharacterRect(_imagesIndex[tag] - 1) : std::nullopt;
        if (image->object().activeSelf() != rect.has_value()) image->object().SetActive(rect.has_value());
        if (!rect) continue;
        auto* place = image->object().rect();
        // Centred on the line the box sits on.
        place->SetAnchoredPosition({rect->x, rect->y + rect->w / 2 - place->sizeDelta().y / 2});
    }
}

DEFINE_COMPONENT(GraphicText);

}  // namespace framework::ui
