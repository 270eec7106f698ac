/*
 * Exercises the binders that tie a model's members to widgets and clicks to named commands. For
 * the text and event binders a test names the member to follow, pushes a model with SetModel,
 * announces changes with NotifyUpdate and reads the label's text or the number of plays.
 * NotifyUpdate is handed the new value, so a test can announce one without first assigning the
 * model's field. The command tests use a provider that records the names it ran, and log lines are
 * captured where a binder is expected to report something or to stay silent.
 */
#include "framework/plugins/command_binders.h"
#include "framework/plugins/model_binders.h"
#include "framework/plugins/object_registry.h"

#include "binding_fixture.h"
#include "support/expect_errors.h"

#include <algorithm>

namespace framework::plugins {
namespace {

using namespace testing;

// Collects log lines below or beside the error level for as long as it lives. The order of the
// members matters: `lines` is built before the sink that writes to it and destroyed after it. The
// sink's callback captures this object's address, so an instance has to stay where it was created.
struct Infos {
    std::vector<std::string> lines;
    engine::log::SinkScope sink{[this](engine::log::Level level, std::string_view text) {
        if (level != engine::log::Level::Error) lines.emplace_back(text);
    }};
};

class ViewBinders : public test::UiFixture {
protected:
    // A label object with a text binder that follows `member`.
    ZuvTextBinder& TextBinder(std::string member) {
        engine::Object& o = Box("label", {0, 0}, {200, 40}, nullptr, false);
        // The label goes on before the binder, because a text binder without a label on its object
        // reports that and does nothing.
        o.Add<FacedLabel>();
        auto& binder = o.Add<ZuvTextBinder>();
        binder.LabelBinding.MemberName = std::move(member);
        return binder;
    }
    Menu menu;
};

TEST_F(ViewBinders, TextBinderShowsThePushedModelAndFollowsItsMember) {
    auto& binder = TextBinder("dish");
    binder.SetModel(&menu);
    EXPECT_EQ(TextOfLabel(binder.object()), "noodles");
    menu.NotifyUpdate("price", Value(3));  // another member: nothing
    EXPECT_EQ(TextOfLabel(binder.object()), "noodles");
    menu.NotifyUpdate("dish", Value(std::string("dumplings")));
    EXPECT_EQ(TextOfLabel(binder.object()), "dumplings");

    Menu other;
    // Pushing another model refreshes the label from that model and ends the link to the first, so
    // the announcement below must leave the text alone.
    binder.SetModel(&other);
    menu.NotifyUpdate("dish", Value(std::string("old")));  // no longer followed
    EXPECT_EQ(TextOfLabel(binder.object()), "noodles");
}

TEST_F(ViewBinders, PushingTheSameModelAgainChangesNothing) {
    auto& binder = TextBinder("dish");
    binder.SetModel(&menu);
    // A marker that any refresh would overwrite; it survives only if the second push is ignored.
    binder.object().Get<FacedLabel>()->text = "typed";
    binder.SetModel(&menu);
    EXPECT_EQ(TextOfLabel(binder.object()), "typed");
}

TEST_F(ViewBinders, AModelPushedWhileHiddenIsShownOnceAndNotFollowed) {
    Infos infos;
    auto& binder = TextBinder("dish");
    binder.object().SetActive(false);
    binder.SetModel(&menu);
    EXPECT_NE(std::ranges::find(infos.lines, "ObserverList binding false for label"), infos.lines.end());
    EXPECT_EQ(TextOfLabel(binder.object()), "noodles");
    // Becoming active does not make up for the missed link: the text shown at the push stays, and
    // later announcements do not arrive.
    binder.object().SetActive(true);
    menu.NotifyUpdate("dish", Value(std::string("later")));
    EXPECT_EQ(TextOfLabel(binder.object()), "noodles");
}

TEST_F(ViewBinders, AnnouncementByNumberReachesTheBindingWithoutMember) {
    auto& binder = TextBinder("");
    binder.SetModel(&menu);
    EXPECT_EQ(TextOfLabel(binder.object()), "");  // refreshes skip it
    menu.NotifyUpdate(4, Value(std::string("by number")));
    EXPECT_EQ(TextOfLabel(binder.object()), "by number");
}

TEST_F(ViewBinders, FormatColourAndFont) {
    auto original = std::make_shared<Face>();
    // Colour and font are bound only when named before the binder is created.
    engine::Object& o = Box("fresh", {0, 0}, {10, 10}, nullptr, false);
    auto& label = o.Add<FacedLabel>();
    label.font = original;
    o.SetActive(false);
    auto& fresh = o.Add<ZuvTextBinder>();
    fresh.LabelBinding.MemberName = "price";
    fresh.FormatString = "{0}%";
    fresh.ColorBinding.MemberName = "tint";
    fresh.FontBinding.MemberName = "face";
    o.SetActive(true);  // created now, with the members named
    menu.price = 50;
    fresh.SetModel(&menu);
    EXPECT_EQ(label.text, "50%");
    EXPECT_EQ(label.color, engine::Color::Black());

    auto other = std::make_shared<const Face>();
    menu.NotifyUpdate("face", Value(other));
    // The font is compared by pointer, so this is the very object that was announced.
    EXPECT_EQ(label.font, other);
    menu.NotifyUpdate("face", Value(std::string("not a font")));
    // A value of the wrong type brings back the font the label had before binding, not the last
    // valid one, `other`.
    EXPECT_EQ(label.font, original);
    menu.NotifyUpdate("tint", Value(engine::Color::White()));
    EXPECT_EQ(label.color, engine::Color::White());
    // An empty value formats as empty text, so "{0}%" leaves just "%".
    menu.NotifyUpdate("price", Value());
    EXPECT_EQ(label.text, "%");
}

TEST(TextFormat, CompositeFormatsWithOneValue) {
    struct Case {
        std::string format;
        Value value;
        std::string expected;
    };
    // A number after the comma is a minimum width, padded on the left, or on the right when
    // negative: 7 in {0,4} gives three spaces and the digit. Doubled braces are literal, so
    // "{{{0}}}" reads as "{{", "{0}", "}}" and gives "{x}". A numeric format such as F1 is ignored
    // for text.
    std::vector<Case> cases{
        {"{0}%", Value(50), "50%"},
        {"", Value(), ""},
        {"{0:F2}", Value(1.5f), "1.50"},
        {"[{0,4}]", Value(7), "[   7]"},
        {"[{0,-3}]", Value(7), "[7  ]"},
        {"{0:D3}", Value(7), "007"},
        {"{{{0}}}", Value(std::string("x")), "{x}"},
        {"{0:F1}", Value(std::string("text")), "text"},
    };
    for (auto& c : cases) EXPECT_EQ(FormatWithValue(c.format, c.value), c.expected) << c.format;
}

TEST_F(ViewBinders, ATextBinderWithoutLabelSaysSoAndDoesNothing) {
    Infos infos;
    engine::Object& o = Box("empty", {0, 0}, {10, 10}, nullptr, false);
    auto& binder = o.Add<ZuvTextBinder>();
    binder.LabelBinding.MemberName = "dish";
    binder.SetModel(&menu);
    EXPECT_NE(std::ranges::find(infos.lines, "Text Not Found (canvas/empty)"), infos.lines.end());
}

TEST_F(ViewBinders, RegistryModelIsFoundByClassName) {
    // The registry entry is static and outlives a test, so it is replaced with a fresh one here
    // and again at the end, when `menu` is about to be destroyed and must no longer be listed.
    ObjectRegistor::SetModelObjsResistor(ObjectRegistorEntry::For<ObservableObject>());
    ObjectRegistor::ModelObjsResistor()->AddInstance(menu);
    engine::Object& o = Box("label", {0, 0}, {10, 10}, nullptr, false);
    auto& label = o.Add<FacedLabel>();
    auto& binder = o.Add<ZuvTextBinder>();
    binder.ModelType = "Menu";
    binder.LabelBinding.MemberName = "dish";
    binder.InitModel();
    Frame();  // the start step shows the registry's model
    EXPECT_EQ(label.text, "noodles");
    menu.NotifyUpdate("dish", Value(std::string("rice")));
    EXPECT_EQ(label.text, "rice");
    ObjectRegistor::SetModelObjsResistor(ObjectRegistorEntry::For<ObservableObject>());
}

TEST_F(ViewBinders, EventBinderPlaysOnEachLaterDifferentValue) {
    engine::Object& o = Box("bell", {0, 0}, {10, 10}, nullptr, false);
    auto& animated = o.Add<Animated>();
    auto& binder = o.Add<ZuvKestrowEventBinder>();
    binder.EventBinding.MemberName = "price";
    binder.SetModel(&menu);  // the first value is only remembered
    EXPECT_EQ(animated.plays, 0);
    menu.NotifyUpdate("price", Value(13));
    menu.NotifyUpdate("price", Value(13));
    menu.NotifyUpdate("price", Value(14));
    // Three announcements, two plays: the first 13 differs from the remembered value, the second
    // 13 equals it, and 14 differs again.
    EXPECT_EQ(animated.plays, 2);

    binder.SetEnabled(false);
    binder.SetEnabled(true);  // forgets the last value
    // With nothing remembered, 20 is taken as the new starting value and does not play; 21 then
    // does, raising the count from 2 to 3.
    menu.NotifyUpdate("price", Value(20));
    EXPECT_EQ(animated.plays, 2);
    menu.NotifyUpdate("price", Value(21));
    EXPECT_EQ(animated.plays, 3);
}

TEST_F(ViewBinders, ClickBinderRunsItsCommandAndIgnoresMissingOnes) {
    Kitchen kitchen;
    engine::Object& button = Box("button", {0, 0}, {100, 100});
    auto& binder = button.Add<ZuvClickEvtBinder>();
    binder.SetCammand("cook");
    Tap(button);  // no provider yet: nothing
    binder.SetCmdProvider(&kitchen);
    Tap(button);
    EXPECT_EQ(kitchen.ran, std::vector<std::string>{"cook"});

    // Both kinds of log line are captured to prove that a click on an unknown command is silent,
    // whereas the command bridge logs a line for one.
    test::ExpectErrors errors;
    Infos infos;
    binder.SetCammand("missing");
    Tap(button);
    EXPECT_EQ(kitchen.ran.size(), 1u);
    EXPECT_TRUE(infos.lines.empty());
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ViewBinders, CommandBridgeWarnsOfMissingCommands) {
    Kitchen kitchen;
    auto& bridge = world.CreateObject("bridge").Add<ZuvCommandBridge>();
    bridge.Execute("cook");  // no provider: nothing
    bridge.SetCommandProvider(&kitchen);
    bridge.Execute("clean");
    EXPECT_EQ(kitchen.ran, std::vector<std::string>{"clean"});
    Infos infos;
    bridge.Execute("fry");
    EXPECT_EQ(infos.lines, std::vector<std::string>{"fry : Command doesn't exist!"});
}

}  // namespace
}  // namespace framework::plugins
