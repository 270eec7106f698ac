/*
 * Builds one dropdown from a JSON template under the fixture's canvas and drives it by taps or
 * direct calls. The tests compare three things that must agree: the stored value, the caption as
 * drawn, and the values sent through onChanged, which the fixture gathers in a list. Opening
 * copies the template row once per option. Frames are run between steps where a test needs the
 * rows laid out or the closed list removed.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/template.h"
#include "engine/ui/label_text.h"
#include "engine/ui/toggle.h"
#include "support/expect_errors.h"
#include "support/ui_fixture.h"

#include <nlohmann/json.hpp>

namespace {

using engine::Object;

// A dropdown as a template builds it: a caption, and a hidden list under it
// whose one row is copied for each option.
constexpr const char* kDropdown = R"({
  "name": "difficulty", "size": [200, 50], "PlainGraphic": {},
  "Dropdown": {"captionText": "caption", "list": "list", "item": "list/item", "itemText": "list/item/label",
               "options": [{"text": "Easy"}, {"text": "Normal"}, {"text": "Hard"}], "value": 1},
  "children": [
    {"name": "caption", "size": [180, 40], "PlainLabel": {}},
    {"name": "list", "active": false, "at": [0, -160], "size": [200, 250], "PlainGraphic": {},
     "VerticalLayout": {"spacing": 10},
     "children": [
       {"name": "item", "size": [200, 60], "PlainGraphic": {}, "Toggle": {},
        "children": [{"name": "label", "PlainLabel": {}}]}]}]
})";

class DropdownTest : public test::UiFixture {
protected:
    DropdownTest() {
        Object& built = world.Instantiate(
            *engine::Template::FromJson("ui/difficulty", engine::Json::parse(kDropdown), "difficulty.yaml"),
            canvasObject);
        dropdown = built.Get<engine::Dropdown>();
        // Connected after Instantiate, so the template's starting value of 1 cannot land in
        // chosen; the list holds what a test itself causes.
        changes = dropdown->onChanged.Connect([this](int value) { chosen.push_back(value); });
        Frame();
    }
    std::string Caption() { return engine::LabelText(*dropdown->captionText); }
    std::string RowText(Object& row) { return engine::LabelText(*row.Find("label")->Get<engine::Graphic>()); }

    engine::Dropdown* dropdown = nullptr;
    std::vector<int> chosen;
    engine::Connection changes;
};

TEST_F(DropdownTest, TappingARowChoosesItsOptionAndClosesTheList) {
    EXPECT_EQ(Caption(), "Normal") << "the template's value shows at once";
    Tap(dropdown->object());
    ASSERT_TRUE(dropdown->expanded());
    auto rows = dropdown->Rows();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (Object* row : rows) texts.push_back(RowText(*row));
    EXPECT_EQ(texts, (std::vector<std::string>{"Easy", "Normal", "Hard"}));
    EXPECT_TRUE(rows[1]->Get<engine::Toggle>()->isOn) << "the chosen option's row is checked";
    EXPECT_FALSE(rows[2]->Get<engine::Toggle>()->isOn);
    EXPECT_FALSE(dropdown->list->activeSelf()) << "the template stays hidden";

    Frame();  // the list lays its rows out
    EXPECT_GT(ScreenOf(*rows[0]).y, ScreenOf(dropdown->object()).y + 40) << "the list opens below";
    // Rows are 60 high with a spacing of 10, so neighbours stand 70 apart in template units. A gap
    // above 60 shows that they don't overlap.
    EXPECT_GT(ScreenOf(*rows[1]).y, ScreenOf(*rows[0]).y + 60) << "one row under the other";
    Tap(*rows[0]);  // the first row: later rows would take the tap if they lay on it
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value, 0);
    EXPECT_EQ(Caption(), "Easy");
    EXPECT_EQ(chosen, std::vector<int>{0});
    // The dropdown reports itself closed right after the tap, but the lookup of the list object
    // waits for one more frame.
    Frame();
    EXPECT_EQ(canvasObject->Find("dropdown list"), nullptr) << "the open list is gone";
}

TEST_F(DropdownTest, ATapOutsideTheListClosesItWithoutChoosing) {
    Tap(dropdown->object());
    ASSERT_TRUE(dropdown->expanded());
    Down({20, 20});
    Up({20, 20});
    Frame();
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(dropdown->value, 1);
}

TEST_F(DropdownTest, SetValueKeepsInsideTheOptionsAndNotifiesOnlyChanges) {
    // With three options 7 is held to 2 and announced. Setting 2 again changes nothing and stays
    // silent, and -3 is held to 0 with its notice switched off by the false. So chosen ends as {2}
    // although the value is 0.
    dropdown->SetValue(7);
    dropdown->SetValue(2);
    dropdown->SetValue(-3, false);
    EXPECT_EQ(dropdown->value, 0);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(Caption(), "Easy");

    dropdown->ClearOptions();
    dropdown->AddOptions({"Red", "Blue"});
    dropdown->SetValue(1);
    EXPECT_EQ(Caption(), "Blue");
    Tap(dropdown->object());
    EXPECT_EQ(dropdown->Rows().size(), 2u);
}

TEST_F(DropdownTest, ADropdownWithoutAListSaysSoInsteadOfOpening) {
    dropdown->item.Reset(nullptr);
    // Must exist before Show, since it gathers the errors reported from here on.
    test::ExpectErrors expected;
    dropdown->Show();
    EXPECT_FALSE(dropdown->expanded());
    ASSERT_EQ(expected.messages.size(), 1u);
    EXPECT_NE(expected.messages[0].find("difficulty: the dropdown needs a list and an item"),
              std::string::npos)
        << expected.messages[0];
}

}  // namespace
