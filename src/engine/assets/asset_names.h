#pragma once
// How assets are named. An asset's global name is its folder under assets/
// and its own name ("kit/pot"); inside its bundle it is known by its own name
// alone, so a one-string resource name is "bundle|own name". A name without
// a folder is looked up first in the folder of the asset that refers to it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::names {

// The folder part of a global name ("kit" for "kit/pot"), empty at the top.
inline std::string_view FolderOf(std::string_view global) {
    auto slash = global.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : global.substr(0, slash);
}

// The global names that `name`, written inside the asset `near`, may mean, best first.
inline std::vector<std::string> Candidates(std::string_view name, std::string_view near) {
    std::vector<std::string> out;
    auto folder = FolderOf(near);
    if (!folder.empty()) out.push_back(std::string(folder) + "/" + std::string(name));
    out.emplace_back(name);
    return out;
}

// "bundle|asset" split in two; nothing unless there is exactly one bar with text on both sides.
inline std::optional<std::pair<std::string, std::string>> SplitResourceName(std::string_view name) {
    auto bar = name.find('|');
    if (bar == std::string_view::npos || bar == 0 || bar + 1 == name.size()) return std::nullopt;
    if (name.find('|', bar + 1) != std::string_view::npos) return std::nullopt;
    return std::pair{std::string(name.substr(0, bar)), std::string(name.substr(bar + 1))};
}

// Own names go into the manifest's "|" and "," separated lines and into paths.
inline bool IsValidOwnName(std::string_view name) {
    if (name.empty() || name.front() == '#') return false;
    for (char c : name) {
        if (c == '|' || c == ',' || c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

}  // namespace engine::names
