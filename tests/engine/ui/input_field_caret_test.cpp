/*
 * Types into an input field and checks where its caret stands, measured against the glyph boxes of
 * real text. Make builds the field, its label, its caret and, if asked, a hint, then taps the box
 * so that typing can begin. Positions are compared either as distances from the label's left edge
 * or, for centred text, directly with the box's middle at x = 0.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/assert_value.h"
#include "support/ui_fixture.h"

namespace {

using engine::Object;
using engine::TextAnchor;

// A field of real text in the game's font, and its caret.
class CaretTest : public test::UiFixture {
protected:
    void Make(TextAnchor alignment, const char* hintText = nullptr) {
        Object& box = Box("field", {0, 0}, {300, 60});
        field = &box.Add<engine::InputField>();
        Object& text = Box("text", {0, 0}, {280, 50}, &box, false);
        label = &text.Add<engine::Text>();
        label->fontSize = 30;
        label->alignment = alignment;
        // Keeps the label, which covers most of the box, from taking the tap meant for the field.
        label->raycastTarget = false;
        field->textComponent.Reset(label);
        field->caret.Reset(&Box("caret", {0, 0}, {2, 40}, &box, false));
        // Without a hint text the hint pointer stays null, so just the tests that pass one may use
        // it.
        if (hintText) {
            Object& words = Box("hint", {0, 0}, {280, 50}, &box, false);
            hint = &words.Add<engine::Text>();
            hint->fontSize = 30;
            hint->alignment = alignment;
            hint->raycastTarget = false;
            hint->SetText(hintText);
            field->placeholder.Reset(&words);
        }
        // Comes last, once the label, caret and placeholder are wired up, because it starts the
        // editing.
        Tap(box);
    }
    float CaretX() { return field->caret->transform().position().x; }

    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Text* hint = nullptr;
};

TEST_F(CaretTest, StandsBetweenTheLettersAsTheyAreDrawn) {
    Make(TextAnchor::MiddleLeft);
    Type("iiiWWW");
    Key("Home");
    for (int i = 0; i < 3; ++i) Key("Right");
    float left = label->rect()->WorldCorners()[0].x;
    float full = label->preferredWidth();
    // Narrow letters before it, wide ones after: a count of letters would put it halfway.
    EXPECT_LT(CaretX() - left, 0.35f * full);
    auto fourth = label->CharacterRect(3);
    ASSERT_HAS_VALUE(fourth);
    // CharacterRect is in the label's own space while CaretX is in world space. Taking each one's
    // left edge away turns both into distances that can be compared.
    EXPECT_NEAR(CaretX() - left, fourth->x - label->rect()->rect().x, 0.01f);
}

TEST_F(CaretTest, FollowsTheAlignmentOfTheLabel) {
    Make(TextAnchor::MiddleCenter);
    EXPECT_NEAR(CaretX(), 0, 0.5f) << "an empty centred field has its caret in the middle";
    Type("WW");
    // Centred text of width w runs from -w/2 to w/2, so the caret after its last letter stands at
    // w/2.
    EXPECT_NEAR(CaretX(), label->preferredWidth() / 2, 1.0f) << "after centred text, at its right end";
}

}  // namespace

// The hint says what to type until the first letter goes in, also while the
// box is being typed in, and the caret waits before it instead of crossing it.
TEST_F(CaretTest, HintStaysInAnEmptyBoxBeingTypedIn) {
    Make(TextAnchor::MiddleCenter, "Up to 12 characters");
    ASSERT_TRUE(field->editing());
    EXPECT_TRUE(hint->object().activeSelf()) << "the hint shows while the empty box is edited";
    // Taken while the hint is visible and used again at the end, to show that the caret returns to
    // the very same place.
    auto first = hint->CharacterRect(0);
    ASSERT_HAS_VALUE(first);
    float left = hint->rect()->WorldCorners()[0].x;
    EXPECT_NEAR(CaretX() - left, first->x - hint->rect()->rect().x, 0.01f)
        << "before the hint's first letter";
    // A centred hint starts at about -0.5 of its width, so -0.3 leaves some slack and still fails
    // for a caret in the middle.
    EXPECT_LT(CaretX(), -0.3f * hint->preferredWidth()) << "clear of the hint's middle";
    Type("Lu");
    EXPECT_FALSE(hint->object().activeSelf()) << "the first letter takes the hint's place";
    EXPECT_NEAR(CaretX(), label->preferredWidth() / 2, 1.0f);
    Key("Backspace");
    Key("Backspace");
    EXPECT_TRUE(hint->object().activeSelf()) << "emptied again, the box shows its hint again";
    EXPECT_NEAR(CaretX() - left, first->x - hint->rect()->rect().x, 0.01f);
}
