/*
 * Searches template-made lists by name and converts asset entries to and from their JSON text.
 * Searches go in list order, so the first of several equal names wins.
 */
#include "framework/plugins/object_lists.h"

#include "engine/scene/log.h"

#include <nlohmann/json.hpp>

namespace framework::plugins {

engine::Object* GameObjectList::Find(std::string_view name) const {
    for (auto& entry : GameObjectLst) {
        // A reference to a destroyed object gives null, so the name is read only from live
        // entries.
        if (auto* object = entry.get(); object && object->name() == name) return object;
    }
    return nullptr;
}

std::shared_ptr<const engine::Asset> ObjectList::Find(std::string_view name) const {
    for (auto& entry : ObjectLst) {
        if (entry.asset && entry.asset->name == name) return entry.asset;
    }
    engine::log::Error("not find asset in ObjectList: {}", name);
    return nullptr;
}

// Called once the name has been found but the cast to the wanted type has failed.
void ObjectList::ReportWrongKind(std::string_view wanted, const engine::Asset& asset) {
    engine::log::Error("can not convert to asset type: {}", wanted);
    engine::log::Error("asset obj is: {}", asset.name);
}

DEFINE_COMPONENT(GameObjectList);
DEFINE_COMPONENT(ObjectList);
DEFINE_COMPONENT(SpriteList);

}  // namespace framework::plugins

void engine::FieldTraits<framework::plugins::AnyAsset>::Load(framework::plugins::AnyAsset& out, const Json& v,
                                                             LoadContext& context) {
    if (v.is_null()) {
        out = {};
        return;
    }
    std::string text = v.is_string() ? v.get<std::string>() : std::string();
    // Splits at the first colon, so "sprite:ui/coin" gives the kind "sprite" and the name
    // "ui/coin", and later colons stay in the name. A value that is not a string became empty text
    // above and is rejected here too.
    auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0) {
        throw DataError("expected an asset as kind:name, found " + Describe(v));
    }
    out.kind = text.substr(0, colon);
    std::string name = text.substr(colon + 1);
    out.asset = context.FindAsset(out.kind, name);
    if (!out.asset) throw DataError("no " + out.kind + " named '" + name + "'");
}

void engine::FieldTraits<framework::plugins::AnyAsset>::Save(const framework::plugins::AnyAsset& value,
                                                             Json& out) {
    // An empty entry is written as null, which Load turns back into an empty entry.
    out = value.asset ? Json(value.kind + ":" + value.asset->name) : Json();
}
