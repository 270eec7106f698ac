/*
 * Renders one label of Latin and Chinese text on a pale canvas and counts the dark pixels on
 * either side of the first Chinese character, so that a script that draws nothing is noticed.
 */
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "support/assert_value.h"

namespace {

using engine::Object;
using engine::Text;

class TextDrawing : public test::UiTest {};

TEST_F(TextDrawing, DrawsLatinAndChineseOnScreen) {
    SetScreen(480, 120);
    Object& canvas = MakeCanvas();
    Box(canvas, {0, 0}, {480, 120}, 0xfffaf0ff);
    Object& node = world.CreateObject("label", &canvas, true);
    node.rect()->SetSizeDelta({460, 100});
    Text& label = node.Add<Text>();
    label.text = "Lantern Lane \xE7\x81\xAF\xE7\xAC\xBC\xE5\xB7\xB7";  // 灯笼巷
    label.fontSize = 40;
    label.color = {0.29f, 0.16f, 0.1f, 1};
    label.alignment = engine::TextAnchor::MiddleCenter;
    DrawFrame();
    Keep("text_drawing");

    // Count dark pixels in the Latin and in the Chinese part of the line.
    auto inkBetween = [&](int fromX, int toX) {
        int ink = 0;
        // The top byte of a pixel is red: the background has 0xff and the text about 0.29 * 255 =
        // 74, so below 0x80 counts as ink.
        for (int y = 0; y < screen->height(); ++y)
            for (int x = fromX; x < toX; ++x) ink += (Pixel(x, y) >> 24) < 0x80;
        return ink;
    };
    // "Lantern Lane " takes 13 bytes, so index 13 is the first Chinese character.
    auto han = label.CharacterRect(13);
    ASSERT_HAS_VALUE(han);
    // Adding half the screen's width turns an x measured from the centre into a pixel column.
    int split = int(han->x + float(screen->width()) / 2);
    EXPECT_GT(inkBetween(0, split), 600);
    EXPECT_GT(inkBetween(split, screen->width()), 600);
    EXPECT_EQ(Pixel(2, 2), 0xfffaf0ffu);  // the background around it is untouched
}

}  // namespace
