#include "engine/assets/asset_kinds.h"

#include "engine/assets/bundle_format.h"
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>

namespace engine {
namespace {

std::map<std::string, AssetLoader, std::less<>>& Loaders() {
    static std::map<std::string, AssetLoader, std::less<>> loaders = [] {
        std::map<std::string, AssetLoader, std::less<>> builtIn;
        auto makeTemplate = [](const Json& tree, const AssetSource& source) -> std::shared_ptr<Asset> {
            return Template::FromJson(std::string(source.name), tree, std::string(source.file));
        };
        builtIn.emplace(bundle::kTemplate, makeTemplate);
        builtIn.emplace(bundle::kScene, makeTemplate);
        return builtIn;
    }();
    return loaders;
}

}  // namespace

void RegisterAssetKind(std::string kind, AssetLoader loader) {
    Loaders()[std::move(kind)] = std::move(loader);
}

const AssetLoader* FindAssetKind(std::string_view kind) {
    auto it = Loaders().find(kind);
    return it == Loaders().end() ? nullptr : &it->second;
}

ScopedAssetKind::ScopedAssetKind(std::string kind, AssetLoader loader) : kind_(std::move(kind)) {
    if (const AssetLoader* before = FindAssetKind(kind_)) previous_ = *before;
    RegisterAssetKind(kind_, std::move(loader));
}

ScopedAssetKind::~ScopedAssetKind() {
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
    auto colon = text.rfind(':');
    return colon == std::string::npos ? text : text.substr(0, colon);
}

}  // namespace engine
