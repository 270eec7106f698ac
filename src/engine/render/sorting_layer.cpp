/*
 * Keeps one process-wide list of layer names that SetLayers replaces whole, so an id from NameToID
 * holds only until the next such call.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>

namespace engine::SortingLayer {
namespace {

std::vector<std::string>& List() {
    static std::vector<std::string> layers{std::string(kDefault)};
    return layers;
}

}  // namespace

void SetLayers(const std::vector<std::string>& names) {
    std::vector<std::string> layers{std::string(kDefault)};
    for (const std::string& name : names) {
        // Repeats are dropped, "Default" among them: Back, Default, Back, Front gives Back id 1
        // and Front id 2.
        if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(name);
    }
    List() = std::move(layers);
}

const std::vector<std::string>& Layers() { return List(); }

std::optional<int> NameToID(std::string_view name) {
    const auto& layers = List();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) return std::nullopt;
    return int(found - layers.begin());
}

}  // namespace engine::SortingLayer
