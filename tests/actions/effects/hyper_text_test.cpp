/*
 * Checks a label that turns link markup into coloured spans, follows presses on them and
 * underlines them, and the function that passes web addresses on. Label() sets the raw text while
 * the object is inactive, so the markup is read when the label starts. The places of the links on
 * screen exist only after Mesh() has laid out the text, so a test calls it before At() or anything
 * else that reads rectList. Presses go through the UI fixture, with a frame after each so that the
 * label can react.
 */
#include "actions/effects/hyper_text.h"
#include "actions/effects/web_link.h"

#include "support/ui_fixture.h"

namespace {

using namespace engine;
using effects::HyperText;

class HyperTextTest : public test::UiFixture {
protected:
    // The width decides where lines break: a link fits on one line at 600, while the underline
    // test takes 300 to break it.
    HyperText& Label(const std::string& raw, glm::vec2 size = {600, 200}) {
        Object& o = world.CreateObject("story", canvasObject, true);
        o.rect()->SetSizeDelta(size);
        o.SetActive(false);  // the raw text is set before the label is created, as a template does
        auto& label = o.Add<HyperText>();
        label.Text = raw;
        label.fontSize = 30;
        o.SetActive(true);
        return label;
    }
    // The screen point at an offset from the middle of a link's first line.
    glm::vec2 At(const HyperText& label, int link, glm::vec2 offset = {0, 0}) {
        // x and y are a corner of the rectangle and z and w its size, so half the size leads to
        // the middle. The offset is in the label's own units, before the change to screen points.
        const glm::vec4& r = label.links()[size_t(link)].rectList[0];
        glm::vec3 local(r.x + r.z / 2 + offset.x, r.y + r.w / 2 + offset.y, 0);
        return canvas->WorldToScreen(glm::vec2(label.transform().TransformPoint(local)));
    }
};

TEST_F(HyperTextTest, LinksBecomeColouredSpansAtTheirPlaceInTheShownText) {
    auto& label = Label("Read <msg=rules>the rules</msg> now");
    EXPECT_EQ(label.originalText(), "Read <color=#FFFFFFFF>the rules</color> now");
    EXPECT_EQ(label.text, label.originalText());
    ASSERT_EQ(label.links().size(), 1u);
    EXPECT_EQ(label.links()[0].startIndex, 5);
    // startIndex is where the opening tag begins and index where the link's words begin. The tag
    // <color=#FFFFFFFF> has 17 characters, so 5 + 17 is 22.
    EXPECT_EQ(label.links()[0].index, 22);
    EXPECT_EQ(label.links()[0].length, 9);
    EXPECT_EQ(label.GetText(), "Read <msg=rules>the rules</msg> now");

    label.SetText("<msg=a>x</msg> and <msg=a>x</msg>");
    ASSERT_EQ(label.links().size(), 2u);
    // The first span takes 17 + 1 + 8 = 26 characters and " and " takes 5, so the second starts at
    // 31. A search for the markup by its text would find the first one twice.
    EXPECT_EQ(label.links()[1].startIndex, 31) << "identical markup, each replaced at its own place";

    label.SetText("<url=https://a.org color=#3399FF>A</url> mid <url=https://b.org color=#FF000080>B</url>");
    ASSERT_EQ(label.links().size(), 2u) << "two coloured links on one line stay two";
    EXPECT_EQ(label.links()[0].value, "https://a.org");
    EXPECT_EQ(label.links()[1].value, "https://b.org");
    // A colour of six digits gets FF as its alpha, while one of eight keeps its own.
    EXPECT_EQ(label.originalText(), "<color=#3399FFFF>A</color> mid <color=#FF000080>B</color>");
}

TEST_F(HyperTextTest, ColoursReadAndWrite) {
    auto& label = Label("");
    label.Highlight = {0.1f, 0.2f, 0.3f, 1};
    struct Case {
        const char* text;
        Color color;
    };
    // Six or eight digits are read, with or without # and with spaces around them. The other two
    // cases, too short or with a second #, fall back to Highlight.
    for (Case c : {Case{"#3399FF", {0.2f, 0.6f, 1, 1}}, Case{" 3399FF80 ", {0.2f, 0.6f, 1, 128.0f / 255}},
                   Case{"#FFF", label.Highlight}, Case{"##zz99FF", label.Highlight}}) {
        Color got = label.ParseColorStr(c.text);
        EXPECT_NEAR(got.r, c.color.r, 1e-5) << c.text;
        EXPECT_NEAR(got.a, c.color.a, 1e-5) << c.text;
    }
    // Channels are cut off, not rounded: 0.5 x 255 is 127.5, which gives 7F.
    EXPECT_EQ(HyperText::GetColorStr({1, 0.5f, 0, 1}), "#FF7F00FF");
}

TEST_F(HyperTextTest, ReleasingOnALinkTriggersItAndDraggingOffCancels) {
    auto& label = Label("Read <msg=rules>the rules</msg> or <url=https://example.org>more</url>");
    // Lays out the text, without which the links have no rectangles to press.
    label.Mesh();
    std::vector<std::string> messages, addresses;
    label.NotifyMsg = [&](const std::string& m) { messages.push_back(m); };
    label.NotifyUrl = [&](const std::string& u) { addresses.push_back(u); };

    float halfWidth = label.links()[0].rectList[0].z / 2;
    Down(At(label, 0, {-halfWidth - 5, 0}));  // 5 units left of the link still counts
    Frame();
    EXPECT_NE(label.text.find("#B2B2B2FF"), std::string::npos) << "pressed links darken";
    Up(At(label, 0, {-halfWidth - 5, 0}));
    Frame();
    EXPECT_EQ(messages, (std::vector<std::string>{"rules"}));
    EXPECT_EQ(label.text, label.originalText());

    // A press at 5 units is accepted and one at 12 is not, so the margin around a link ends
    // between them.
    Down(At(label, 0, {-halfWidth - 12, 0}));  // too far
    Frame();
    Up(At(label, 0, {-halfWidth - 12, 0}));
    Frame();
    EXPECT_EQ(messages.size(), 1u);

    Down(At(label, 1));
    Frame();
    MoveTo(At(label, 1, {0, 100}));  // off the link
    Frame();
    // The pressed colour goes as soon as the pointer leaves, before the release.
    EXPECT_EQ(label.text, label.originalText());
    Up(At(label, 1, {0, 100}));
    Frame();
    EXPECT_TRUE(addresses.empty());
    Down(At(label, 1));
    Frame();
    MoveTo(At(label, 1, {0, 100}));
    Frame();
    // Leaving does not end the press for good: back on the same link, the release counts again.
    MoveTo(At(label, 1));  // and back
    Frame();
    Up(At(label, 1));
    Frame();
    EXPECT_EQ(addresses, (std::vector<std::string>{"https://example.org"}));
}

TEST_F(HyperTextTest, UnderlinesFollowTheLinksLines) {
    auto& label = Label("A <msg=long>link that runs over the end of the first line</msg>", {300, 200});
    label.Mesh();
    ASSERT_GE(label.links()[0].rectList.size(), 2u) << "broken over two lines";
    Frame();
    // One underline for each line that the link covers, not one for each link.
    EXPECT_EQ(label.underlineCount(), label.links()[0].rectList.size());
    auto& line = label.links()[0].lineList[0];
    ASSERT_TRUE(line);
    EXPECT_EQ(line->object().rect()->sizeDelta().y, 2);
    // The line sits 3 units below the lower edge of the rectangle it belongs to.
    EXPECT_FLOAT_EQ(line->object().transform().localPosition().y, label.links()[0].rectList[0].y - 3);

    label.Underline = false;
    // Changing the setting alone does not rebuild the text; the rebuild is what drops the lines.
    label.SetVerticesDirty();
    label.Mesh();
    Frame();
    EXPECT_EQ(label.underlineCount(), 0u);
    // The line objects themselves are gone, not just hidden.
    EXPECT_EQ(label.object().childCount(), 0u);
}

TEST(WebLinkTest, OnlyWholeWebAddressesGoOut) {
    std::vector<std::string> opened;
    // Takes the place of the real opener, so the test records addresses and opens nothing.
    effects::webLinkOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // The scheme is accepted in capitals too.
    for (const char* good : {"https://example.org/a?b=c", "HTTP://example.org"})
        EXPECT_TRUE(effects::OpenWebLink(good));
    // Refused in turn: two other schemes, text after a space, no host, no scheme, and a line break
    // at the end.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a.org; rm -rf ~",
                            "https://", "example.org", "https://a.org\n"})
        EXPECT_FALSE(effects::OpenWebLink(bad)) << bad;
    // The opener outlives the test, but the list it writes to does not.
    effects::webLinkOpener = nullptr;
    // Only the two accepted addresses reached the opener, so a refused one is stopped before it.
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
