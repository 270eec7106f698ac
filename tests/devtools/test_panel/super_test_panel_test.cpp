// The test panel in its pop-up, each control used as a developer uses it:
// numbers typed into its boxes and its buttons pressed.

#include "devtools/devtools_fixture.h"

#include "devtools/test_panel/super_test_panel.h"

#include "meta/map/set_name_panel.h"

#include "framework/ui/dialog.h"

#include "gamecore/level/level_enums.h"

namespace {

using devtools::SuperTestPanel;
using gamecore::LevelNumber;

// Opens the panel from its bundle in a pop-up and lets it settle before a test presses anything.
// Results are read from the player's data, the preference store, the tips and the events heard.
class TestPanel : public test::DevtoolsScreens {
protected:
    void SetUp() override {
        DevtoolsScreens::SetUp();
        panel = &Open<SuperTestPanel>(std::string(devtools::kBundle), std::string(devtools::kTestPanel));
        Settle(0.5);
    }
    // The assertion leaves this helper alone, not the test: an unset box is reported as a failure,
    // and the test goes on.
    static void Type(const engine::Ref<engine::InputField>& field, std::string_view text) {
        ASSERT_TRUE(field);
        field->SetText(text);
    }
    // The events of an id fired from now on, with their int payloads (-1 for none).
    std::vector<int>& Listen(std::string_view event) {
        // References to a std::map's values stay valid as more ids are added, so a test can hold
        // several of these lists while the handlers keep writing to them.
        auto& seen = heard[std::string(event)];
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = std::string(event);
        record->handler = [&seen](const gamecore::EventPayload& payload) {
            const int* value = std::any_cast<int>(&payload);
            seen.push_back(value ? *value : -1);
            return false;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
        return seen;
    }

    SuperTestPanel* panel = nullptr;
    std::map<std::string, std::vector<int>> heard;
};

TEST_F(TestPanel, SetsOneLevelsStateAndRefusesNumbersOutOfRangeOrNamingNoLevel) {
    // The spaces around the number must not matter.
    Type(panel->levelIndex, " 105 ");
    Type(panel->levelStar, "-1");
    // Gives the level three stars first, so that the -1 typed above has something to change.
    data.ForceSetLevelState(LevelNumber(105), gamecore::LevelState::Star3);
    Tap(panel->levelStarSetBtn);
    EXPECT_EQ(data.GetLevelState(LevelNumber(105)), -1) << "locked again";
    EXPECT_EQ(Tip(), "设置关卡星级成功");

    struct Case {
        const char* level;
        const char* stars;
        const char* tip;
    };
    // 100 and 1747 lie just outside the range. 150 lies inside it but names no level, and gets the
    // same tip. The last case has a valid level and fails on its stars.
    for (const Case& c : {Case{"100", "3", "输入错误，请输入101-1746范围的数字"},
                          Case{"1747", "3", "输入错误，请输入101-1746范围的数字"},
                          Case{"150", "3", "输入错误，请输入101-1746范围的数字"},
                          Case{"106", "4", "输入错误，请输入-1到3范围的数字"}}) {
        Type(panel->levelIndex, c.level);
        Type(panel->levelStar, c.stars);
        Tap(panel->levelStarSetBtn);
        EXPECT_EQ(Tip(), c.tip) << c.level << " " << c.stars;
    }
    EXPECT_FALSE(store->HasKey("Level_State_150")) << "no state for a number that is no level";
    // Level 107 was never touched, so equal states show that the refused 4 left 106 alone.
    EXPECT_EQ(data.GetLevelState(LevelNumber(106)), data.GetLevelState(LevelNumber(107)));
}

TEST_F(TestPanel, AWordInANumberBoxChangesNothingAndShowsNoTip) {
    // Clears any tip already showing, so that the empty tip at the end means none was raised by
    // these presses.
    framework::ui::UIOverlay::Instance().HideCommonTips();
    int coins = data.GetUserCoin();
    // Digits followed by a letter are refused as a whole, not read as 12. The second number is
    // refused because it is beyond an int's 2147483647.
    Type(panel->coinCount, "12x");
    Tap(panel->coinCountBtn);
    Type(panel->coinCount, "99999999999");
    Tap(panel->coinCountBtn);
    EXPECT_EQ(data.GetUserCoin(), coins);
    EXPECT_EQ(Tip(), "");
}

TEST_F(TestPanel, PassesEveryLevelBelowTheOneGivenWithoutLoweringStars) {
    auto& reset = Listen(gamecore::GameEvent::Game_Data_Reset);
    data.ForceSetLevelState(LevelNumber(101), gamecore::LevelState::Star3);
    Type(panel->levelProcess, "110");
    Tap(panel->levelProcessBtn);
    // Levels 101 to 109 all end at three stars, both the one that had them and those never played.
    for (int level = 101; level < 110; ++level) EXPECT_EQ(data.GetLevelState(LevelNumber(level)), 3) << level;
    EXPECT_EQ(data.GetLevelState(LevelNumber(110)), 0) << "the level given is opened, not passed";
    // One event for the whole run of levels, not one for each level passed.
    EXPECT_EQ(reset.size(), 1u);
    EXPECT_EQ(Tip(), "设置关卡进度成功");

    Type(panel->levelProcess, "99");
    Tap(panel->levelProcessBtn);
    EXPECT_EQ(Tip(), "输入错误，请输入101-1746范围的数字");
}

TEST_F(TestPanel, SetsCoinsDiamondsAndEnergyAsTypedAndTellsTheScreens) {
    auto& coins = Listen(gamecore::GameEvent::Coin_Update_UI);
    auto& diamonds = Listen(gamecore::GameEvent::Diamond_Update_UI);
    Type(panel->coinCount, "-20");
    Tap(panel->coinCountBtn);
    // The amount is stored as typed, with no floor at zero, and the event carries the same number.
    EXPECT_EQ(data.GetUserCoin(), -20);
    EXPECT_EQ(coins, std::vector<int>{-20});
    EXPECT_EQ(Tip(), "设置金币数成功");
    Type(panel->diamondCount, "777");
    Tap(panel->diamondCountBtn);
    EXPECT_EQ(data.GetUserDiamond(), 777);
    EXPECT_EQ(diamonds, std::vector<int>{777});
    EXPECT_EQ(Tip(), "设置钻石数成功");
    Type(panel->tiLiCount, "99");
    Tap(panel->tiLiCountBtn);
    // Read straight from the stored preference, to see the number that was written.
    EXPECT_EQ(playerdata::UserDefaults::GetInt(playerdata::UserDefaults::User_Energy_Count), 99)
        << "past the usual five";
    EXPECT_EQ(Tip(), "设置体力数成功");
}

TEST_F(TestPanel, SavedIsShownOnlyForAnUploadThatWasStored) {
    // A guest has nothing uploaded.
    Tap(panel->saveUserDataToServer);
    Frames(2);
    EXPECT_EQ(Tip(), "Saving the data failed");
    EXPECT_EQ(panel->status->text, "Saving the data failed") << "the panel repeats its tips";
}

TEST_F(TestPanel, WipingClearsTheDataToFirstRunValuesAndSaysSo) {
    data.SetUserCoin(5);
    data.ForceSetLevelState(LevelNumber(103), gamecore::LevelState::Star2);
    // Listening starts after the data is prepared, so what is counted belongs to the wipe.
    auto& reset = Listen(gamecore::GameEvent::Game_Data_Reset);
    auto& system = framework::SystemManager::getInstance()->PopManager();
    engine::Object& layer = world.CreateObject("system pops", nullptr, true);
    layer.Add<engine::Canvas>().sortingOrder = 200;
    // The confirmation appears in the system's own pop-up manager, which needs a layer to open on
    // before the button is pressed.
    system.Initialize(layer);
    Tap(panel->resetUserDefault);
    EXPECT_EQ(data.GetUserCoin(), 1000);
    EXPECT_EQ(data.GetUserEnergy(), 5);
    EXPECT_FALSE(store->HasKey("Level_State_103"));
    EXPECT_EQ(reset.size(), 1u);
    // The dialog may take some frames to arrive, so the test waits for it and does not look just
    // once.
    EXPECT_TRUE(RunUntil([&] { return dynamic_cast<framework::ui::Dialog*>(system.GetTopPopLayout()); }))
        << "the wipe is confirmed in a system dialog";
}

TEST_F(TestPanel, CloseClosesThePopUpAndNameOpensTheStoreNaming) {
    Tap(panel->setNameBtn);
    // The naming panel takes its store number from a static, which the button has to set.
    EXPECT_EQ(meta::map::SetNamePanel::sGameType, gamecore::StoreNumber(101));
    ASSERT_NE(Top<meta::map::SetNamePanel>(), nullptr);
    Settle(1);
    // Opens a panel again for the second half, since the name button has put another pop-up on
    // top.
    panel = &Open<SuperTestPanel>(std::string(devtools::kBundle), std::string(devtools::kTestPanel));
    Settle(0.5);
    // The reference turns false when its panel is destroyed, which the raw pointer could not tell.
    engine::Ref<SuperTestPanel> open(panel);
    Tap(panel->closeBtn);
    Settle(1);
    EXPECT_FALSE(open) << "the pop-up and its panel are gone";
}

}  // namespace
