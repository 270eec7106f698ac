/*
 * Keeps one process-wide table from kind name to loader, filled with the template, scene and
 * material loaders on first use. Registering writes to that table and lookup hands out a pointer
 * into it, while ScopedAssetKind saves the old loader, installs its own and puts the old one back
 * at its end. The table has no lock, so changes must not overlap with lookups on other threads.
 */
#include "engine/assets/asset_kinds.h"

#include "engine/assets/bundle_format.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>

namespace engine {
namespace {

// "kind: material": a shader with its blend, render queue and float
// parameters, for templates that offer a ready material by name.
std::shared_ptr<Asset> LoadMaterial(const Json& tree, const AssetSource& source) {
    auto material = std::make_shared<Material>();
    material->name = std::string(source.name);
    NoReferences none;
    for (const auto& [key, value] : tree.items()) {
        if (key == "shader") {
            material->shader = value.get<std::string>();
        } else if (key == "blend") {
            FieldTraits<BlendMode>::Load(material->blend, value, none);
        } else if (key == "renderQueue") {
            material->renderQueue = value.get<int>();
        } else if (key == "floats") {
            // A name starting with '#' is skipped before its value is read, so a "#src" string
            // here does not fail the float conversion.
            for (const auto& [name, number] : value.items())
                if (name.empty() || name[0] != '#') material->floats[name] = number.get<float>();
        } else if (key.empty() || key[0] != '#') {
            throw DataError("material: unknown key '" + key + "'");
        }
    }
    return material;
}

std::map<std::string, AssetLoader, std::less<>>& Loaders() {
    static std::map<std::string, AssetLoader, std::less<>> loaders = [] {
        std::map<std::string, AssetLoader, std::less<>> builtIn;
        auto makeTemplate = [](const Json& tree, const AssetSource& source) -> std::shared_ptr<Asset> {
            return Template::FromJson(std::string(source.name), tree, std::string(source.file));
        };
        builtIn.emplace(bundle::kTemplate, makeTemplate);
        builtIn.emplace(bundle::kScene, makeTemplate);
        builtIn.emplace(Material::kKind, LoadMaterial);
        return builtIn;
    }();
    return loaders;
}

}  // namespace

void RegisterAssetKind(std::string kind, AssetLoader loader) {
    Loaders()[std::move(kind)] = std::move(loader);
}

// The pointer leads into the table: registering the kind again changes the loader behind it, and
// erasing the kind leaves it dangling.
const AssetLoader* FindAssetKind(std::string_view kind) {
    auto it = Loaders().find(kind);
    return it == Loaders().end() ? nullptr : &it->second;
}

ScopedAssetKind::ScopedAssetKind(std::string kind, AssetLoader loader) : kind_(std::move(kind)) {
    // Copied rather than pointed to, since the registration below overwrites that very entry.
    if (const AssetLoader* before = FindAssetKind(kind_)) previous_ = *before;
    RegisterAssetKind(kind_, std::move(loader));
}

ScopedAssetKind::~ScopedAssetKind() {
    // Nested scopes for one kind must end in reverse order, or a loader whose owner is gone comes
    // back.
    if (previous_)
        Loaders()[kind_] = std::move(previous_);
    else
        Loaders().erase(kind_);
}

std::string SourceFileOf(const Json& tree) {
    if (!tree.is_object()) return {};
    auto src = tree.find("#src");
    if (src == tree.end() || !src->is_string()) return {};
    auto text = src->get<std::string>();
    // The last colon is the cut, so "a:b.yaml:7" gives "a:b.yaml".
    auto colon = text.rfind(':');
    return colon == std::string::npos ? text : text.substr(0, colon);
}

}  // namespace engine
