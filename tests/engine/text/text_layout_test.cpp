#include "engine/text/text_layout.h"
#include "engine/text/font_library.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::FontLibrary;
using engine::LayoutOptions;
using engine::ParseMarkup;
using engine::TextLayout;

TextLayout Lay(const std::string& text, float size = 24, float wrapWidth = 0) {
    LayoutOptions options;
    options.fontSize = size;
    options.wrapWidth = wrapWidth;
    return TextLayout(ParseMarkup(text), options);
}

TEST(Fonts, LatinIsQuicksandAndHanFollowsTheLanguage) {
    FontLibrary& fonts = FontLibrary::Get();
    EXPECT_EQ(fonts.FamilyFor("Lantern Lane"), "Quicksand");
    EXPECT_EQ(fonts.FamilyFor("Lantern Lane", true), "Quicksand");
    EXPECT_EQ(fonts.FamilyFor("\xE7\x82\x92\xE9\xA5\xAD"), "Noto Sans CJK SC");  // 炒饭
    struct {
        const char* language;
        const char* family;
    } cases[] = {{"ja", "Noto Sans CJK JP"},
                 {"ko", "Noto Sans CJK KR"},
                 {"zh-Hant", "Noto Sans CJK TC"},
                 {"zh-Hans", "Noto Sans CJK SC"}};
    uint64_t version = fonts.version();
    for (auto& c : cases) {
        fonts.SetLanguage(c.language);
        EXPECT_EQ(fonts.FamilyFor("\xE5\xAD\x97"), c.family) << c.language;  // 字
    }
    EXPECT_GT(fonts.version(), version);
    fonts.SetLanguage("en");
    // Hangul and kana come from the CJK faces whatever the language.
    EXPECT_EQ(fonts.FamilyFor("\xED\x95\x9C"), "Noto Sans CJK SC");  // 한
}

TEST(TextLayout, WrapsWordsWithinTheWidth) {
    const std::string text = "Crispy pancakes with a fried egg and spring onion";
    TextLayout oneLine = Lay(text);
    ASSERT_EQ(oneLine.lines().size(), 1u);
    float width = oneLine.size().x / 2.5f;
    TextLayout wrapped = Lay(text, 24, width);
    EXPECT_GE(wrapped.lines().size(), 3u);
    for (size_t i = 0; i < wrapped.lines().size(); ++i) {
        const auto& line = wrapped.lines()[i];
        EXPECT_LE(line.width, width + 0.01f);
        // Breaks fall after a space, never inside a word.
        if (i > 0) EXPECT_EQ(text[size_t(line.beginByte) - 1], ' ');
    }
    EXPECT_NEAR(wrapped.size().y, wrapped.lines().back().bottom, 0.01f);
    EXPECT_GT(wrapped.lines()[1].top, wrapped.lines()[0].top);
}

TEST(TextLayout, BreaksChineseAndJapaneseBetweenCharacters) {
    // 煎饼果子加鸡蛋和葱花 and お好み焼きを焼きます: no spaces at all.
    for (std::string text :
         {"\xE7\x85\x8E\xE9\xA5\xBC\xE6\x9E\x9C\xE5\xAD\x90\xE5\x8A\xA0\xE9\xB8\xA1\xE8\x9B\x8B"
          "\xE5\x92\x8C\xE8\x91\xB1\xE8\x8A\xB1",
          "\xE3\x81\x8A\xE5\xA5\xBD\xE3\x81\xBF\xE7\x84\xBC\xE3\x81\x8D\xE3\x82\x92\xE7\x84\xBC"
          "\xE3\x81\x8D\xE3\x81\xBE\xE3\x81\x99"}) {
        float width = 24 * 4.5f;  // room for four ideographs
        TextLayout wrapped = Lay(text, 24, width);
        ASSERT_GE(wrapped.lines().size(), 3u) << text;
        for (const auto& line : wrapped.lines()) {
            EXPECT_LE(line.width, width + 0.01f);
            EXPECT_EQ(line.beginByte % 3, 0) << "a break inside a character";
        }
    }
}

// A wrapped paragraph whose last line would hold one word, or one sign and its
// full stop, brings down just enough from the line above over the same number
// of lines, so that the lines above still fill the width.
TEST(TextLayout, AParagraphDoesNotEndOnALoneSign) {
    // 温馨提示：由于目前偏单机，建议不要多个设备登录一个号玩哦。 at the size and
    // width of a dialog's text, which fill two lines and leave 哦。 on a third.
    const char* chinese =
        "\xE6\xB8\xA9\xE9\xA6\xA8\xE6\x8F\x90\xE7\xA4\xBA\xEF\xBC\x9A"
        "\xE7\x94\xB1\xE4\xBA\x8E\xE7\x9B\xAE\xE5\x89\x8D\xE5\x81\x8F"
        "\xE5\x8D\x95\xE6\x9C\xBA\xEF\xBC\x8C\xE5\xBB\xBA\xE8\xAE\xAE"
        "\xE4\xB8\x8D\xE8\xA6\x81\xE5\xA4\x9A\xE4\xB8\xAA\xE8\xAE\xBE"
        "\xE5\xA4\x87\xE7\x99\xBB\xE5\xBD\x95\xE4\xB8\x80\xE4\xB8\xAA"
        "\xE5\x8F\xB7\xE7\x8E\xA9\xE5\x93\xA6\xE3\x80\x82";
    struct {  // NOLINT(clang-analyzer-optin.performance.Padding): a few cases, fields as a row reads
        const char* language;
        std::string text;
        float size;
        std::string widthOf;  // the wrap width is this text's, and a little more
        float width;          // or this, when widthOf is empty
        size_t lines;
        std::string lastLine;  // empty where the lines are to be evened out
    } cases[] = {
        {"de", "Doppelt so viele M\xC3\xBCnzen in diesem Level.", 26,
         "Doppelt so viele M\xC3\xBCnzen in diesem", 0, 2, ""},
        {"en", "Log in to keep your progress safe.", 34, "Log in to keep your progress", 0, 2, ""},
        {"zh-Hans", chinese, 38, "", 560, 3, ""},
        {"en", "Log in to keep your progress safe.", 34, "", 2000, 1, "Log in to keep your progress safe."},
        // A story line at its speech box's width: two words come down, not half the line.
        {"en", "Woof! I'm Bun, and something here smells like breakfast!", 36, "", 800, 2, "like breakfast!"},
        // Narrower, the long word would be cut, or the last line would hold two
        // long words and overflow onto a third.
        {"de", "Donaudampfschifffahrtsgesellschaft Level.", 26, "Donaudampfschifffahrtsgesellschaft", 0, 2,
         "Level."},
        {"de", "Am Weihnachtsmarkt Weihnachtsmarkt.", 26, "Am Weihnachtsmarkt", 0, 2, "Weihnachtsmarkt."},
    };
    for (const auto& c : cases) {
        FontLibrary::Get().SetLanguage(c.language);
        float width = c.widthOf.empty() ? c.width : Lay(c.widthOf, c.size).size().x + 1;
        TextLayout wrapped = Lay(c.text, c.size, width);
        ASSERT_EQ(wrapped.lines().size(), c.lines) << c.text;
        for (const auto& line : wrapped.lines()) EXPECT_LE(line.width, width + 0.01f) << c.text;
        const auto& last = wrapped.lines().back();
        std::string lastLine = c.text.substr(size_t(last.beginByte));
        if (!c.lastLine.empty()) {
            EXPECT_EQ(lastLine, c.lastLine);
        } else if (c.text.find(' ') != std::string::npos) {
            EXPECT_NE(lastLine.find(' '), std::string::npos) << "a lone word: " << lastLine;
        } else {
            for (const auto& line : wrapped.lines())
                EXPECT_GE(line.endByte - line.beginByte, 3 * 3) << "a line of fewer than three signs";
        }
    }
    FontLibrary::Get().SetLanguage("en");
}

TEST(TextLayout, TwoLinesBreakBetweenSentences) {
    // A speech box's line: wrapped at its width it would leave "it." alone,
    // and evened out it would break inside the second sentence.
    struct {
        std::string text;
        std::string widthOf;  // the wrap width is this text's, and a little more
        std::string secondLine;
    } cases[] = {
        {"But I pay in cuteness. Look at this face. Look at it.",
         "But I pay in cuteness. Look at this face. Look at", "Look at this face. Look at it."},
        {"And carts don't usually smell this good. Yet here we are.",
         "And carts don't usually smell this good. Yet here", "Yet here we are."},
        {"\"Whose cart is this?!\" he shouted at the lane.", "\"Whose cart is this?!\" he shouted at",
         "he shouted at the lane."},
        // Without a sentence end a word comes down to the lone one.
        {"Tap the batter and then the griddle to pour one", "Tap the batter and then the griddle to", ""},
    };
    for (const auto& c : cases) {
        float width = Lay(c.widthOf, 36).size().x + 1;
        TextLayout wrapped = Lay(c.text, 36, width);
        ASSERT_EQ(wrapped.lines().size(), 2u) << c.text;
        std::string second = c.text.substr(size_t(wrapped.lines().back().beginByte));
        if (!c.secondLine.empty()) {
            EXPECT_EQ(second, c.secondLine);
        } else {
            EXPECT_NE(second.find(' '), std::string::npos) << "a lone word: " << second;
        }
    }
}

TEST(TextLayout, LineSpacingScalesTheDistanceBetweenBaselines) {
    LayoutOptions options;
    options.wrapWidth = 10;  // a word a line
    auto gap = [&](float spacing) {
        options.lineSpacing = spacing;
        TextLayout layout(ParseMarkup("tea buns"), options);
        return layout.lines()[1].baseline - layout.lines()[0].baseline;
    };
    EXPECT_NEAR(gap(2), 2 * gap(1), 0.5f);
    EXPECT_NEAR(gap(0.8f), 0.8f * gap(1), 0.5f);
}

TEST(TextLayout, WidthGrowsInProportionToSize) {
    float small = Lay("Dumplings 24", 20).size().x;
    float large = Lay("Dumplings 24", 40).size().x;
    EXPECT_NEAR(large / small, 2.0f, 0.02f);
}

TEST(TextLayout, CharacterBoxesRunAlongEachLine) {
    std::string text = "Tea and buns";
    TextLayout layout = Lay(text);
    float lastRight = 0;
    for (int byte = 0; byte < int(text.size()); ++byte) {
        glm::vec4 box = layout.CharacterBox(byte);
        EXPECT_NEAR(box.x, lastRight, 0.01f) << byte;  // each starts where the last one ended
        EXPECT_GT(box.z, 0);
        EXPECT_NEAR(box.w, layout.size().y, 0.01f);
        lastRight = box.x + box.z;
    }
    EXPECT_NEAR(lastRight, layout.size().x, 0.01f);
}

TEST(TextLayout, SizeTagsAndBoxesWidenTheLine) {
    float plain = Lay("ab").size().x;
    EXPECT_GT(Lay("a<size=48>b</size>").size().x, plain);
    TextLayout boxed = Lay("a<quad sprite=coin size=40/>b");
    EXPECT_NEAR(boxed.size().x - plain, 40, 0.1f);
    EXPECT_NEAR(boxed.CharacterBox(1).z, 40, 0.1f);
}

}  // namespace
