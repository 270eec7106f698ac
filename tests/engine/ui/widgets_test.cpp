/*
 * Widgets are driven the way a user would drive them, with presses, moves, taps and keys, and then
 * checked through their state, their signals and the place of their rects. After Down, MoveTo and
 * Up a Frame has to run before the result is read. Button, toggle and tooltip tests build their
 * objects themselves, while the scroll and input field fixtures set up a working widget in their
 * constructors.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tooltip.h"
#include "support/ui_fixture.h"

namespace {

using engine::Object;

class WidgetsTest : public test::UiFixture {};

TEST_F(WidgetsTest, ButtonClicksOnlyWhileInteractableAndTintsWhilePressed) {
    Object& object = Box("ok", {0, 0}, {120, 60});
    auto& button = object.Add<engine::Button>();
    // Without a fade the tint is complete after one frame; otherwise the comparison with the
    // pressed colour would meet a blend of two colours.
    button.colors.fadeDuration = 0;
    int clicks = 0;
    auto connection = button.onClick.Connect([&] { ++clicks; });
    Down(ScreenOf(object));
    Frame();
    EXPECT_EQ(object.Get<engine::Graphic>()->color, button.colors.pressed);
    Up(ScreenOf(object));
    Frame();
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap(object);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.state(), engine::SelectionState::Disabled);
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto& group = canvasObject->Add<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> changes;
    std::vector<engine::Connection> connections;
    for (int i = 0; i < 3; ++i) {
        // The boxes are 100 wide and 150 apart, so they never overlap and each tap reaches exactly
        // one toggle.
        Object& o = Box("tab" + std::to_string(i), {i * 150.0f, 0}, {100, 50});
        auto& t = o.Add<engine::Toggle>();
        t.SetGroup(&group);
        connections.push_back(t.onValueChanged.Connect(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); }));
        toggles.push_back(&t);
    }
    Tap(toggles[0]->object());
    Tap(toggles[2]->object());
    Tap(toggles[2]->object());  // the one that is on stays on
    // Tapping the third toggle reports the first one's off before its own on. The last tap adds
    // nothing, since the group refuses to switch off its only active toggle.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    group.allowSwitchOff = true;
    Tap(toggles[2]->object());
    EXPECT_FALSE(group.AnyTogglesOn());
}

class ScrollRectTest : public test::UiFixture {
protected:
    // A 400 x 300 viewport over a 400 x 1000 content whose top starts at the viewport's top.
    ScrollRectTest() {
        Object& view = Box("view", {0, 0}, {400, 300});
        scroll = &view.Add<engine::ScrollRect>();
        content = &Box("content", {0, 0}, {400, 1000}, &view, false);
        // Anchor and pivot both sit at the top left, so the anchored y is 0 when the tops meet and
        // grows as the content moves up. It ends at 1000 - 300 = 700, where the bottoms meet.
        content->rect()->SetAnchors({0, 1}, {0, 1});
        content->rect()->SetPivot({0, 1});
        content->rect()->SetAnchoredPosition({0, 0});
        scroll->content.Reset(content);
        scroll->horizontal = false;
    }
    float Y() const { return content->rect()->anchoredPosition().y; }
    // A fling upwards: 30 pixels a frame for a few frames.
    void Fling(glm::vec2 from, float step, int frames) {
        Down(from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            MoveTo(from - glm::vec2(0, step * float(i)));
            Frame();
        }
        Up(from - glm::vec2(0, step * float(frames)));
        Frame();
    }
    engine::ScrollRect* scroll = nullptr;
    Object* content = nullptr;
};

TEST_F(ScrollRectTest, InertiaSlowsTheContentToRest) {
    Fling(ScreenOf(scroll->object()), 30, 5);
    float released = Y();
    EXPECT_GE(released, 150);  // dragged up 150 and gliding since
    EXPECT_LT(released, 200);
    EXPECT_GT(scroll->velocity().y, 100);
    // The limit of 600 frames keeps a scroll that never settles from hanging the test; the check
    // after the loop then fails instead. The velocity has to become exactly zero, not merely
    // small.
    for (int i = 0; i < 600 && scroll->velocity() != glm::vec2(0); ++i) Frame();
    EXPECT_EQ(scroll->velocity(), glm::vec2(0));
    EXPECT_GT(Y(), released);  // it glided on
    float rest = Y();
    Frame();
    EXPECT_EQ(Y(), rest);
    EXPECT_LE(Y(), 700);
}

TEST_F(ScrollRectTest, ElasticSpringsBackAndClampedStopsAtTheEdge) {
    // Pulled down past the top, the content stretches less than the pointer moved and springs back.
    Fling(ScreenOf(scroll->object()), -40, 5);
    EXPECT_LT(Y(), 0);
    // The pointer went down 5 times 40, so content that followed it one to one would stand at
    // -200. No movement type has been set yet, which makes this part run on the default one.
    EXPECT_GT(Y(), -200);
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_NEAR(Y(), 0, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);

    scroll->movementType = engine::MovementType::Clamped;
    // The drag is 6 times 150 = 900, more than the 700 there is to scroll. Normalized positions
    // run the other way from Y: 1 is the top and 0 the bottom.
    Fling(ScreenOf(scroll->object()), 150, 6);  // far past the bottom
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_NEAR(Y(), 700, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
}

TEST_F(ScrollRectTest, AViewScaledToNothingLeavesTheContentWhereItIs) {
    // A page that opens by growing from zero width: the list put at its top stays at its top.
    for (glm::vec3 flat : {glm::vec3(0, 1, 1), glm::vec3(1, 0, 1)}) {
        // A zero scale on an axis cannot be inverted, so sizes cannot be measured back through it.
        // The content must hold still during the flat frames and also after the scale returns,
        // when a stored velocity or offset would show.
        scroll->object().transform().SetLocalScale(flat);
        content->rect()->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(Y(), 0);
        scroll->object().transform().SetLocalScale(glm::vec3(1));
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_NEAR(Y(), 0, 0.01f);
    }
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndTheScrollbar) {
    Object& track = Box("track", {220, 0}, {20, 300});
    Object& handle = Box("handle", {0, 0}, {20, 20}, &track);
    auto& bar = track.Add<engine::Scrollbar>();
    bar.direction = engine::ScrollbarDirection::BottomToTop;
    bar.handle.Reset(&handle);
    scroll->verticalScrollbar.Reset(&bar);
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);  // connects the scrollbar
    // The 1 picks the vertical axis. A quarter up from the bottom leaves three quarters of the
    // range above: 0.75 * 700 = 525.
    scroll->SetNormalizedPosition(0.25f, 1);
    EXPECT_FLOAT_EQ(Y(), 525);
    Frame();
    EXPECT_FLOAT_EQ(bar.value, 0.25f);
    // The handle's share is the visible part of the content, 300 / 1000.
    EXPECT_FLOAT_EQ(bar.size, 0.3f);
    // The link works in the other direction too, and at once: no Frame runs between setting the
    // bar and reading the content's place.
    bar.SetValue(1);
    EXPECT_FLOAT_EQ(Y(), 0);
}

// A limit of 0 means no limit, as the first case shows by keeping all its characters.
struct TypingCase {
    const char* name;
    engine::CharacterValidation validation;
    int limit;
    std::string typed;
    std::string expected;
};

class InputFieldTest : public test::UiFixture {
protected:
    InputFieldTest() {
        Object& box = Box("field", {0, 0}, {300, 60});
        field = &box.Add<engine::InputField>();
        Object& text = Box("text", {0, 0}, {280, 50}, &box, false);
        label = &text.Add<test::PlainLabel>();
        // The label lies over the field's box, so it gives up taps; otherwise the tap below could
        // land on the label instead of the box.
        label->raycastTarget = false;
        field->textComponent.Reset(label);
        Tap(box);  // selects it
    }
    engine::InputField* field = nullptr;
    test::PlainLabel* label = nullptr;
};

TEST_F(InputFieldTest, ValidationAndLimitsDecideWhatGoesIn) {
    // Characters are judged one at a time against the text so far. The integer rule takes a minus
    // only at the start, so "-12-3a.4" becomes "-1234", and the decimal rule keeps the first point
    // alone. The name rule drops the leading and the doubled space, fixes the case of each word
    // and allows one apostrophe.
    const std::vector<TypingCase> cases = {
        {"anything", engine::CharacterValidation::None, 0, "Hé 1!", "Hé 1!"},
        {"limit counts code points", engine::CharacterValidation::None, 3, "面条好吃", "面条好"},
        {"integer", engine::CharacterValidation::Integer, 0, "-12-3a.4", "-1234"},
        {"decimal", engine::CharacterValidation::Decimal, 0, "3.1.4,1x", "3.141"},
        {"alphanumeric", engine::CharacterValidation::Alphanumeric, 0, "ab_1 C!", "ab1C"},
        {"name", engine::CharacterValidation::Name, 0, " mAry  o'neil''", "Mary O'neil"},
        {"controls and broken bytes", engine::CharacterValidation::None, 0, "a\tb\x01\xff\xc3", "ab"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one field, so it is emptied before the next rule and limit are set; text
        // left over would change what the rule accepts.
        field->SetText("");
        field->characterValidation = c.validation;
        field->characterLimit = c.limit;
        Type(c.typed);
        EXPECT_EQ(field->text, c.expected);
    }
}

TEST_F(InputFieldTest, CustomValidatorRunsAfterTheBuiltInOne) {
    field->characterValidation = engine::CharacterValidation::Alphanumeric;
    // Returning 0 drops the character. All of "axbx9" passes the alphanumeric rule, so the missing
    // x's are this function's work.
    field->validator = [](std::u32string_view, size_t, char32_t c) -> char32_t { return c == 'x' ? 0 : c; };
    Type("axbx9");
    EXPECT_EQ(field->text, "ab9");
}

TEST_F(InputFieldTest, EditsAtTheCaretAndShowsCompositionInline) {
    std::vector<std::string> changes, ends;
    auto changed = field->onValueChanged.Connect([&](const std::string& t) { changes.push_back(t); });
    auto ended = field->onEndEdit.Connect([&](const std::string& t) { ends.push_back(t); });
    Type("面包");
    // The caret now stands between the two characters, where the composition and then the
    // committed character go in. Backspace removes that character again, and Home with Delete
    // removes the first one.
    Key("Left");
    Push(engine::InputEvent::Kind::Composition, "ni");
    Frame();
    EXPECT_EQ(label->text, "面ni包");
    EXPECT_EQ(field->text, "面包");  // composition is not the value yet
    Type("你");
    Key("Backspace");
    Key("Home");
    Key("Delete");
    EXPECT_EQ(field->text, "包");
    Key("Enter");
    EXPECT_FALSE(field->editing());
    // One entry for each edit of the value: typing, inserting, Backspace, Delete. The composition
    // and the caret moves report nothing, and Enter reports only the end of editing.
    EXPECT_EQ(changes, (std::vector<std::string>{"面包", "面你包", "面包", "包"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"包"}));
    Type("more");  // no longer editing
    EXPECT_EQ(field->text, "包");
}

TEST_F(WidgetsTest, TooltipHidesItselfAfterItsTimeAlsoWhilePaused) {
    Object& panel = Box("tip", {0, 0}, {200, 80}, nullptr, false);
    auto& tip = panel.Add<engine::Tooltip>();
    auto& text = Box("text", {0, 0}, {180, 60}, &panel, false).Add<test::PlainLabel>();
    tip.label.Reset(&text);
    int hidden = 0;
    auto connection = tip.onHidden.Connect([&] { ++hidden; });
    // Game time stands still from here on, so the tooltip can only run out if it counts unscaled
    // time.
    world.clock().timeScale = 0;
    tip.Show("Tap the pot", ScreenOf(*canvasObject), engine::Alignment::LowerCenter, 1.0f);
    EXPECT_EQ(text.text, "Tap the pot");
    // Its lower edge's centre is on the point.
    EXPECT_NEAR(panel.rect()->WorldCorners()[0].y, 0, 0.01f);
    EXPECT_NEAR(panel.rect()->WorldCorners()[0].x, -100, 0.01f);
    // Five frames of 0.19 make 0.95, just short of the 1.0 asked for; the next 0.1 brings it to
    // 1.05 and hides it.
    for (int i = 0; i < 5; ++i) Frame(0.19);
    EXPECT_TRUE(tip.shown());
    Frame(0.1);
    EXPECT_FALSE(tip.shown());
    EXPECT_EQ(hidden, 1);

    // Near the screen's edge it stays inside.
    tip.Show("Edge", ScreenOf(*canvasObject, {660, 370}), engine::Alignment::LowerLeft, 0);
    // Corner 2 is the upper right. A panel of 200 x 80 with its lower left at (660, 370) would
    // reach (860, 450), so it is pushed back until that corner meets the screen's at (667, 375).
    EXPECT_NEAR(panel.rect()->WorldCorners()[2].x, 667, 0.01f);
    EXPECT_NEAR(panel.rect()->WorldCorners()[2].y, 375, 0.01f);
    // A duration of 0 means no time limit: ten seconds later it is still shown.
    for (int i = 0; i < 10; ++i) Frame(1);
    EXPECT_TRUE(tip.shown());
}

}  // namespace
