#pragma once
// Template-made lists of objects, assets and sprites, so that code finds the
// parts of a template by name or position instead of searching the tree.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace framework::plugins {

class GameObjectList : public engine::Component {
    COMPONENT(GameObjectList, engine::Component)

public:
    std::vector<engine::Ref<engine::Object>> GameObjectLst;  // entries may be empty or destroyed
    FIELDS(GameObjectLst)

    // The first live entry of exactly that name, or none.
    engine::Object* Find(std::string_view name) const;
    // That entry's component T; none when the entry has none (later entries
    // of the name are not looked at) or no entry has the name.
    template <class T>
    T* Find(std::string_view name) const {
        engine::Object* object = Find(name);
        return object ? object->Get<T>() : nullptr;
    }
    std::vector<engine::Ref<engine::Object>> toArrayList() const { return GameObjectLst; }
};

// An asset of any kind in a list, written "kind:name" in templates
// ("sprite:ui/coin").
struct AnyAsset {
    std::string kind;
    std::shared_ptr<const engine::Asset> asset;
};

class ObjectList : public engine::Component {
    COMPONENT(ObjectList, engine::Component)

public:
    std::vector<AnyAsset> ObjectLst;  // entries may be empty
    FIELDS(ObjectLst)

    // The first entry of that name; logs an error and gives none when there is none.
    std::shared_ptr<const engine::Asset> Find(std::string_view name) const;
    // The entry as a T; an entry of another kind logs two errors and gives none.
    template <class T>
    std::shared_ptr<const T> Get(std::string_view name) const {
        auto asset = Find(name);
        if (!asset) return nullptr;
        if (auto typed = std::dynamic_pointer_cast<const T>(asset)) return typed;
        ReportWrongKind(T::kKind, *asset);
        return nullptr;
    }
    std::vector<AnyAsset> toArrayList() const { return ObjectLst; }

private:
    static void ReportWrongKind(std::string_view wanted, const engine::Asset& asset);
};

class SpriteList : public engine::Component {
    COMPONENT(SpriteList, engine::Component)

public:
    std::vector<std::shared_ptr<const engine::Sprite>> SpriteLst;
    FIELDS(SpriteLst)

    std::vector<std::shared_ptr<const engine::Sprite>> ToArray() const { return SpriteLst; }
};

}  // namespace framework::plugins

template <>
struct engine::FieldTraits<framework::plugins::AnyAsset> {
    static void Load(framework::plugins::AnyAsset& out, const Json& v, LoadContext& context);
    static void Save(const framework::plugins::AnyAsset& value, Json& out);
};
