/*
 * Builds labels in a bare world, with no renderer, and checks the meshes, sizes and character
 * rectangles they report. Apart from the template test, labels come from the fixture; a test sets
 * their fields directly and then asks for a mesh or a measurement, so a query has to reflect
 * whatever was set just before it. Four vertices make one glyph, and that ratio is how the tests
 * count what is drawn. The glyph cache is shared by the process and outlives a test's world, so a
 * test that counts rasterised glyphs has to clear it first.
 */
#include "engine/ui/text.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_cache.h"
#include "support/assert_value.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>

namespace {

using engine::Color;
using engine::GlyphCache;
using engine::MeshBuilder;
using engine::Object;
using engine::Text;
using engine::TextAnchor;
using engine::World;

// The smallest box holding the mesh: left, bottom, right, top.
glm::vec4 Bounds(const MeshBuilder& mesh) {
    // Starts inside out, so the first vertex replaces all four edges. An empty mesh comes back as
    // this inverted box, so callers need a mesh that draws something.
    glm::vec4 b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& v : mesh.vertices) {
        b = {std::min(b.x, v.position.x), std::min(b.y, v.position.y), std::max(b.z, v.position.x),
             std::max(b.w, v.position.y)};
    }
    return b;
}

class TextTest : public testing::Test {
protected:
    // Adds a new object on each call, so one test can hold several labels side by side. The world
    // owns them, and the returned reference is good while the object lives.
    Text& Label(const std::string& text, glm::vec2 size = {300, 60}) {
        Object& object = world.CreateObject("label", nullptr, true);
        object.rect()->SetSizeDelta(size);
        Text& label = object.Add<Text>();
        label.text = text;
        return label;
    }
    // Asks the label for its mesh directly, with no world step or renderer in between, and into an
    // empty builder, so counts are of this label alone.
    MeshBuilder Mesh(Text& label) {
        MeshBuilder mesh;
        label.PopulateMesh(mesh);
        return mesh;
    }
    // The framework builds a new fixture for each test, so no label is carried from one test to
    // the next.
    World world;
};

TEST_F(TextTest, MeshHasAQuadPerGlyphInsideTheRectangle) {
    Text& label = Label("Hi there");
    MeshBuilder mesh = Mesh(label);
    // Eight characters less one space leave 7 quads: 28 vertices, and 42 indices at two triangles
    // a quad.
    ASSERT_EQ(mesh.vertices.size(), 7u * 4);  // the space draws nothing
    ASSERT_EQ(mesh.indices.size(), 7u * 6);
    glm::vec4 box = label.rect()->rect();
    // The two boxes differ in form: the rectangle is left, bottom, width, height, while the bounds
    // are four edges. So the rectangle's top is y + w, but the mesh's top is w itself.
    glm::vec4 b = Bounds(mesh);
    EXPECT_GE(b.x, box.x - 1);
    EXPECT_LE(b.w, box.y + box.w);
    for (const auto& v : mesh.vertices) {
        EXPECT_EQ(v.color, Color::White());
        EXPECT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1);
    }
    EXPECT_EQ(label.mainTexture(), &GlyphCache::Shared().texture());
    // Upper left corner of the first quad sits above and to the left of its lower right.
    EXPECT_LT(mesh.vertices[1].position.x, mesh.vertices[3].position.x);
    EXPECT_GT(mesh.vertices[1].position.y, mesh.vertices[3].position.y);
    EXPECT_LT(mesh.vertices[1].uv.y, mesh.vertices[0].uv.y);  // texture rows run from the top
}

TEST_F(TextTest, AnchorsPlaceTheTextInTheRectangle) {
    Text& label = Label("Noodles", {400, 200});
    glm::vec4 box = label.rect()->rect();
    for (int anchor = 0; anchor < 9; ++anchor) {
        label.alignment = TextAnchor(anchor);
        glm::vec4 b = Bounds(Mesh(label));
        // Anchors count along rows from the top left. Anchor 5 gives column 2 and row 1: against
        // the right edge, halfway up.
        int column = anchor % 3, row = anchor / 3;
        glm::vec2 centre{(b.x + b.z) / 2, (b.y + b.w) / 2};
        // The text hugs the anchored side (its near edge within a few units of it) or is centred.
        float nearX = column == 0   ? b.x - box.x
                      : column == 2 ? box.x + box.z - b.z
                                    : centre.x - (box.x + box.z / 2);
        float nearY = row == 0   ? box.y + box.w - b.w
                      : row == 2 ? b.y - box.y
                                 : centre.y - (box.y + box.w / 2);
        // The distances are signed, so the absolute value catches text that sticks out as well as
        // text that falls short. The vertical limit is wider because the bounds are those of the
        // glyph quads, while a line also keeps room for descenders, which this word lacks.
        EXPECT_LT(std::abs(nearX), 6) << EnumName(TextAnchor(anchor));
        EXPECT_LT(std::abs(nearY), 12) << EnumName(TextAnchor(anchor));
    }
}

TEST_F(TextTest, OutlineAndShadowDrawBehindTheFace) {
    Text& label = Label("Ok");
    label.outlineColor = {0.3f, 0.2f, 0.1f, 1};
    label.outlineWidth = 2;
    label.shadowColor = {0, 0, 0, 0.5f};
    label.shadowOffset = {3, -3};
    label.color = {1, 0.8f, 0, 0.5f};
    MeshBuilder mesh = Mesh(label);
    // Three layers of two glyphs make 24 vertices. A layer holds the whole text before the next
    // begins, so quads 0, 2 and 4 are the same letter as shadow, outline and face.
    ASSERT_EQ(mesh.vertices.size(), 3u * 2 * 4);
    auto quad = [&](int i) { return &mesh.vertices[size_t(i) * 4]; };
    // The label's alpha of 0.5 multiplies into the other layers: 0.5 * 0.5 = 0.25 for the shadow
    // and 1 * 0.5 = 0.5 for the outline.
    EXPECT_EQ(quad(0)->color, Color(0, 0, 0, 0.25f));          // shadow, faded with the label
    EXPECT_EQ(quad(2)->color, Color(0.3f, 0.2f, 0.1f, 0.5f));  // outline
    EXPECT_EQ(quad(4)->color, Color(1, 0.8f, 0, 0.5f));        // face
    // Corners 0 and 3 are the lower left and lower right, so their distance in x is the quad's
    // width.
    float faceWidth = quad(4)[3].position.x - quad(4)[0].position.x;
    float outlineWidth = quad(2)[3].position.x - quad(2)[0].position.x;
    // An outline of 2 grows the letter on both sides, hence 4 in all.
    EXPECT_NEAR(outlineWidth - faceWidth, 4, 1.4f);
    // The shadow is measured against the outline, not the face: it has the outlined letter's size,
    // so their corners differ by the shadow's offset alone.
    EXPECT_NEAR(quad(0)[0].position.x - quad(2)[0].position.x, 3, 0.01f);
    EXPECT_NEAR(quad(0)[0].position.y - quad(2)[0].position.y, -3, 0.01f);
}

TEST_F(TextTest, TransparentSpansKeepTheirPlace) {
    Text &shown = Label("1234"), &hidden = Label("12<color=#ffffff00>34</color>");
    MeshBuilder all = Mesh(shown), half = Mesh(hidden);
    // The alpha of 00 drops the quads of 3 and 4, but their room is kept. The two left must sit
    // exactly where they do in the full text, whatever the alignment.
    EXPECT_EQ(half.vertices.size(), all.vertices.size() / 2);
    for (size_t i = 0; i < half.vertices.size(); ++i)
        EXPECT_EQ(half.vertices[i].position, all.vertices[i].position);
    // Indices count the characters of tags too. Two digits and a 17-character tag come before the
    // 3 at index 19, so the 4 is at 20.
    EXPECT_EQ(shown.CharacterRect(3), hidden.CharacterRect(20));
    EXPECT_EQ(shown.preferredWidth(), hidden.preferredWidth());
}

TEST_F(TextTest, ColourTagsTintTheirGlyphs) {
    Text& label = Label("a<color=#ff000080>b</color>c");
    label.color = {0, 0, 1, 1};
    MeshBuilder mesh = Mesh(label);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.vertices[0].color, Color(0, 0, 1, 1));
    // The tag's colour replaces the label's. Multiplied with the blue label, the red would have
    // come out as 0. The tag's last two digits are alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(mesh.vertices[4].color.r, 1, 1e-6);
    EXPECT_NEAR(mesh.vertices[4].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(mesh.vertices[8].color, Color(0, 0, 1, 1));
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text& label = Label("A warm bowl of rice noodles with beef", {240, 60});
    label.bestFit = true;
    label.minSize = 8;
    label.maxSize = 60;
    float fitted = label.shownFontSize();
    EXPECT_GE(fitted, 8);
    EXPECT_LT(fitted, 60);
    glm::vec4 b = Bounds(Mesh(label));
    EXPECT_LE(b.w - b.y, 60 + 1);
    // Layouts are told the room the text wants at its largest size, not the
    // room it takes shrunk: the same text at 60 without best fit.
    Text& full = Label(label.text, {240, 60});
    full.fontSize = 60;
    // The preferred height is worked out at maxSize, so it does not depend on the size the fit
    // settled on.
    EXPECT_EQ(label.preferredHeight(), full.preferredHeight());
    EXPECT_GT(label.preferredHeight(), 60);
    // One size up does not fit.
    label.bestFit = false;
    label.fontSize = fitted + 1;
    label.verticalOverflow = engine::VerticalOverflow::Overflow;
    EXPECT_GT(label.preferredHeight(), 60);
    // A short word in the same box stops at the largest size.
    Text& word = Label("Go", {240, 80});
    word.bestFit = true;
    word.maxSize = 40;
    EXPECT_EQ(word.shownFontSize(), 40);
    // Nothing fits: the smallest size, cut to the lines that fit.
    Text& tight = Label("Far too much text for a very small box indeed", {30, 12});
    tight.bestFit = true;
    tight.minSize = 10;
    EXPECT_EQ(tight.shownFontSize(), 10);
    EXPECT_EQ(tight.shownLineCount(), 1);
}

TEST_F(TextTest, TruncatesLinesThatDoNotFitUnlessToldToOverflow) {
    Text& label = Label("one two three four five six seven eight", {90, 70});
    label.fontSize = 24;
    // How many lines fit depends on the font's metrics, so the count is kept and later results are
    // compared with it rather than with a fixed number.
    int cut = label.shownLineCount();
    EXPECT_GE(cut, 1);
    size_t cutQuads = Mesh(label).vertices.size();
    // The last character lies on a line that was cut, and a character that is not laid out has no
    // rectangle.
    EXPECT_FALSE(label.CharacterRect(int(label.text.size()) - 1).has_value());
    label.verticalOverflow = engine::VerticalOverflow::Overflow;
    EXPECT_GT(label.shownLineCount(), cut);
    EXPECT_GT(Mesh(label).vertices.size(), cutQuads);
    // With no wrapping at the right edge and no line break in the text, everything falls on one
    // line.
    label.horizontalOverflow = engine::HorizontalOverflow::Overflow;
    EXPECT_EQ(label.shownLineCount(), 1);
    // Even a box too small for one line shows the first.
    Text& tiny = Label("Tea", {100, 5});
    EXPECT_EQ(tiny.shownLineCount(), 1);
    EXPECT_FALSE(Mesh(tiny).vertices.empty());
}

TEST_F(TextTest, CharacterRectsFollowTheTextAndSkipTags) {
    Text& label = Label("Read <color=#3399ff>the rules</color> now, please and thank you", {200, 200});
    const std::string& text = label.text;
    // The text is plain ASCII, so bytes and characters agree, and the tags are part of the count.
    EXPECT_EQ(label.length(), int(text.size()));
    EXPECT_FALSE(label.CharacterRect(5).has_value());  // inside the tag
    std::optional<glm::vec4> last;
    for (int i = 0; i < label.length(); ++i) {
        auto r = label.CharacterRect(i);
        if (!r) continue;
        if (last) {
            // On one line each rectangle must start where the last one ended, even across a tag,
            // since tags take no width. On a new line its top may not rise above the last one's
            // bottom. Characters without a rectangle are skipped and leave the last one standing.
            bool sameLine = std::abs(r->y - last->y) < 0.01f;
            if (sameLine)
                EXPECT_NEAR(r->x, last->x + last->z, 0.01f) << i;
            else
                EXPECT_LT(r->y + r->w, last->y + 0.01f) << "a later line lies lower";
        }
        last = r;
    }
    // A link split over lines gives a rectangle per line.
    label.rect()->SetSizeDelta({90, 200});
    // Five characters of "Read " and a 15-character tag put the link at 20. The end is exclusive,
    // so 20 to 29 covers its nine characters.
    int begin = 20, end = begin + 9;  // "the rules"
    auto spans = label.SpanRects(begin, end);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_GT(spans[0].y, spans[1].y);
    // The first word alone stays on one line, so the split comes from the wrapping and not from
    // the span itself.
    EXPECT_EQ(label.SpanRects(begin, begin + 3).size(), 1u);
}

TEST_F(TextTest, CountsCodePointsOfChineseText) {
    Text& label = Label("<b>\xE7\x82\x92\xE9\xA5\xAD</b>ok");  // 炒饭
    // Three for the opening tag, two ideographs, four for the closing tag and two letters make 11,
    // though the string has 15 bytes. The ideographs are therefore at 3 and 4, and the o at 9.
    EXPECT_EQ(label.length(), 3 + 2 + 4 + 2);
    auto first = label.CharacterRect(3), second = label.CharacterRect(4), o = label.CharacterRect(9);
    ASSERT_HAS_VALUE(first);
    ASSERT_HAS_VALUE(second);
    ASSERT_HAS_VALUE(o);
    EXPECT_NEAR(second->x, first->x + first->z, 0.01f);
    EXPECT_NEAR(first->z, second->z, 0.01f);
    EXPECT_GT(first->z, o->z);  // an ideograph is wider than a letter
    EXPECT_EQ(Mesh(label).vertices.size(), 4u * 4);
}

TEST_F(TextTest, NoticesChangesBeforeTheNextDrawing) {
    Text& label = Label("Tea");
    // Building the mesh first settles the label, so a version that rises afterwards can be put
    // down to the one change made since. The same is done again before each later change.
    Mesh(label);
    uint64_t version = label.meshVersion();
    world.Step(0.016);
    EXPECT_EQ(label.meshVersion(), version);
    label.text = "Coffee";
    world.Step(0.016);
    EXPECT_GT(label.meshVersion(), version);
    Mesh(label);
    version = label.meshVersion();
    label.rect()->SetSizeDelta({100, 60});
    world.Step(0.016);
    EXPECT_GT(label.meshVersion(), version);
    Mesh(label);
    version = label.meshVersion();
    // Clearing the cache takes away the glyphs that the mesh's texture coordinates point at. The
    // version must show this at once, with no step in between.
    GlyphCache::Shared().Clear();
    EXPECT_GT(label.meshVersion(), version);
}

TEST_F(TextTest, TemplateKeyAddsALabel) {
    auto source = engine::Template::FromJson(
        "sign", {{"text", "Open"}, {"size", {200, 40}}, {"Text", {{"fontSize", 30}, {"color", "#4a2a1a"}}}});
    Object& sign = world.Instantiate(*source);
    Text* label = sign.Get<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Open");
    EXPECT_EQ(label->fontSize, 30);
    // The short "text" key and the full "Text" entry must end up in the same component, not in
    // two.
    EXPECT_EQ(sign.GetAll<Text>().size(), 1u);
    // A number is accepted as text, and the key alone is enough to give the object a rectangle.
    auto bare = engine::Template::FromJson("price", {{"text", 13}});
    Object& price = world.Instantiate(*bare);
    ASSERT_NE(price.rect(), nullptr);
    EXPECT_EQ(price.Get<Text>()->text, "13");
}

TEST_F(TextTest, MissingGlyphsAreLeftOut) {
    // The literal is split before the b because a hex escape takes in every hex digit after it,
    // and b is one.
    Text& label = Label(
        "a\xF4\x8F\xBF\xBD"
        "b");  // U+10FFFD: no font has it
    EXPECT_EQ(Mesh(label).vertices.size(), 2u * 4);
}

TEST_F(TextTest, WarmLabelsCostNoRasterising) {
    Text& label = Label("Grilled corn, 3 coins each, fresh today!", {500, 60});
    ASSERT_EQ(label.length(), 40);
    using Clock = std::chrono::steady_clock;
    auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };

    // Earlier tests may have left these glyphs in the cache, which would make the first mesh warm.
    GlyphCache::Shared().Clear();
    auto start = Clock::now();
    size_t quads = Mesh(label).vertices.size() / 4;
    double cold = micros(Clock::now() - start);
    uint64_t rasterised = GlyphCache::Shared().stats().rasterised;
    // The text has 18 different visible characters; repeated ones need no second rasterising.
    EXPECT_GT(rasterised, 15u);

    const int rounds = 200;
    start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        // The first round already differs from the text set above, so the label is laid out again
        // in every round. Both endings draw one quad, which keeps the count equal.
        label.text =
            i % 2 ? "Grilled corn, 3 coins each, fresh today!" : "Grilled corn, 3 coins each, fresh today?";
        EXPECT_EQ(Mesh(label).vertices.size() / 4, quads);
    }
    double relaid = micros(Clock::now() - start) / rounds;
    EXPECT_EQ(GlyphCache::Shared().stats().rasterised, rasterised + 1);  // only the '?'

    start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        label.color = i % 2 ? Color::White() : Color::Black();
        Mesh(label);
    }
    // Times depend on the machine, so they are printed and not checked. The test rests on the
    // count of rasterised glyphs.
    double meshed = micros(Clock::now() - start) / rounds;
    std::printf("40-character label: cold %.0f us; warm, laid out again %.1f us; warm, mesh only %.1f us\n",
                cold, relaid, meshed);
}

}  // namespace
