/*
 * Drives the press, entry and tab animations through simulated touches and frames, and checks the
 * scale, colour and sprite they leave behind. The fixture adds the component that steps actions
 * before a test body adds its button; Press and Release send the touch and then run enough frames
 * for the animation to end. Setting timeScale to 0 separates what runs in real time from what
 * waits for the game. The tab tests set fields on an inactive object, because the tab reads its
 * starting look when it is activated.
 */
#include "actions/action_ticker.h"
#include "actions/effects/entry_anims.h"
#include "actions/effects/press_anims.h"

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/expect_errors.h"
#include "support/ui_fixture.h"

namespace {

using namespace engine;
using namespace effects;

class ButtonAnimTest : public test::UiFixture {
protected:
    ButtonAnimTest() { world.CreateObject("actions").Add<actions::ZuvActionBehaviour>(); }
    void Run(int frames, double dt = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) Frame(dt);
    }
    // The 4 frames of 1/60 s, about 0.067 s, cover the whole swell; the touch stays down until
    // Release.
    void Press(Object& o) {
        Down(ScreenOf(o));
        Run(4);
    }
    void Release(Object& o) {
        Up(ScreenOf(o));
        Run(4);
    }
    glm::vec3 Scale(const Object& o) const { return o.transform().localScale(); }
};

TEST_F(ButtonAnimTest, ButtonSwellsWhilePressedOnXAndYOnly) {
    Object& button = Box("buy", {0, 0}, {100, 60});
    button.transform().SetLocalScale({1, 2, 1});
    button.Add<BtnCommonAnim>();
    Press(button);
    EXPECT_NEAR(Scale(button).x, 1.1f, 1e-5);
    // The swell multiplies the resting scale: 2 * 1.1 = 2.2 on y.
    EXPECT_NEAR(Scale(button).y, 2.2f, 1e-5);
    EXPECT_EQ(Scale(button).z, 1);
    Release(button);
    EXPECT_NEAR(Scale(button).x, 1, 1e-5);
    EXPECT_NEAR(Scale(button).y, 2, 1e-5);
}

TEST_F(ButtonAnimTest, PausedButtonJumpsAndPausedTapAreaStandsStill) {
    Object& button = Box("pause", {-200, 0}, {100, 60});
    auto& anim = button.Add<BtnCommonAnim>();
    Object& tap = Box("pot", {200, 0}, {100, 60});
    tap.Add<TapCommonAnim>();
    // Lets both components start before the clock stops.
    Run(1);
    world.clock().timeScale = 0;
    Down(ScreenOf(button));
    Frame();
    EXPECT_EQ(Scale(button), glm::vec3(1.1f)) << "at once, all three axes";
    Up(ScreenOf(button));
    Frame();
    EXPECT_EQ(Scale(button), glm::vec3(1));

    // The tap area is still held when the clock resumes below, so its waiting action then runs to
    // 1.1.
    Press(tap);
    EXPECT_EQ(Scale(tap), glm::vec3(1)) << "its action waits for the game to go on";
    world.clock().timeScale = 1;
    Run(4);
    EXPECT_NEAR(Scale(tap).x, 1.1f, 1e-5);

    Press(button);
    // The touch is still down; Reset drops the swell at once, with no frame needed.
    anim.Reset();
    EXPECT_EQ(Scale(button), glm::vec3(1));
}

TEST_F(ButtonAnimTest, SwitchingTargetsIgnoresNoneAndAnimatesTheNewOne) {
    Object& button = Box("tab", {0, 0}, {100, 60});
    auto& anim = button.Add<BtnCustomAnim>();
    anim.xRange = 1.2f;
    anim.yRange = 0.9f;
    Down(ScreenOf(button));
    Frame();
    anim.SwitchTarget(nullptr, glm::vec3(3));  // changes nothing, stops nothing
    // With the frame before the call this makes the usual 4, so the press reaches its full size
    // here if the empty switch left it running.
    Run(3);
    EXPECT_NEAR(Scale(button).x, 1.2f, 1e-5);
    EXPECT_NEAR(Scale(button).y, 0.9f, 1e-5);
    Release(button);

    Object& icon = world.CreateObject("icon", &button, true);
    icon.transform().SetLocalScale(2);
    // The vector is the new target's resting scale, which the ranges multiply: 2 * 1.2 = 2.4.
    anim.SwitchTarget(&icon, glm::vec3(2));
    Press(button);
    EXPECT_NEAR(Scale(icon).x, 2.4f, 1e-5);
    EXPECT_EQ(Scale(button), glm::vec3(1));
}

TEST_F(ButtonAnimTest, EntryGrowsOvershootsSettlesAndRestsEvenInAPause) {
    struct Case {
        float multiply;
        glm::vec2 start, over, under;
    };
    // The multiplier acts on the swings, not on the start: the overshoot is multiplied, 1.04 * 1.2
    // = 1.248, and the undershoot divided, 0.98 / 1.2, so both move further from 1.
    for (Case c : {Case{1, {0.6f, 0.9f}, {1.04f, 1.02f}, {0.98f, 0.995f}},
                   Case{1.2f, {0.6f, 0.9f}, {1.248f, 1.224f}, {0.98f / 1.2f, 0.995f / 1.2f}}}) {
        Object& item = Box("item", {0, 0}, {100, 100});
        auto& entry = item.Add<UIEntryAnim>();
        entry.xMultiply = entry.yMultiply = c.multiply;
        world.clock().timeScale = 0;
        // Two frames of almost no time pass the start-up steps without using up tween time, so the
        // checks below fall at 0.05, 0.15, 0.3 and 0.4 s.
        Frame(1e-7);  // the entry starts and adds its tweens
        auto scale = [&] { return glm::vec2(Scale(item)); };
        EXPECT_NEAR(scale().x, c.start.x, 1e-4);
        EXPECT_NEAR(scale().y, c.start.y, 1e-4);
        EXPECT_NEAR(item.Get<Graphic>()->color.a, 0.7f, 1e-4);
        Frame(1e-7);  // the tweens start
        Frame(0.05);
        EXPECT_NEAR(item.Get<Graphic>()->color.a, 0.7f + 0.3f / 3, 1e-3) << "a third of the fade";
        Frame(0.1);
        EXPECT_NEAR(scale().x, c.over.x, 1e-4);
        EXPECT_NEAR(scale().y, c.over.y, 1e-4);
        EXPECT_FLOAT_EQ(item.Get<Graphic>()->color.a, 1);
        Frame(0.15);
        EXPECT_NEAR(scale().x, c.under.x, 1e-4);
        EXPECT_NEAR(scale().y, c.under.y, 1e-4);
        Frame(0.1);
        EXPECT_NEAR(scale().x, 1, 1e-4);
        // One frame past the end lets the finished tweens go.
        Frame();
        EXPECT_TRUE(item.GetAll<Tween>().empty()) << "the tweens remove themselves";
        world.clock().timeScale = 1;
    }
}

TEST_F(ButtonAnimTest, TabSwitchesItsLookAndIgnoresFocusWhileHidden) {
    auto normal = std::make_shared<Sprite>();
    auto highlight = std::make_shared<Sprite>();
    Object& tab = Box("tab", {0, 0}, {100, 40}, nullptr, false);
    tab.Add<Image>().sprite = normal;
    tab.Add<Button>();
    Object& label = Box("label", {0, 0}, {100, 40}, &tab);
    label.Get<Graphic>()->color = {0, 0, 1, 1};
    Object& page = world.CreateObject("page", canvasObject, true);
    auto& outline = label.Add<test::PlainGraphic>();
    // A template sets the fields before the tab is created, as here on an inactive object.
    tab.SetActive(false);
    // On an inactive object the tab does not start yet; the sprite its Image holds at activation
    // becomes normalImage.
    auto& tabButton = tab.Add<TabBtn>();
    tabButton.highlightImage = highlight;
    tabButton.txt = label.Get<Graphic>();
    tabButton.contentPanel = &page;
    tabButton.outline = &outline;
    tab.SetActive(true);
    EXPECT_EQ(tabButton.normalImage, normal);

    tabButton.SetFocus(true);
    EXPECT_EQ(tab.Get<Image>()->sprite, highlight);
    EXPECT_EQ(label.Get<Graphic>()->color, (Color{0.5411765f, 0.2901961f, 0.0627451f, 1}));
    EXPECT_TRUE(page.activeSelf());
    EXPECT_FALSE(outline.enabled());
    tab.SetActive(false);
    // A call on a hidden tab has no effect on its look, so it is repeated below once the tab
    // shows.
    tabButton.SetFocus(false);
    EXPECT_EQ(tab.Get<Image>()->sprite, highlight) << "a hidden tab keeps its look";
    tab.SetActive(true);
    tabButton.SetFocus(false);
    EXPECT_EQ(tab.Get<Image>()->sprite, normal);
    EXPECT_EQ(label.Get<Graphic>()->color, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(page.activeSelf());
    EXPECT_TRUE(outline.enabled());

    int clicks = 0;
    tabButton.AddListener([&] { ++clicks; });
    tab.Get<Button>()->Press();
    EXPECT_EQ(clicks, 1);

    test::ExpectErrors errors;
    Object& bare = Box("bare", {0, 0}, {10, 10}, nullptr, false);
    // The object has neither component: each miss is reported with the object's path, and the
    // calls still return.
    bare.Add<TabBtn>().AddListener([] {});
    EXPECT_EQ(errors.messages, (std::vector<std::string>{"TabBtn canvas/bare: no Image component",
                                                         "TabBtn canvas/bare: no Button component"}));
}

TEST_F(ButtonAnimTest, FocusLiftsATextLabelOntoTheTallerFaceWithoutItsOutline) {
    Object& tab = Box("tab", {0, 0}, {200, 84}, nullptr, false);
    tab.Add<Image>();
    Object& label = Box("label", {0, -8}, {170, 34}, &tab, false);
    auto& text = label.Add<Text>();
    tab.SetActive(false);  // the template sets the fields before the tab is created
    text.outlineWidth = 3;
    auto& tabButton = tab.Add<TabBtn>();
    tabButton.txt = &text;
    tabButton.focusedRise = 8;
    tab.SetActive(true);

    // Twice each way: the rise is from the resting place, never added up.
    for (bool focused : {true, true, false, false, true}) {
        tabButton.SetFocus(focused);
        // From rest at -8 a rise of 8 gives 0. A rise added to the current place would give 8 on
        // the second focus.
        EXPECT_EQ(label.rect()->anchoredPosition(), glm::vec2(0, focused ? 0 : -8));
        EXPECT_EQ(text.outlineWidth, focused ? 0 : 3);
    }
}

}  // namespace
