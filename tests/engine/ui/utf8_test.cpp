#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

namespace {

// Both readings step over a malformed byte alike: one drops it, the other
// shows it as U+FFFD, and neither swallows the well-formed text after it.
TEST(Utf8, MalformedBytesAreDroppedOrReplacedOneByOne) {
    struct Case {
        const char* what;
        std::string_view text;
        std::u32string dropped;
        std::u32string replaced;
    } cases[] = {
        {"well formed", "a\xC3\xA9\xE7\x85\x8E\xF0\x9F\x98\x80", U"a\u00E9\u714E\U0001F600",
         U"a\u00E9\u714E\U0001F600"},
        {"a lone continuation byte",
         "a\x80"
         "b",
         U"ab", U"a\uFFFDb"},
        {"cut off at the end", "a\xE7\x85", U"a", U"a\uFFFD\uFFFD"},
        {"cut off by a new character",
         "\xE7\x85"
         "b",
         U"b", U"\uFFFD\uFFFDb"},
        {"an overlong slash", "\xC0\xAF", U"", U"\uFFFD\uFFFD"},
        {"a surrogate half",
         "\xED\xA0\x80"
         "c",
         U"c", U"\uFFFD\uFFFD\uFFFDc"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a written U+FFFD stays", "\xEF\xBF\xBD", U"\uFFFD", U"\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::utf8::Decode(c.text), c.dropped);
        EXPECT_EQ(engine::utf8::DecodeReplacing(c.text), c.replaced);
    }
    EXPECT_EQ(engine::utf8::Encode(engine::utf8::Decode(cases[0].text)), cases[0].text);
}

}  // namespace
