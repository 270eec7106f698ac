/*
 * Checks a text label that draws sprites in place of quad tags. Each test sets the text, runs a
 * frame so the label lays itself out, then inspects its images. Images stay in the label's pool
 * when unused, so the tests compare the whole pool with the active images that Shown collects.
 */
#include "framework/ui/graphic_text.h"

#include "engine/scene/world.h"
#include "support/assert_value.h"
#include "support/ui_fixture.h"

namespace {

using framework::ui::GraphicText;

// The names carry a "kit/" prefix while the tags say just "coin" or "heart", so a match rests on
// the part after the slash.
std::shared_ptr<engine::Sprite> NamedSprite(std::string name, glm::vec2 size) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->size = size;
    return sprite;
}

class GraphicTextTest : public test::UiFixture {
protected:
    // The coin is twice as wide as it is high, which lets the tests see whether its shape is kept.
    // Font size 30 turns a tag's 50% into 15.
    GraphicTextTest() {
        label.SpriteList = {NamedSprite("kit/coin", {20, 10}), NamedSprite("kit/heart", {10, 10})};
        label.fontSize = 30;
    }
    // Skips empty slots and inactive images, as the pool can be larger than the number of pictures
    // in the text.
    std::vector<engine::Image*> Shown() const {
        std::vector<engine::Image*> out;
        for (auto& image : label.Images()) {
            if (image && image->object().activeSelf()) out.push_back(image.get());
        }
        return out;
    }

    // Must stay declared before label, whose initialiser adds the component to this object.
    engine::Object& labelObject = Box("label", {0, 0}, {600, 200}, nullptr, false);
    GraphicText& label = labelObject.Add<GraphicText>();
};

TEST_F(GraphicTextTest, EachKnownTagShowsItsSpriteOverItsBox) {
    // Code points, not bytes: the tag starts at code point 3 after three Chinese characters.
    label.SetText("一二三<quad sprite=coin size=40 />四<quad sprite=nothing size=20 />");
    Frame();
    ASSERT_EQ(label.Images().size(), 2u);
    std::vector<engine::Image*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u) << "a sprite the list lacks stays hidden";
    EXPECT_EQ(shown[0]->sprite->name, "kit/coin");
    glm::vec2 size = shown[0]->object().rect()->sizeDelta();
    // A tag of size 40 gives a width of 36.21, a factor of about 0.905. The 20 x 10 coin is then
    // about 18.1 high.
    EXPECT_NEAR(size.x, 36.21f, 0.01f);
    EXPECT_NEAR(size.y, size.x / 2, 0.01f) << "the sprite keeps its shape";
    auto box = label.CharacterRect(3);
    ASSERT_HAS_VALUE(box);
    EXPECT_FLOAT_EQ(shown[0]->object().rect()->anchoredPosition().x, box->x);
    // The image's y is its lower edge, so half its height is added to compare its centre with the
    // box's centre, y plus half of w.
    EXPECT_FLOAT_EQ(shown[0]->object().rect()->anchoredPosition().y + size.y / 2, box->y + box->w / 2);
}

TEST_F(GraphicTextTest, ImagesAreReusedAsTheTextChanges) {
    label.SetText("<quad sprite=heart size=20 /><quad sprite=coin size=50% />");
    Frame();
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_NEAR(Shown()[1]->object().rect()->sizeDelta().x, 15 * GraphicText::kSizeToWidth, 0.01f)
        << "a percentage of the font size";
    // The address is kept to prove that the same object returns after a text without pictures.
    const engine::Object* first = &Shown()[0]->object();

    label.SetText("no pictures");
    Frame();
    EXPECT_TRUE(Shown().empty());
    label.SetText("<quad sprite=coin size=40 />");
    Frame();
    EXPECT_EQ(label.Images().size(), 2u) << "nothing made again";
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(&Shown()[0]->object(), first);
    EXPECT_EQ(Shown()[0]->sprite->name, "kit/coin");
}

TEST_F(GraphicTextTest, ABoxCutOffWithItsLineShowsNothing) {
    // A height of 40 has room for one line at font size 30, so the tag on the second line is cut
    // off. Growing the box alone brings it back, without setting the text again.
    labelObject.rect()->SetSizeDelta({600, 40});
    label.SetText("top line\nsecond <quad sprite=coin size=20 />");
    Frame();
    EXPECT_TRUE(Shown().empty());
    labelObject.rect()->SetSizeDelta({600, 200});
    Frame();
    EXPECT_EQ(Shown().size(), 1u);
}

}  // namespace
