/*
 * Checks a number drawn as a row of digit sprites, and the component that counts it up. The
 * fixture pairs ten sprites with the ten characters of the pattern and puts the text in a
 * horizontal layout. SetValue asks for a redraw that the next frame carries out, and a further
 * frame lets the layout place new images. Writing the value field directly asks for nothing, so
 * MarkRefresh has to follow it.
 */
#include "framework/ui/image_text.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/ui_fixture.h"

#include <algorithm>
#include <string>

namespace {

using framework::ui::ImageText;
using framework::ui::ImageTextNumScrollAni;

// Ten digit sprites of ten colours, each 20 x 30.
class ImageTextTest : public test::UiTest {
protected:
    ImageTextTest() {
        SetScreen(200, 100);
        // Sprite d must stand at index d, since a character's place in the pattern selects the
        // sprite. Its own colour lets a pixel read tell which digit was drawn.
        for (uint32_t d = 0; d < 10; ++d) digits.push_back(test::SolidSprite(kColours[d], {20, 30}));
        engine::Object& row = world.CreateObject("number", &canvas, true);
        auto& layout = row.Add<engine::HorizontalLayout>();
        layout.spacing = 4;
        layout.padding.left = layout.padding.right = 2;
        text = &row.Add<ImageText>();
        text->sprites.assign(digits.begin(), digits.end());
        text->pattern = "0123456789";
    }

    static constexpr uint32_t kColours[10] = {0xd9483bff, 0xffa53dff, 0xffc233ff, 0x7cc04fff, 0x6fb7a4ff,
                                              0x4f8fc0ff, 0xd99a5bff, 0x4a2a1aff, 0xfffaf0ff, 0x808080ff};
    std::vector<std::shared_ptr<engine::Sprite>> digits;
    engine::Object& canvas = MakeCanvas();
    ImageText* text = nullptr;
};

TEST_F(ImageTextTest, ShowsEachCharacterWithItsSprite) {
    text->SetValue("205");
    DrawFrame();
    DrawFrame();  // the layout places the new images
    Keep("image_text_205");
    engine::Object& row = text->object();
    ASSERT_EQ(row.childCount(), 3u);
    EXPECT_EQ(row.child(0)->name(), "2");
    EXPECT_EQ(row.child(0)->Get<engine::Image>()->sprite, digits[2]);
    EXPECT_EQ(row.child(2)->Get<engine::Image>()->sprite, digits[5]);
    // Three digits of 20, two gaps of 4 and padding of 2 on both sides give 60 + 8 + 4 = 72.
    EXPECT_EQ(row.rect()->sizeDelta(), glm::vec2(3 * 20 + 2 * 4 + 4, 30)) << "the row fits its digits";
    // Positions count from the middle of the screen. Digits are 20 + 4 = 24 apart, so three of
    // them centre on -24, 0 and 24.
    EXPECT_EQ(At(-24, 0), kColours[2]);
    EXPECT_EQ(At(0, 0), kColours[0]);
    EXPECT_EQ(At(24, 0), kColours[5]);

    text->SetValue("9x");  // a character without a sprite shows an empty image
    DrawFrame();
    ASSERT_EQ(row.childCount(), 2u);
    EXPECT_EQ(row.child(1)->Get<engine::Image>()->sprite, nullptr);

    text->value = "77";  // set directly, the value waits for its redraw
    DrawFrame();
    // Still the empty image left by the "x", which shows that the direct write has not been drawn.
    EXPECT_EQ(row.child(1)->Get<engine::Image>()->sprite, nullptr);
    text->MarkRefresh();
    DrawFrame();
    EXPECT_EQ(row.child(1)->Get<engine::Image>()->sprite, digits[7]);

    // Sprites dropped in out of order find their characters again once sorted by name.
    for (uint32_t d = 0; d < 10; ++d) digits[d]->name = std::to_string(d);
    // Reverses only the text's own list; digits keeps its order, so digits[7] is still the sprite
    // named "7".
    std::ranges::reverse(text->sprites);
    text->SortSprites();
    DrawFrame();
    EXPECT_EQ(row.child(1)->Get<engine::Image>()->sprite, digits[7]);
}

// Without useCacheImage a shorter value leaves only the images it needs. With it, the four images
// made for "1000" stay in the list and three are switched off.
TEST_F(ImageTextTest, ShorterValuesDestroyOrHideTheRest) {
    text->SetValue("1000");
    DrawFrame();
    text->SetValue("9");
    DrawFrame();
    EXPECT_EQ(text->object().childCount(), 1u) << "rebuilt: the others are gone";

    text->useCacheImage = true;
    text->SetValue("1000");
    DrawFrame();
    text->SetValue("9");
    DrawFrame();
    ASSERT_EQ(text->images.size(), 4u);
    int shown = 0;
    for (auto& image : text->images) shown += image->object().activeSelf();
    EXPECT_EQ(shown, 1) << "cached: hidden and kept";
    EXPECT_EQ(text->images[0]->sprite, digits[9]);
}

TEST_F(ImageTextTest, CountsUpAfterTheDelay) {
    text->value = "300";
    auto& counter = text->object().Add<ImageTextNumScrollAni>();
    counter.delay = 0.5f;
    counter.duration = 1;
    world.clock().timeScale = 0.5;  // the delay is scaled time, the count real time
    // At half time scale the delay of 0.5 takes one real second, or ten steps. Nine steps reach
    // 0.45, so the number is still hidden.
    for (int i = 0; i < 9; ++i) world.Step(0.1);
    EXPECT_NEAR(engine::CanvasGroup::AlphaOf(text->object()), 0, 1e-6) << "hidden for half a scaled second";
    // Thirteen steps are 1.3 real seconds: the delay ended about 0.3 seconds ago and the
    // one-second count is still under way. The group that hid the number is removed, not just made
    // opaque.
    for (int i = 0; i < 4; ++i) world.Step(0.1);
    EXPECT_EQ(text->object().Get<engine::CanvasGroup>(), nullptr) << "shown again";
    EXPECT_LT(std::stoi(text->value), 300);
    EXPECT_GE(std::stoi(text->value), 0);
    // By 2.5 real seconds the count, due to end at about 2, has to rest on the exact target.
    for (int i = 0; i < 12; ++i) world.Step(0.1);
    EXPECT_EQ(text->value, "300");

    text->value = "3.5";
    auto& other = world.CreateObject("other", &canvas, true).Add<ImageTextNumScrollAni>();
    (void)other;
    world.Step(0.1);
    EXPECT_EQ(text->value, "3.5") << "no integer: shown as it is";
}

}  // namespace
