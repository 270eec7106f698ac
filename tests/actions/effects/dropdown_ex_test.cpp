/*
 * Builds a dropdown from a JSON template and works it by taps, checking the chosen value, the
 * caption and the listener. Each choice takes two taps: one opens the list, the next hits a row
 * found through Rows.
 */
#include "actions/effects/dropdown_ex.h"

#include "engine/scene/template.h"
#include "engine/ui/label_text.h"
#include "support/ui_fixture.h"

#include <nlohmann/json.hpp>

namespace {

// Paths such as list/item/label start at the dropdown itself, so renaming a child means changing
// them too. The list starts inactive and opens on a tap.
constexpr const char* kDropdown = R"({
  "name": "sort", "size": [200, 50], "PlainGraphic": {},
  "DropdownEx": {"captionText": "caption", "list": "list", "item": "list/item", "itemText": "list/item/label",
                 "options": [{"text": "Price"}, {"text": "Name"}, {"text": "Stall"}], "value": 0},
  "children": [
    {"name": "caption", "size": [180, 40], "PlainLabel": {}},
    {"name": "list", "active": false, "at": [0, -160], "size": [200, 250], "PlainGraphic": {},
     "VerticalLayout": {"spacing": 10},
     "children": [{"name": "item", "size": [200, 60], "PlainGraphic": {}, "children": [{"name": "label", "PlainLabel": {}}]}]}]
})";

class DropdownExTest : public test::UiFixture {
protected:
    DropdownExTest() {
        engine::Object& built = world.Instantiate(
            *engine::Template::FromJson("ui/sort", engine::Json::parse(kDropdown), "sort.yaml"),
            canvasObject);
        dropdown = built.Get<effects::DropdownEx>();
        Frame();
    }
    // Opens the list and taps its row `index`.
    void Choose(size_t index) {
        // The frame after the tap lets the rows appear before they are fetched; they are fetched
        // anew for each choice.
        Tap(dropdown->object());
        Frame();
        auto rows = dropdown->Rows();
        // Failing here leaves Choose before the row is indexed, but the calling test goes on.
        ASSERT_GT(rows.size(), index);
        Tap(*rows[index]);
        Frame();
    }
    effects::DropdownEx* dropdown = nullptr;
};

TEST_F(DropdownExTest, TellsTheListenerWhichRowWasTapped) {
    std::vector<int> picked;
    dropdown->onOptionSelecCB = [&](int index) { picked.push_back(index); };
    Choose(2);
    Choose(0);
    EXPECT_EQ(picked, (std::vector<int>{2, 0}));
    EXPECT_EQ(dropdown->value, 0) << "the dropdown chooses as an ordinary one does";
}

// No callback is set here, so this covers a tap with onOptionSelecCB empty.
TEST_F(DropdownExTest, WithoutAListenerATapOnlyChooses) {
    Choose(1);
    EXPECT_EQ(dropdown->value, 1);
    EXPECT_EQ(engine::LabelText(*dropdown->captionText), "Name");
}

TEST_F(DropdownExTest, TheCaptionCanBeWrittenWithoutChoosing) {
    dropdown->SetCaptionText("Sort by");
    EXPECT_EQ(engine::LabelText(*dropdown->captionText), "Sort by");
    // The first option stays chosen although the caption no longer shows its text.
    EXPECT_EQ(dropdown->value, 0);
}

}  // namespace
