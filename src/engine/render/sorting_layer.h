#pragma once
// Named drawing layers, in drawing order: what lies on a later layer draws over
// what lies on an earlier one, whatever their orders within their layers. A
// layer's id is its place in the list; "Default" (id 0) always comes first, so
// a game that names no layers draws everything on it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::SortingLayer {

inline constexpr std::string_view kDefault = "Default";

// Sets the layers that follow "Default", in drawing order.
void SetLayers(const std::vector<std::string>& names);
// Every layer, "Default" first.
const std::vector<std::string>& Layers();
// The id of the layer of that exact name, or none.
std::optional<int> NameToID(std::string_view name);

}  // namespace engine::SortingLayer
