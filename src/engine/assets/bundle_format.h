#pragma once
// The bundle file, written by the packer and read by the game. All integers
// are little-endian.
//
//   header  "LLBUNDLE", u32 format version, u32 CRC-32 of everything after the header
//   index   u32 entry count, then per entry:
//             u8 kind length, kind, u16 name length, name,
//             u32 memory size, u64 offset, u64 length
//   data    the entries' bytes; an offset counts from the end of the index
//
// What an entry holds depends on its kind:
//   sprite            CBOR {page, uv, size, pivot, border}: page names an atlas entry
//   atlas             u32 width, u32 height, zlib stream of premultiplied RGBA rows from the top
//   clip              CBOR {seconds, ogg (bytes)}
//   text, shader      UTF-8 text
//   anything else     CBOR of a YAML tree whose maps carry "#src": "file:line"
//
// The platform bundle holds more entries: "AssetBundleManifest"
// (bundle-manifest: {bundle: [every bundle it needs, direct or not]}),
// "catalog" ({kind: {global name: [bundle, own name]}}) and "PagesDrawn"
// (bundle-pages: {bundle: ["bundle|page", ...]}, the atlas pages of it and of
// the bundles it needs that hold a picture any of them names; a library built
// without it takes every page of them). The CRC in the header is the one the
// manifest lists for the bundle.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::bundle {

inline constexpr std::string_view kMagic = "LLBUNDLE";
inline constexpr uint32_t kFormatVersion = 1;
inline constexpr size_t kHeaderSize = 16;

inline constexpr std::string_view kManifestFile = "AssetDatabase.manifest";
inline constexpr std::string_view kPlatform = "Linux";
inline constexpr std::string_view kDependenciesEntry = "AssetBundleManifest";
inline constexpr std::string_view kCatalogEntry = "catalog";
inline constexpr std::string_view kPagesDrawnEntry = "PagesDrawn";

// Atlas pages hold this many pixels per design unit, so that pictures stay
// sharp on screens larger than the design.
inline constexpr double kAtlasPixelsPerUnit = 1.5;

// Kinds that the packer makes from files other than YAML; a YAML file cannot claim them.
inline constexpr std::string_view kSprite = "sprite";
inline constexpr std::string_view kAtlas = "atlas";
inline constexpr std::string_view kClip = "clip";
inline constexpr std::string_view kText = "text";
inline constexpr std::string_view kShader = "shader";
inline constexpr std::string_view kTemplate = "template";
inline constexpr std::string_view kScene = "scene";
inline constexpr std::string_view kDependencies = "bundle-manifest";
inline constexpr std::string_view kCatalog = "catalog";
inline constexpr std::string_view kPagesDrawn = "bundle-pages";

inline bool IsReservedKind(std::string_view kind) {
    return kind == kSprite || kind == kAtlas || kind == kClip || kind == kText || kind == kShader ||
           kind == kDependencies || kind == kCatalog || kind == kPagesDrawn;
}

}  // namespace engine::bundle
