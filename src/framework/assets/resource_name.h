#pragma once
// Resource names: "bundle path|asset name" in one string, with exactly one bar.

#include "engine/assets/asset_names.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace framework {

struct ResourceName {
    std::string bundle;
    std::string asset;
};

// Nothing unless the name has exactly one bar with text on both sides.
inline std::optional<ResourceName> SplitResourceName(std::string_view name) {
    auto split = engine::names::SplitResourceName(name);
    if (!split) return std::nullopt;
    return ResourceName{std::move(split->first), std::move(split->second)};
}

// Asset names that differ only in the case of ASCII letters.
inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace framework
