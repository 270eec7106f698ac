/*
 * Turns JSON trees into checked tables, one per visitor. Read loads the trees and passes them to
 * FromTrees, which fills the chapter lists first and the dialogue second, because each visitor's
 * dialogue is compared with its list as soon as it is read. The small helpers fetch one field each
 * and report faults by throwing, so a bad field ends the whole read and no half-filled table gets
 * out.
 */
#include "story/data/story_tables.h"

#include "engine/assets/asset_kinds.h"
#include "engine/assets/asset_library.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace story {
namespace {

using engine::DataError;
using engine::Json;

// Where the packer found the node; "?" when it does not say, as in a node that is no map.
std::string Where(const Json& node) {
    auto src = node.find("#src");
    return src != node.end() && src->is_string() ? src->get<std::string>() : "?";
}

[[noreturn]] void Fail(const Json& node, std::string_view key, std::string_view what) {
    throw DataError(fmt::format("{}: {}: {}", Where(node), key, what));
}

const Json& Need(const Json& node, std::string_view key) {
    // On a node that is no map, find gives end as well, so it is reported as missing.
    auto found = node.find(key);
    if (found == node.end()) Fail(node, key, "missing");
    return *found;
}

// An absent text reads as empty; callers that need one must check for that themselves.
std::string Text(const Json& node, std::string_view key) {
    auto found = node.find(key);
    if (found == node.end()) return {};
    if (!found->is_string()) Fail(node, key, "expected a text");
    return found->get<std::string>();
}

// The fallback is not held to the range. Callers use this to tell an absent field from a bad one:
// -1 with a range of 1 to 299 can only mean the field was not there.
int Number(const Json& node, std::string_view key, int fallback, int low, int high) {
    auto found = node.find(key);
    if (found == node.end()) return fallback;
    // The type is tested before the value is fetched; a number stored as a float, such as 3.0, is
    // refused too.
    if (!found->is_number_integer() || found->get<int>() < low || found->get<int>() > high)
        Fail(node, key, fmt::format("expected a whole number from {} to {}", low, high));
    return found->get<int>();
}

bool Flag(const Json& node, std::string_view key) {
    auto found = node.find(key);
    if (found == node.end()) return false;
    if (!found->is_boolean()) Fail(node, key, "expected true or false");
    return found->get<bool>();
}

// Optional fields fall back to defaults when absent, so without this check a misspelt "shake"
// would pass silently as false.
void OnlyKeys(const Json& node, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : node.items()) {
        if (key == "#src") continue;
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(node, key, "no such field");
    }
}

TableLine ReadLine(const Json& node) {
    // Thrown directly, since a node that is no map has no "#src" for Fail to name.
    if (!node.is_object()) throw DataError("a line must be a map");
    OnlyKeys(node,
             {"key", "speaker", "gesture", "next_standby", "sound", "shake", "picture", "auto_advance"});
    TableLine line;
    line.key = Text(node, "key");
    std::string speaker = Text(node, "speaker");
    auto parsed = engine::ParseEnum<Speaker>(speaker);
    if (!parsed)
        Fail(node, "speaker", fmt::format("'{}' is none of visitor, player, dog, unnamed, none", speaker));
    line.speaker = *parsed;
    line.gesture = Text(node, "gesture");
    // 0, which is also the default, leaves the pose alone; 1 to 4 name one, the same range as a
    // chapter row's standby.
    line.nextStandby = Number(node, "next_standby", 0, 0, 4);
    line.sound = Text(node, "sound");
    line.shake = Flag(node, "shake");
    line.picture = Text(node, "picture");
    line.autoAdvance = Flag(node, "auto_advance");
    // Comes last as it needs both fields. A line with picture "cg2" still needs a key; one that
    // plays a scripted scene may go without.
    if (line.key.empty() && !IsScriptedScene(line.picture)) Fail(node, "key", "missing on a line with words");
    return line;
}

std::vector<TableLine> ReadLines(const Json& chapter, std::string_view half) {
    const Json& lines = Need(chapter, half);
    if (!lines.is_array()) Fail(chapter, half, "expected a list of lines");
    std::vector<TableLine> out;
    out.reserve(lines.size());  // kept for the whole run: no room beyond the lines
    for (const Json& line : lines) out.push_back(ReadLine(line));
    return out;
}

NpcType VisitorOf(const Json& node, std::string_view key, std::string_view name) {
    // The name has to parse and also lie in 1..21, which lets callers use the result as an index
    // into visitors_.
    auto type = engine::ParseEnum<NpcType>(name);
    if (!type || !IsVisitor(*type)) Fail(node, key, fmt::format("'{}' is no visitor", name));
    return *type;
}

void ReadDialogue(const Json& tree, VisitorTable& table) {
    const Json& chapters = Need(tree, "chapters");
    if (!chapters.is_array()) Fail(tree, "chapters", "expected a list");
    table.dialogue.reserve(chapters.size());
    for (const Json& node : chapters) {
        OnlyKeys(node, {"chapter", "before", "after"});
        // -1 stands for an absent number and is reported below, once both halves have been read.
        TableChapter chapter{Number(node, "chapter", -1, 1, 299), ReadLines(node, "before"),
                             ReadLines(node, "after")};
        if (chapter.chapter < 0) Fail(node, "chapter", "missing");
        // Find sees only the chapters added so far, so this has to run before the push_back, or
        // each chapter would find itself.
        if (table.Find(chapter.chapter)) Fail(node, "chapter", fmt::format("{} twice", chapter.chapter));
        table.dialogue.push_back(std::move(chapter));
    }
}

void ReadChapters(const Json& node, VisitorTable& table) {
    for (const Json& row : Need(node, "chapters")) {
        OnlyKeys(row, {"chapter", "level", "cg", "standby"});
        table.chapters.push_back({Number(row, "chapter", -1, 1, 299), Text(row, "level"), Flag(row, "cg"),
                                  Number(row, "standby", 1, 1, 4)});
        // The row is checked where it already sits in the table; the throw abandons the whole set
        // of tables, so a bad row is not left behind.
        if (table.chapters.back().chapter < 0 || table.chapters.back().level.empty())
            Fail(row, "chapter", "needs a number and a level");
    }
    for (const Json& tap : Need(node, "taps")) {
        if (!tap.is_string()) Fail(node, "taps", "expected texts");
        table.taps.push_back(tap.get<std::string>());
    }
}

// Every chapter the book lists has lines, and no lines belong to a chapter it does not list.
void CheckSameChapters(const Json& tree, NpcType type, const VisitorTable& table) {
    std::set<int> listed, spoken;
    for (const ChapterRow& row : table.chapters) listed.insert(row.chapter);
    for (const TableChapter& chapter : table.dialogue) spoken.insert(chapter.chapter);
    // Sets are compared, so the order of chapters in either table does not matter. Lines for 1 and
    // 2 against a list of 1, 2 and 3 fail, and the message shows both.
    if (listed != spoken)
        Fail(tree, "chapters",
             fmt::format("{} speaks chapters {} but the chapter list has {}", engine::EnumName(type),
                         fmt::join(spoken, ","), fmt::join(listed, ",")));
}

}  // namespace

// The pointer leads into dialogue and holds only while that vector is not changed.
const TableChapter* VisitorTable::Find(int chapter) const {
    for (const TableChapter& c : dialogue)
        if (c.chapter == chapter) return &c;
    return nullptr;
}

std::shared_ptr<const StoryTables> StoryTables::FromTrees(const std::vector<Json>& visitors,
                                                          const Json& chapters) {
    auto tables = std::make_shared<StoryTables>();
    const Json& list = Need(chapters, "visitors");
    if (!list.is_object()) Fail(chapters, "visitors", "expected a map from visitor to its chapters");
    for (const auto& [name, node] : list.items()) {
        if (name == "#src") continue;
        OnlyKeys(node, {"chapters", "taps"});
        // The name is passed twice, as the key to blame and as the word to parse. Element 0 is
        // never filled, as VisitorOf refuses everything outside 1..21.
        ReadChapters(node, tables->visitors_[size_t(VisitorOf(list, name, name))]);
    }
    std::set<NpcType> seen;
    for (const Json& tree : visitors) {
        NpcType type = VisitorOf(tree, "visitor", Text(tree, "visitor"));
        // insert reports false in second when the visitor was already there.
        if (!seen.insert(type).second) Fail(tree, "visitor", "a second table of this visitor");
        ReadDialogue(tree, tables->visitors_[size_t(type)]);
        // Relies on the chapter list filled above. A visitor with lines but no entry in the list
        // fails here, as its set of listed chapters is empty.
        CheckSameChapters(tree, type, tables->visitors_[size_t(type)]);
    }
    // Catches a visitor whose tree was not passed in at all, which the loop above cannot notice.
    for (int t = 1; t <= kVisitorCount; ++t)
        if (!seen.contains(NpcType(t)))
            Fail(chapters, "visitors", fmt::format("no table of {}", engine::EnumName(NpcType(t))));
    return tables;
}

std::shared_ptr<const StoryTables> StoryTables::Read(engine::AssetLibrary& library) {
    auto tree = [&](std::string_view name) {
        auto asset = std::static_pointer_cast<const engine::DataAsset>(
            library.LoadFrom(kBundle, name, engine::DataAsset::kKind));
        return asset->root;
    };
    std::vector<Json> visitors;
    // Each tree is loaded by the visitor's enum name, but FromTrees files it by its own "visitor"
    // field, not by its place in this list.
    for (int t = 1; t <= kVisitorCount; ++t) visitors.push_back(tree(engine::EnumName(NpcType(t))));
    return FromTrees(visitors, tree(kChaptersName));
}

const VisitorTable& StoryTables::Of(NpcType type) const {
    // Any type outside 1..21 gets element 0, which stays empty, so the caller has a valid
    // reference in every case.
    return visitors_[IsVisitor(type) ? size_t(type) : 0];
}

}  // namespace story
