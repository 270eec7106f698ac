/*
 * Spells visitors and chapter numbers as the short parts used in text keys, by table and by range.
 */
#include "story/data/story_types.h"

#include <array>

namespace story {

std::string_view TextWord(NpcType type) {
    static constexpr std::array<std::string_view, kVisitorCount + 1> kWords = {
        "",           "dog",    "girl",      "boss",       "it",         "woman",   "boy",      "cat",
        "little_boy", "rapper", "grandpa",   "cartoonist", "aunty",      "college", "little_c", "rock_girl",
        "twins",      "fisher", "astronaut", "driver",     "naturalist", "reporter"};
    // kWords is indexed by the enum's number, so its order must follow NpcType.
    return IsVisitor(type) ? kWords[size_t(type)] : std::string_view();
}

std::string ChapterSuffix(int chapter) {
    // The higher range is tested first, or 201 would become "s101" instead of "n1".
    if (chapter >= 200) return "n" + std::to_string(chapter - 200);
    if (chapter >= 100) return "s" + std::to_string(chapter - 100);
    return std::to_string(chapter);
}

}  // namespace story
