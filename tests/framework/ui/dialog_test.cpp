/*
 * Takes confirm dialogs from request to dismissal in a simulated UI world. The fixture starts the
 * system layer before each test but leaves its pop-up canvas unbound, so a test chooses when a
 * dialog can be stacked. Show asks for the dialog, RunUntil steps frames until its prefab has
 * loaded, and Part then looks up the prefab's objects. Code that reads parts has to wait for
 * IsInited first, because the request returns before the load is done.
 */
#include "framework/ui/dialog.h"
#include "engine/input/pointer_event.h"
#include "framework/plugins/command_binders.h"
#include "framework/plugins/object_lists.h"
#include "framework/ui/term_label.h"
#include "ui_fixture.h"

#include "engine/ui/text.h"

#include <thread>

namespace {

using namespace framework;
using namespace framework::ui;

class DialogTest : public test::UiWorld {
protected:
    void SetUp() override { system = &StartSystem(); }
    // The game binds the system layer to its pop-up canvas during its start-up.
    void BindSystemLayer() { system->PopManager().Initialize(PopCanvas(200)); }
    // Every other argument stays fixed, so dialogs of different tests differ only in onlyConfirm
    // and the confirm listener.
    static std::shared_ptr<Dialog> Show(bool onlyConfirm, std::function<void()> confirmed = {}) {
        return DialogUtils::ShowTxtDialog(DialogUtils::DialogType::Negative, "Leave the kitchen?", true,
                                          std::move(confirmed), {}, true, false, onlyConfirm);
    }
    // Looks in the prefab's GameObjectList rather than among its children. It dereferences
    // prefab_GameObject unchecked, so call it only after the dialog is inited.
    static engine::Object* Part(const Dialog& dialog, std::string_view name) {
        return dialog.prefab_GameObject->Get<plugins::GameObjectList>()->Find(name);
    }
    SystemManager* system = nullptr;
};

TEST_F(DialogTest, TheTextGivenBeforeTheLoadAppearsAndTheButtonsFollowOnlyConfirm) {
    struct Case {
        bool onlyConfirm;
        float confirmX;
        bool cancelShown;
        std::string_view title, confirmLabel;  // a lone confirm asks nothing
    };
    for (Case c : {Case{true, 0, false, "Notice", "OK"}, Case{false, 138, true, "Are you sure?", "Yes"}}) {
        // Both cases share one fixture, so the second pass finds the pop root bound by the first
        // and must not bind it again.
        if (!system->PopManager().PopRoot()) BindSystemLayer();
        auto dialog = Show(c.onlyConfirm);
        ASSERT_TRUE(RunUntil([&] { return dialog->IsInited(); }));
        // Position 0 makes this a prefix test: whatever follows the template's name in the
        // object's name doesn't matter.
        EXPECT_EQ(dialog->prefab_GameObject->name().find("negative_confirm_dialog"), 0u);
        EXPECT_EQ(Part(*dialog, "content")->Get<engine::Text>()->text, "Leave the kitchen?");
        EXPECT_FLOAT_EQ(Part(*dialog, "confirm")->transform().localPosition().x, c.confirmX);
        EXPECT_EQ(Part(*dialog, "cancel")->activeSelf(), c.cancelShown);
        EXPECT_EQ(dialog->prefab_GameObject->Find("ribbon/title")->Get<engine::Text>()->text, c.title);
        EXPECT_EQ(Part(*dialog, "confirm")->Find("label")->Get<engine::Text>()->text, c.confirmLabel);
        // No frame runs between this call and the check, so the new text has to reach the loaded
        // label at once.
        dialog->setText("Changed");
        EXPECT_EQ(Part(*dialog, "content")->Get<engine::Text>()->text, "Changed");
        dialog->dispose(false);
    }
}

// The labels speak the game's language once it installs its terms, and follow a switch.
TEST_F(DialogTest, TheButtonLabelsAreTermsInTheCurrentLanguage) {
    BindSystemLayer();
    auto label = [](const Dialog& dialog, std::string_view button) {
        return Part(dialog, button)->Find("label")->Get<engine::Text>()->text;
    };
    auto english = Show(false);
    ASSERT_TRUE(RunUntil([&] { return english->IsInited(); }));
    EXPECT_EQ(label(*english, "confirm"), "Yes") << "no terms installed: the template's own words";
    english->dispose(false);

    std::string language = "fr";
    engine::Signal<const std::string&> switched;
    // Captures the local language by reference, so assigning a new language changes later answers.
    // An empty answer means the term has no text, which is why the cancel button keeps "No".
    TermLabel::lookup = [&](const std::string& term) {
        if (term == "common_yes") return std::string(language == "fr" ? "Oui" : "Sí");
        return std::string();
    };
    TermLabel::languageSwitch = [&] { return &switched; };
    auto dialog = Show(false);
    ASSERT_TRUE(RunUntil([&] { return dialog->IsInited(); }));
    EXPECT_EQ(label(*dialog, "confirm"), "Oui");
    EXPECT_EQ(label(*dialog, "cancel"), "No") << "a term without a text keeps the template's words";
    language = "es";
    // Assigning the language changes only what lookup returns; the signal tells labels already on
    // screen about the switch.
    switched(language);
    EXPECT_EQ(label(*dialog, "confirm"), "Sí");
    dialog->dispose(false);
    // Both hooks are static and refer to locals of this test. They are reset before those locals
    // go out of scope, otherwise a later label would call into dead variables.
    TermLabel::lookup = nullptr;
    TermLabel::languageSwitch = nullptr;
}

TEST_F(DialogTest, TheConfirmButtonClosesTheDialogAndCallsItsListenerOnce) {
    BindSystemLayer();
    int confirmed = 0;
    auto dialog = Show(false, [&] { ++confirmed; });
    ASSERT_TRUE(RunUntil([&] { return dialog->IsInited(); }));
    // The button runs the dialog's command through the binding layer.
    auto* binder = Part(*dialog, "confirm")->Get<plugins::ZuvClickEvtBinder>();
    ASSERT_TRUE(binder);
    engine::PointerEvent tap;
    binder->OnPointerClick(tap);
    // The second tap arrives while the dialog is disposed but still fading, so the listener must
    // not run again.
    binder->OnPointerClick(tap);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(dialog->IsDisposed());
    // Still fading out, so still stacked, until its exit is over.
    EXPECT_TRUE(system->PopManager().HasPopPanel(dialog.get()));
    Frames(25);
    EXPECT_FALSE(system->PopManager().HasPopPanel(dialog.get()));
}

TEST_F(DialogTest, ADialogAskedForOnAnotherThreadIsShownInTheNextFrame) {
    BindSystemLayer();
    std::shared_ptr<Dialog> dialog;
    std::thread worker([&] { dialog = Show(true); });
    // Joining first makes it well defined to read the pointer here. The worker already got its
    // dialog, yet stacking it is left to the next frame.
    worker.join();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(system->PopManager().HasPopPanel(dialog.get()));
    Frames(1);
    EXPECT_TRUE(system->PopManager().HasPopPanel(dialog.get()));
}

TEST_F(DialogTest, ASystemDialogWaitsForTheSystemLayerToBeBound) {
    auto dialog = Show(true);
    // Frames alone must not stack the dialog: the request stays pending until the canvas is bound,
    // and the first frame after that shows it.
    Frames(3);
    EXPECT_FALSE(system->PopManager().HasPopPanel(dialog.get()));
    BindSystemLayer();
    Frames(1);
    EXPECT_TRUE(system->PopManager().HasPopPanel(dialog.get()));
}

TEST(DialogUtilsTest, EachKindHasItsTemplateAndAnUnknownKindIsPositive) {
    using DialogUtils::DialogType;
    EXPECT_EQ(DialogUtils::AssetOf(DialogType::Rate).name, "rate_confirm_dialog");
    EXPECT_EQ(DialogUtils::AssetOf(DialogType::Network).name, "network_confirm_dialog");
    // An unknown kind on purpose.
    EXPECT_EQ(DialogUtils::AssetOf(DialogType(7)).name, "positive_confirm_dialog");
}

}  // namespace
