// Template keys for pictures and colours:
//
//   - {name: pot, image: kit/pot}                 an Image of that sprite, at its natural size
//   - {name: bar, image: ui/bar, size: [300, 20]} the node's size wins
//   - {name: dot, image: ui/dot, color: "#d9483b"}
//
// `color` tints whichever graphic the node has, so it runs after the keys that add one.

#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A rectangle that nothing has sized yet still has the size every new one
// starts with; a stretched one is sized by its parent.
bool HasGivenSize(const RectTransform& r) {
    constexpr glm::vec2 kUnsized{100, 100};
    return r.sizeDelta() != kUnsized || r.anchorMin() != r.anchorMax();
}

void ApplyImage(Object& object, const Json& value, LoadContext& context) {
    if (!value.is_string()) throw DataError("expected the name of a sprite, found " + Describe(value));
    auto name = value.get<std::string>();
    auto sprite = std::dynamic_pointer_cast<const Sprite>(context.FindAsset(Sprite::kKind, name));
    if (!sprite) throw DataError("no sprite named '" + name + "'");
    RectTransform& r = object.MakeRect();
    bool sized = HasGivenSize(r);
    Image* image = object.Get<Image>();
    if (!image) image = &object.Add<Image>();
    image->SetSprite(sprite);
    if (!sized) image->SetNativeSize();
}

void ApplyColor(Object& object, const Json& value, LoadContext&) {
    Color color;
    if (!value.is_string() || !Color::FromHex(value.get<std::string>(), color)) {
        throw DataError("expected a colour such as \"#d9483b\", found " + Describe(value));
    }
    auto graphics = object.GetAll<Graphic>();
    if (graphics.empty()) throw DataError("the node has no picture or text to colour");
    for (Graphic* graphic : graphics) graphic->SetColor(color);
}

[[maybe_unused]] const bool registered = [] {
    RegisterTemplateKey("image", ApplyImage);
    RegisterTemplateKey("color", ApplyColor, true);
    return true;
}();

}  // namespace
}  // namespace engine
