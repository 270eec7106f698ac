#pragma once
// Object templates. A template is a tree of nodes, written in YAML under
// assets/ and packed to CBOR:
//
//   name: corn_pot
//   size: [120, 110]
//   MakeYuMiItem: {tapArea: ., contentRoot: content, yuMiTemplate: done_corn}
//   TapItem: {}
//   children:
//     - {name: pot, image: kit/pot}
//     - {name: content, at: [0, 20]}
//     - {name: steam, use: kit/steam, active: false}
//
// Lower-case keys are the node's own: name, tag, layer, active, at, z, size,
// anchor, pivot, rotation, scale, use, children; other modules add keys of
// their own (image, text...). A capitalised key names a component and maps
// its fields. `use` builds another template in place of the node; the node's
// keys then override it, and a child whose name matches a child of the used
// template overrides that child instead of adding one. References are paths
// relative to the node: ".", "content/steam", "..", "/" for the root.

#include "engine/scene/fields.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

class Template : public Asset {
public:
    static constexpr std::string_view kKind = "template";
    JsonBox root;
    std::string file;  // the source file, for messages

    // Parses a template from its JSON form (tests and tools write them inline).
    static std::shared_ptr<Template> FromJson(std::string name, Json root, std::string file = {});
};

// A node key added by another module. It runs after the node's components
// have their fields, with the node's object and the key's value. A key that
// changes what another key adds (a colour for the picture or the text) runs
// after the node's other keys.
using TemplateKeyHandler = std::function<void(Object& object, const Json& value, LoadContext& context)>;
void RegisterTemplateKey(std::string key, TemplateKeyHandler handler, bool afterOtherKeys = false);

// Keys that make a node a rectangle even without a size.
bool IsTemplateKeyRegistered(std::string_view key);

}  // namespace engine
