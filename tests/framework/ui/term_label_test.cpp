#include "framework/ui/term_label.h"

#include "engine/ui/text.h"
#include "framework/core/string_util.h"
#include "support/ui_fixture.h"

namespace {

using framework::StringUtil;
using framework::ui::CountLabel;
using framework::ui::TermLabel;

class CountLabelTest : public test::UiFixture {
protected:
    ~CountLabelTest() override {
        StringUtil::thousandsSeparator = nullptr;
        TermLabel::languageSwitch = nullptr;
    }
};

// A fixed count of a template, such as a shop pack's coins, is grouped the
// way the language writes it, after its prefix, and again when the player
// switches language.
TEST_F(CountLabelTest, AFixedCountFollowsTheLanguagesThousandsMark) {
    std::string mark = ",";
    engine::Signal<const std::string&> switched;
    StringUtil::thousandsSeparator = [&]() -> std::string_view { return mark; };
    TermLabel::languageSwitch = [&] { return &switched; };

    engine::Object& label = world.CreateObject("amount", canvasObject, true);
    label.SetActive(false);
    auto& text = label.Add<engine::Text>();
    auto& count = label.Add<CountLabel>();
    count.count = 12000;
    count.prefix = "x";
    label.SetActive(true);
    EXPECT_EQ(text.text, "x12,000");
    mark = ".";
    switched("de");
    EXPECT_EQ(text.text, "x12.000");
    label.SetActive(false);
    mark = ",";
    switched("en");
    EXPECT_EQ(text.text, "x12.000") << "a hidden label waits";
    label.SetActive(true);
    EXPECT_EQ(text.text, "x12,000");
}

}  // namespace
