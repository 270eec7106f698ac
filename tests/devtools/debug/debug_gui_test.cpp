/*
 * Checks the number format and the item factories of the debug menus. Numbers go through a table
 * of inputs and expected texts; the items are created in a bare world and inspected for size,
 * label and colour.
 */
#include "devtools/debug/debug_gui.h"

#include "engine/ui/image.h"

#include <gtest/gtest.h>

namespace {

using devtools::DebugGUI::NumberToString;

TEST(NumberToString, PlainBelowTenThousandThenThousandsAndMillionsOf1024) {
    struct Case {
        int64_t number;
        const char* shown;
    };
    // The unit changes at 10000 of the smaller one, not at 1024. 10000 / 1024 = 9.7656 is shown as
    // 9.766K, and 10240000, which is 10000 * 1024, is the first number shown in M.
    for (const Case& c :
         {Case{-5, "-5"}, Case{0, "0"}, Case{9999, "9999"}, Case{10000, "9.766K"}, Case{12345, "12.056K"},
          Case{10239999, "9,999.999K"}, Case{10240000, "9.766M"}, Case{123456789, "117.738M"}}) {
        EXPECT_EQ(NumberToString(c.number), c.shown) << c.number;
    }
}

TEST(DebugGUI, ItemsAreLabelledAndSizedAndOnlyExactClassesGetTheDefaultLook) {
    engine::World world;
    engine::Toggle& toggle = devtools::DebugGUI::createItemToggle(world, "Slow motion");
    EXPECT_EQ(toggle.object().rect()->sizeDelta(), glm::vec2(100, 25));
    ASSERT_TRUE(toggle.checkmark);
    // The object's name is compared literally, so renaming it in the factory breaks this test.
    EXPECT_EQ(toggle.checkmark->object().name(), "mak");
    auto* label = toggle.object().GetInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Slow motion");
    EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(label->color, engine::Color::Black());

    engine::Button& button = devtools::DebugGUI::createItemButton(world, "Crash");
    ASSERT_TRUE(button.targetGraphic);
    // The half-transparent grey is the default look given to a button, in contrast to the image
    // below.
    EXPECT_EQ(button.targetGraphic->color, engine::Color(0.8f, 0.8f, 0.8f, 0.5f));

    // An image is neither a text nor a button: it keeps its own look.
    auto& image = devtools::DebugGUI::createUI<engine::Image>(world, &button.object(), "icon", 5, 20);
    EXPECT_EQ(image.color, engine::Color::White());
    EXPECT_EQ(image.object().rect()->anchoredPosition(), glm::vec2(5, 0));
}

}  // namespace
