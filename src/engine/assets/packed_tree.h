#pragma once
// The packed trees of bundle entries (CBOR). Bundles may come from a download,
// so a tree is read only down to a depth far beyond any the packer writes: the
// decoder recurses once a level, and a corrupt entry of endlessly nested arrays
// would otherwise run it off the stack.

#include "engine/scene/json_value.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

inline constexpr size_t kMaxPackedTreeDepth = 256;

// The tree the bytes hold; throws Json::parse_error when they hold none, or
// one nested deeper than kMaxPackedTreeDepth.
Json DecodePackedTree(std::span<const uint8_t> bytes);

}  // namespace engine
