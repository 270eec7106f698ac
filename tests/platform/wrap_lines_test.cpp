/*
 * Runs WrapLines over a table of texts and widths and compares the wrapped result.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

namespace {

TEST(WrapLines, BreaksAtSpacesAndLongPathsAfterASlash) {
    struct Case {
        std::string text;
        size_t width;
        std::string wrapped;
    };
    // At width 12 "the bundles are" would take 15, so the space becomes the break; a slash stays
    // on its line.
    const Case cases[] = {
        {"short", 10, "short"},
        {"the bundles are missing", 12, "the bundles\nare missing"},
        {"at /home/cook/share/lantern-lane/x.manifest now", 16,
         "at\n/home/cook/\nshare/\nlantern-lane/\nx.manifest now"},
        {"abcdefghijklmnop", 5, "abcde\nfghij\nklmno\np"},
        {"", 5, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::WrapLines(c.text, c.width), c.wrapped) << c.text;
}

}  // namespace
