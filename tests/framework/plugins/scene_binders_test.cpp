/*
 * Tests how a binding context links a model and a command provider to the binders of a scene. A
 * template builds a panel whose context lists its binders by child name; setting a model refreshes
 * them, and later messages are passed on by member name. Taps on the button travel the other way,
 * through the command binder to a method of the provider. Further tests cover the event binder and
 * the sorted catalogue of bindable classes.
 */
#include "framework/plugins/scene_binders.h"

#include "engine/scene/log.h"
#include "framework/plugins/converter.h"

#include "binding_fixture.h"
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>

namespace framework::plugins {
namespace {

using namespace testing;

class Pantry : public Reflected, public ICammandProvider {
    REFLECTED(Pantry, Reflected)

public:
    std::vector<std::string> ran;
    void Cook() { ran.push_back("pantry cook"); }
    // The command is found by the attribute's "cook", not by the method name. Kitchen answers to
    // the same command, so swapping providers changes who responds without touching the binder.
    MEMBERS(m) { m.Method<&Self::Cook>("Cook", CmdAttribute("cook")); }
};

// Counts the values its one binding receives.
class CountingBinder : public BindingBase {
    COMPONENT(CountingBinder, BindingBase)

public:
    BindingInfo Watch{"watch"};
    FIELDS(Watch)
    std::vector<std::string> seen;

protected:
    // Init attaches the action that receives values, so it has to run before a model can deliver
    // any.
    void OnCreate() override { Init(); }
    void Init() override {
        Watch.Action = [this](const Value& v) { seen.push_back(TextOf(v)); };
    }
};
DEFINE_COMPONENT(CountingBinder);

// Unlike a filter for warnings, this keeps lines of all levels, since the debug listing is checked
// too. The vector is declared before the sink that writes to it, so it outlives it.
struct BoundLines {
    std::vector<std::string> all;
    engine::log::SinkScope sink{
        [this](engine::log::Level, std::string_view text) { all.emplace_back(text); }};
};

class SceneBinders : public test::UiFixture {
protected:
    // A panel whose context serves a label, a counter on "price" and a
    // clickable command binder, all set up from a template.
    SceneBinders() {
        // The two counters differ only in the member they watch, price or tint, which lets a test
        // show that a message for one does not reach the other. The command binder is listed along
        // with the value binders.
        auto source = engine::Template::FromJson(
            "panel", {{"name", "panel"},
                      {"size", {400, 400}},
                      {"BindingContext", {{"BinderLst", {"title", "cost", "other", "button"}}}},
                      {"children",
                       {{{"name", "title"},
                         {"FacedLabel", engine::Json::object()},
                         {"TextBinder", {{"LabelBinding", {{"MemberName", "dish"}}}}}},
                        {{"name", "cost"}, {"CountingBinder", {{"Watch", {{"MemberName", "price"}}}}}},
                        {{"name", "other"}, {"CountingBinder", {{"Watch", {{"MemberName", "tint"}}}}}},
                        {{"name", "button"},
                         {"size", {100, 100}},
                         {"PlainGraphic", engine::Json::object()},
                         {"ClieckEvtBinder", {{"CmdBinding", {{"MemberName", "cook"}}}}}}}}});
        panel = &world.Instantiate(*source, canvasObject);
        context = panel->Get<BindingContext>();
    }
    // These accessors dereference without a check, so they rely on the child names and components
    // given in the template above.
    CountingBinder& Cost() { return *panel->Find("cost")->Get<CountingBinder>(); }
    CountingBinder& Other() { return *panel->Find("other")->Get<CountingBinder>(); }
    std::string Title() { return TextOfLabel(*panel->Find("title")); }

    engine::Object* panel = nullptr;
    BindingContext* context = nullptr;
    Menu menu;
};

TEST_F(SceneBinders, ContextRelaysEachMessageToItsBinders) {
    // Four binders are listed, and the context has picked out the one that sends commands.
    ASSERT_EQ(context->CmdBinderLst().size(), 1u);
    context->SetModel(&menu);
    EXPECT_EQ(Title(), "noodles");
    // Setting the model alone delivers the current price, before any message is sent.
    EXPECT_EQ(Cost().seen, std::vector<std::string>{"12"});
    menu.NotifyUpdate("price", Value(15));
    EXPECT_EQ(Cost().seen, (std::vector<std::string>{"12", "15"}));
    EXPECT_EQ(Other().seen.size(), 1u);  // only its refresh: the message was for another member
    // The full name joins namespace and class with dots, so "framework.plugins.testing" plus
    // "Menu" gives the second value.
    EXPECT_EQ(context->ModelType, "Menu");
    EXPECT_EQ(context->ModelFullName, "framework.plugins.testing.Menu");
    EXPECT_EQ(context->ModelNamespace, "framework.plugins.testing");
}

TEST_F(SceneBinders, ReplacingTheModelMovesEveryBinderOnce) {
    context->SetModel(&menu);
    Menu second;
    // The price differs from the first model's 12, so the recorded 30 proves which model the
    // refresh read. Two entries in all mean one refresh per model.
    second.price = 30;
    context->SetModel(&second);
    EXPECT_EQ(Cost().seen, (std::vector<std::string>{"12", "30"}));
    menu.NotifyUpdate("price", Value(99));  // the old model is no longer relayed
    EXPECT_EQ(Cost().seen.size(), 2u);
    EXPECT_EQ(Cost().Model(), &second);
    // Clearing the context's model clears it in the binders as well, so a later message from the
    // second model goes unheard.
    context->SetModel(nullptr);
    EXPECT_EQ(Cost().Model(), nullptr);
    second.NotifyUpdate("price", Value(1));
    EXPECT_EQ(Cost().seen.size(), 2u);
}

TEST_F(SceneBinders, ReplacingTheProviderRunsOnlyTheNewCommands) {
    Kitchen kitchen;
    Pantry pantry;
    engine::Object& button = *panel->Find("button");
    context->SetCmdProvider(&kitchen);
    Tap(button);
    // The old provider must be detached here; otherwise the second tap would add another "cook" to
    // the kitchen's list.
    context->SetCmdProvider(&pantry);
    Tap(button);
    EXPECT_EQ(kitchen.ran, std::vector<std::string>{"cook"});
    EXPECT_EQ(pantry.ran, std::vector<std::string>{"pantry cook"});
    EXPECT_EQ(context->CmdTypeName, "Pantry");
    // Without a provider a tap is simply ignored.
    context->SetCmdProvider(nullptr);
    Tap(button);
    EXPECT_EQ(pantry.ran.size(), 1u);
}

TEST_F(SceneBinders, WithoutModelBindersWarnOnlyWhenAskedDirectly) {
    BoundLines lines;
    auto& title = *panel->Find("title")->Get<TextBinder>();
    // A refresh without a model is normal and stays silent, whereas asking for a value directly
    // logs which object and binder lack one.
    title.OnBindingRefresh();
    EXPECT_TRUE(lines.all.empty());
    EXPECT_FALSE(title.GetValue("dish").has_value());
    EXPECT_EQ(lines.all, std::vector<std::string>{"Model is null ! title TextBinder"});

    lines.all.clear();
    // With the name cleared, all three bindings print an empty member, so the listing shows that
    // unset bindings are included rather than skipped.
    title.LabelBinding.MemberName.clear();
    title.DebugInfo();
    EXPECT_EQ(lines.all, (std::vector<std::string>{"Model   : null", "Bindings", "Member : , Label",
                                                   "Member : , Color", "Member : , Font"}));
}

TEST_F(SceneBinders, EventBinderFiresTemplateCallsOnChange) {
    engine::Object& bell = world.CreateObject("bell", panel);
    auto& animated = bell.Add<Animated>();
    // The object is inactive while the binder is added and filled in, so the member name and the
    // action are set before the binder becomes active.
    bell.SetActive(false);
    auto& binder = bell.Add<KestrowEventBinder>();
    binder.EventBinding.MemberName = "price";
    // The action names a method as text, to be called on the components of the referenced object.
    binder.eventAction.push_back({engine::Ref<engine::Object>(bell), "PlayAnim"});
    bell.SetActive(true);
    int heard = 0;
    auto listening = binder.fired.Connect([&] { ++heard; });
    // The refresh delivers 12 and the first message repeats it; neither fires. Only the step from
    // 12 to 13 does, which gives one animation and one signal.
    binder.SetModel(&menu);
    binder.OnBindingMessage({&menu, 0, "price", Value(12)});  // the same value again
    binder.OnBindingMessage({&menu, 0, "price", Value(13)});
    EXPECT_EQ(animated.plays, 1);
    EXPECT_EQ(heard, 1);
}

TEST(BindingCatalogue, ModelAndProviderClassesSortedByShortName) {
    auto& types = BindingContext::ModelTypes();
    std::vector<std::string> names;
    names.reserve(types.size());
    for (auto* cls : types) names.push_back(cls->shortName);
    EXPECT_TRUE(std::ranges::is_sorted(names));
    // Models and command providers share one catalogue, and the observable base class is in it
    // too. Animated, checked below, is neither and must be absent.
    for (std::string wanted : {"Kitchen", "Menu", "ObservableObject", "Pantry"}) {
        EXPECT_NE(std::ranges::find(names, wanted), names.end()) << wanted;
    }
    EXPECT_EQ(std::ranges::find(names, "Animated"), names.end());
    auto& spaces = BindingContext::NameSpaces();
    EXPECT_TRUE(std::ranges::is_sorted(spaces));
    // adjacent_find compares neighbours only, so it proves there are no duplicates because the
    // names are already known to be sorted.
    EXPECT_EQ(std::ranges::adjacent_find(spaces), spaces.end());
}

}  // namespace
}  // namespace framework::plugins
