/*
 * Turns the source folder of one bundle into a written bundle and a JSON record of what it
 * provides and refers to. PackBundle reads bundle.yaml, lists the sources in sorted order and
 * hands each to Packing::Add, which makes entries by file extension. Packing::Finish comes once,
 * after the last source, because story texts are joined and pictures laid on atlas pages only when
 * all of them are known. Between the two, entries and their provided records grow in step, and
 * later steps find them by index. Input that breaks a rule ends the packing through Fail, with the
 * place it came from.
 */
#include "bundle_builder.h"

#include "atlas.h"
#include "bundle_writer.h"
#include "engine/assets/asset_names.h"
#include "engine/assets/bundle_format.h"
#include "engine/render/shader_includes.h"
#include "pack_error.h"
#include "run.h"
#include "story_text.h"
#include "svg_sheet.h"

#include <zlib.h>

#include <algorithm>
#include <map>
#include <regex>

namespace packer {
namespace fs = std::filesystem;
namespace format = engine::bundle;
namespace {

// How a bundle's pictures are laid on its atlas pages (bundle.yaml's `pages`
// and `shared_pages`).
struct PageLayout {
    bool perSheet = false;            // each sheet's pictures on pages of their own
    std::vector<std::string> shared;  // ...but pictures named so share pages, whatever their sheet
    std::string where;                // bundle.yaml, for messages
};

// A picture's own name against a pattern where '*' stands for any run of characters.
bool MatchesPattern(std::string_view pattern, std::string_view name) {
    // Splits at the first '*' and tries the rest at each later position, so a pattern may hold
    // several stars. "btn_*_on" against "btn_buy_on" has the head "btn_" and then tries "buy_on",
    // "uy_on", "y_on" and "_on", the last of which matches.
    size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == name;
    std::string_view head = pattern.substr(0, star), rest = pattern.substr(star + 1);
    if (!name.starts_with(head)) return false;
    // The end of the name counts as a position too, so a star can stand for no characters and
    // "btn_*" matches "btn_" itself.
    for (size_t at = head.size(); at <= name.size(); ++at)
        if (MatchesPattern(rest, name.substr(at))) return true;
    return false;
}

PageLayout ReadPageLayout(const Json& options) {
    PageLayout layout;
    // The options must carry "#src", since reading through a const reference cannot add a missing
    // key.
    const std::string& where = options["#src"].get_ref<const std::string&>();
    layout.where = where;
    if (auto pages = options.find("pages"); pages != options.end()) {
        if (*pages != "per_sheet" && *pages != "shared")
            Fail(where, "pages: expected per_sheet or shared, not {}", pages->dump());
        layout.perSheet = *pages == "per_sheet";
    }
    if (auto shared = options.find("shared_pages"); shared != options.end()) {
        // This relies on `pages` having been read first. Without that key perSheet stays false, so
        // shared_pages alone is refused.
        if (!layout.perSheet) Fail(where, "shared_pages: only a bundle with pages: per_sheet has them");
        if (!shared->is_array()) Fail(where, "shared_pages: expected a list of picture names");
        for (auto& pattern : *shared) {
            if (!pattern.is_string() || pattern.get_ref<const std::string&>().empty())
                Fail(where, "shared_pages: expected picture names ('*' for any characters), not {}",
                     pattern.dump());
            layout.shared.push_back(pattern);
        }
    }
    return layout;
}

// What one bundle is being made of, and what its trees name.
class Packing {
public:
    Packing(const BundleJob& job, std::string bundle, std::string storyText, PageLayout pages)
        : job_(job), bundle_(std::move(bundle)), storyText_(std::move(storyText)), pages_(std::move(pages)) {}

    void Add(const fs::path& path) {
        std::string shown = Shown(path);
        std::string folder = fs::relative(path.parent_path(), job_.assets).generic_string();
        // A file directly in the assets folder has the relative folder ".", which would otherwise
        // become part of its global name.
        if (folder == ".") folder.clear();
        std::string ext = path.extension().string();
        std::string stem = path.stem().string();
        if (ext == ".svg") {
            AddSheet(path, shown, folder);
        } else if (ext == ".yaml" && !storyText_.empty()) {
            // Once the bundle has a story text name, each YAML source is taken as story text and
            // none as a template or table, so this test must come before the plain .yaml one. No
            // entry is made until Finish joins them.
            storyTexts_.Add(job_.folder, path, shown);
        } else if (ext == ".yaml") {
            AddTree(path, shown, folder, stem);
        } else if (ext == ".sfx" || ext == ".abc") {
            Sound sound =
                ext == ".sfx" ? RenderEffect(path, shown, job_.tools) : RenderTune(path, shown, job_.tools);
            Json clip = {{"seconds", sound.seconds}, {"ogg", Json::binary(sound.ogg)}};
            // The memory size is that of the decoded sound, not of the packed ogg: two bytes per
            // sample and channel, so two seconds of stereo count as eight times the sample rate.
            auto pcmBytes = uint32_t(sound.seconds * kSampleRate * sound.channels * 2);
            AddEntry(format::kClip, stem, folder, shown, Json::to_cbor(clip), pcmBytes);
        } else if (ext == ".glsl" && stem.starts_with("_")) {
            return;  // a part that whole shaders include
        } else if (ext == ".txt" || ext == ".json" || ext == ".glsl") {
            auto text = ReadFile(path);
            if (ext == ".glsl") text = ExpandIncludes(path, job_.assets / "shaders", shown, text);
            std::vector<uint8_t> bytes(text.begin(), text.end());
            // Taken before the call, because there the bytes are moved into a parameter and the
            // order in which arguments are evaluated is not fixed.
            uint32_t size = uint32_t(bytes.size());
            AddEntry(ext == ".glsl" ? format::kShader : format::kText, stem, folder, shown, std::move(bytes),
                     size);
        } else {
            Fail(shown, "a '{}' file is not an asset source (docs/assets.md lists the kinds)", ext);
        }
    }

    // A part is read from beside the shader, else from the folder of the shared shaders.
    static std::vector<char> ExpandIncludes(const fs::path& path, const fs::path& shared,
                                            const std::string& shown, const std::vector<char>& text) {
        std::string error;
        auto whole = engine::ExpandShaderIncludes(
            std::string_view(text.data(), text.size()),
            [&](const std::string& name) -> std::optional<std::string> {
                fs::path part = path.parent_path() / name;
                // The shader's own folder is tried first, so a part there takes the place of a
                // shared one with the same name.
                if (!fs::is_regular_file(part)) part = shared / name;
                if (!fs::is_regular_file(part)) return std::nullopt;
                auto bytes = ReadFile(part);
                return std::string(bytes.begin(), bytes.end());
            },
            error);
        if (!whole) Fail(shown, "{}", error);
        return {whole->begin(), whole->end()};
    }

    Json Finish() {
        // The joined texts must become an entry before the atlas pages are appended, or entries_
        // and provides_ would no longer agree by index.
        if (!storyText_.empty()) {
            std::string folder = fs::relative(job_.folder, job_.assets).generic_string();
            auto bytes = Json::to_cbor(storyTexts_.Finish(job_.tools.opencc));
            auto memory = uint32_t(bytes.size() * 2);
            AddEntry(kStoryTextKind, storyText_, folder, Shown(job_.folder), std::move(bytes), memory);
        }
        // A pattern that matches nothing stops the packing, so a misspelt or since renamed picture
        // does not quietly lose its place on the shared pages.
        for (auto& pattern : pages_.shared) {
            bool named = std::any_of(pictures_.begin(), pictures_.end(),
                                     [&](const Picture& p) { return MatchesPattern(pattern, p.name); });
            if (!named)
                Fail(pages_.where, "shared_pages: '{}' names no picture of bundle {}", pattern, bundle_);
        }
        Atlas atlas = PackAtlas(pictures_, pictureGroups_);
        for (size_t n = 0; n < atlas.pages.size(); ++n) {
            const AtlasPage& page = atlas.pages[n];
            std::vector<uint8_t> bytes;
            // A page starts with its width and height, four bytes each, lowest byte first: a width
            // of 260 is written as 4, 1, 0, 0. The zlib stream follows from byte 8.
            for (uint32_t v : {uint32_t(page.width), uint32_t(page.height)})
                for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
            // `packed` goes in as the room available and comes out as the length used, hence one
            // resize to the upper bound before compressing and one to trim after it.
            uLongf packed = compressBound(page.rgba.size());
            bytes.resize(8 + packed);
            compress2(bytes.data() + 8, &packed, page.rgba.data(), page.rgba.size(), Z_BEST_COMPRESSION);
            bytes.resize(8 + packed);
            // Pages bypass AddEntry, whose name check refuses a leading '#', and get no record in
            // provides_. As they come after all other entries, the earlier indices still fit both
            // lists.
            entries_.push_back(
                {std::string(format::kAtlas), PageName(n), uint32_t(page.rgba.size()), std::move(bytes)});
        }
        for (size_t i = 0; i < pictures_.size(); ++i) {
            const Picture& p = pictures_[i];
            const Placement& at = atlas.placements[i];
            Json record = {{"page", PageName(size_t(at.page))},
                           {"uv", {at.uv.x, at.uv.y, at.uv.z, at.uv.w}},
                           {"size", {p.size.x, p.size.y}},
                           {"pivot", {p.pivot.x, p.pivot.y}},
                           {"border", {p.border.x, p.border.y, p.border.z, p.border.w}}};
            // AddSheet left these bytes empty, since a picture's page and uv are known only after
            // the whole atlas is packed.
            entries_[pictureEntries_[i]].bytes = Json::to_cbor(record);
            // Entries and what they provide go side by side: the link step learns from this
            // which pages the pictures that bundles name lie on.
            provides_[pictureEntries_[i]]["page"] = PageName(size_t(at.page));
        }

        WrittenBundle written = WriteBundle(job_.output, entries_);
        Json assets = Json::array();
        for (auto& e : entries_) {
            // Atlas pages are left out of this list, which pairs each other entry's own name with
            // its memory size.
            if (e.kind != format::kAtlas) assets.push_back({e.name, e.memorySize});
        }
        return {{"bundle", bundle_}, {"crc", written.crc},    {"hash", written.hash},
                {"assets", assets},  {"provides", provides_}, {"refs", refs_}};
    }

private:
    std::string Shown(const fs::path& path) const {
        // Relative to the parent of the assets folder, so messages keep that folder's name: with
        // assets at /src/assets, /src/assets/ui/a.svg is shown as assets/ui/a.svg.
        return fs::relative(path, job_.assets.parent_path()).generic_string();
    }
    // The leading '#' keeps page names apart from those of sources, which may not begin with it.
    static std::string PageName(size_t n) { return "#atlas" + std::to_string(n); }

    // Group 0 shares its pages with the whole bundle; with pages of their own, each sheet is a group.
    int PageGroup(const std::string& picture, int sheet) const {
        // Without per-sheet pages the sheet number is ignored. With them, a picture of the third
        // sheet gets group 3, or 0 when a shared pattern matches its name.
        if (!pages_.perSheet) return 0;
        for (auto& pattern : pages_.shared)
            if (MatchesPattern(pattern, picture)) return 0;
        return sheet;
    }

    // Adds to entries_ and provides_ together, so one index serves both. Own names are unique in
    // the whole bundle, whatever the folder or kind: a sprite "coin" and a sound "coin" cannot
    // both be in it.
    void AddEntry(std::string_view kind, const std::string& own, const std::string& folder,
                  const std::string& where, std::vector<uint8_t> bytes, uint32_t memory) {
        if (!engine::names::IsValidOwnName(own))
            Fail(where, "'{}' cannot name an asset: no '|', ',', '/' or leading '#'", own);
        auto [seen, fresh] = owners_.emplace(own, where);
        if (!fresh)
            Fail(where, "bundle {} already has an asset named '{}', from {}", bundle_, own, seen->second);
        // The folder "ui/shop" and the own name "coin" give "ui/shop/coin".
        std::string global = folder.empty() ? own : folder + "/" + own;
        provides_.push_back({{"kind", kind}, {"global", global}, {"own", own}, {"where", where}});
        entries_.push_back({std::string(kind), own, memory, std::move(bytes)});
    }

    void AddSheet(const fs::path& path, const std::string& shown, const std::string& folder) {
        auto pictures = RenderSheet(path, shown);
        if (pictures.empty()) Fail(shown, "has no top-level <g id=\"...\">, so no picture");
        // Counting starts at 1, which leaves 0 free for the group of shared pages.
        int sheet = ++sheets_;
        for (auto& p : pictures) {
            pictureGroups_.push_back(PageGroup(p.name, sheet));
            // The size now is the index that the AddEntry below will fill, so this must run before
            // it. The picture is moved away last, as its name and place are still read until then.
            pictureEntries_.push_back(entries_.size());
            AddEntry(format::kSprite, p.name, folder, p.where, {}, uint32_t(p.width * p.height * 4));
            pictures_.push_back(std::move(p));
        }
    }

    void AddTree(const fs::path& path, const std::string& shown, const std::string& folder,
                 const std::string& own) {
        Json tree = ReadYaml(path, shown);
        if (!tree.is_object())
            Fail(At(shown, 1), "a template must be a map (a table starts with kind: data)");
        std::string kind(format::kTemplate);
        if (auto k = tree.find("kind"); k != tree.end()) {
            static const std::regex kindName("[a-z][a-z0-9-]*");
            if (!k->is_string() || !std::regex_match(k->get<std::string>(), kindName))
                Fail(tree["#src"].get<std::string>(), "kind: expected a lower-case name");
            // Copied out before the erase, which ends the life of `k`. The packed tree goes
            // without its kind, as the entry carries it.
            kind = k->get<std::string>();
            if (format::IsReservedKind(kind))
                Fail(tree["#src"].get<std::string>(), "kind: {} is made from other files, not YAML", kind);
            tree.erase(k);
        }
        // A scene file main.yaml is accepted only in the bundle scene/main, so its own name
        // settles the bundle.
        if (kind == format::kScene && bundle_ != "scene/" + own)
            Fail(tree["#src"].get<std::string>(), "a scene lives in the bundle scene/{}, not {}", own,
                 bundle_);
        std::string global = folder.empty() ? own : folder + "/" + own;
        // Runs after `kind` is erased, so the kind is not searched for references; the tree's
        // global name goes with each one as `near`.
        CollectRefs(tree, global, tree["#src"].get<std::string>());
        auto bytes = Json::to_cbor(tree);
        uint32_t memory = uint32_t(bytes.size() * 4);  // a parsed tree takes some times its packed size
        AddEntry(kind, own, folder, tree["#src"].get<std::string>(), std::move(bytes), memory);
    }

    // `use` names a template and `image` a picture: both must exist. Any other
    // text that looks like a global name only makes a dependency if it is one.
    void CollectRefs(const Json& value, const std::string& near, const std::string& where) {
        // At least one '/' is needed: "ui/coin" looks like a global name, "coin" does not.
        static const std::regex globalName("[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)+");
        if (value.is_object()) {
            // The nearest enclosing map with its own "#src" gives the place for messages; a map
            // without one takes over its parent's.
            std::string here = value.value("#src", where);
            for (auto& [key, item] : value.items()) {
                if (key == "#src") continue;
                // Only text counts as a firm reference here. A `use` or `image` holding a map or
                // list is searched like any other value.
                if (item.is_string() && (key == "use" || key == "image")) {
                    std::string kind(key == "use" ? format::kTemplate : format::kSprite);
                    refs_.push_back(
                        {{"kind", kind}, {"key", key}, {"name", item}, {"near", near}, {"where", here}});
                } else {
                    CollectRefs(item, near, here);
                }
            }
        } else if (value.is_array()) {
            for (auto& item : value) CollectRefs(item, near, where);
        } else if (value.is_string() && std::regex_match(value.get<std::string>(), globalName)) {
            // Having no `kind` or `key` marks this as a possible name rather than a required one.
            // Repeats are not merged, so each mention gets a record with its own place.
            refs_.push_back({{"name", value}, {"near", near}, {"where", where}});
        }
    }

    // Held by reference, so the job must outlive this object; PackBundle keeps its normalised copy
    // in scope until Finish returns.
    const BundleJob& job_;
    std::string bundle_;
    std::string storyText_;  // the own name of the joined story texts, when this bundle holds them
    StoryTextJoin storyTexts_;
    std::vector<BundleEntry> entries_;
    std::map<std::string, std::string> owners_;  // own name -> where it was defined
    PageLayout pages_;
    int sheets_ = 0;
    // This list and the two below run in parallel, one element per picture. Entries are remembered
    // by index because entries_ may move its elements as it grows.
    std::vector<Picture> pictures_;
    std::vector<int> pictureGroups_;
    std::vector<size_t> pictureEntries_;
    // Both lists start as arrays, so that a bundle with nothing to record gives an empty list
    // rather than null.
    Json provides_ = Json::array();
    Json refs_ = Json::array();
};

}  // namespace

std::string ReadBundleName(const fs::path& bundleYaml, const std::string& shown) {
    Json tree = ReadYaml(bundleYaml, shown);
    // "ui/shop_2" passes; "UI/shop", "ui/" and "/ui" do not, as each part needs at least one
    // allowed character.
    static const std::regex bundleName("[a-z0-9_]+(/[a-z0-9_]+)*");
    if (!tree.is_object() || !tree.contains("bundle")) Fail(At(shown, 1), "expected bundle: <name>");
    const Json& name = tree["bundle"];
    if (!name.is_string() || !std::regex_match(name.get<std::string>(), bundleName))
        Fail(tree["#src"].get<std::string>(), "bundle: expected a lower-case name with '/' between parts");
    // Unknown keys are refused, so a misspelt option cannot pass unnoticed. The whole file is
    // checked here, although only the name is returned.
    for (auto& [key, value] : tree.items()) {
        if (key != "bundle" && key != "story_text" && key != "pages" && key != "shared_pages" &&
            key != "#src")
            Fail(tree["#src"].get<std::string>(), "{}: no such key", key);
    }
    return name.get<std::string>();
}

std::vector<fs::path> BundleSources(const fs::path& folder) {
    std::vector<fs::path> out;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        std::string name = path.filename().string();
        if (name.starts_with('.')) {
            // Skipping the entry alone would not be enough: the iterator would still go down into
            // the hidden folder.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_directory()) {
            // A subfolder with its own bundle.yaml is a separate bundle, so none of its files are
            // packed into this one.
            if (fs::exists(path / "bundle.yaml")) it.disable_recursion_pending();
            continue;
        }
        // bundle.yaml describes the bundle; notes beside the sources are for people.
        if (name == "bundle.yaml" || path.extension() == ".md") continue;
        out.push_back(path);
    }
    // Directory order is unspecified. Sorting fixes the order of entries, the sheet numbers and so
    // the atlas layout, whichever file system the sources lie on.
    std::sort(out.begin(), out.end());
    return out;
}

Json PackBundle(const BundleJob& job) {
    // Made absolute because the parent of the assets folder is asked for later, and that of a bare
    // "assets" would be an empty path.
    fs::path assets = fs::absolute(job.assets).lexically_normal();
    BundleJob normal = job;
    normal.assets = assets;
    normal.folder = fs::absolute(job.folder).lexically_normal();
    std::string shownYaml =
        fs::relative(normal.folder / "bundle.yaml", assets.parent_path()).generic_string();
    Json options = ReadYaml(normal.folder / "bundle.yaml", shownYaml);
    std::string storyText = options.value("story_text", "");
    Packing packing(normal, ReadBundleName(normal.folder / "bundle.yaml", shownYaml), storyText,
                    ReadPageLayout(options));
    for (auto& path : BundleSources(normal.folder)) packing.Add(path);
    return packing.Finish();
}

}  // namespace packer
