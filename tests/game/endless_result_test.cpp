// The endless level's result on its real template: the store it belongs to,
// and the buttons centred whichever of them the outcome shows.

#include "gameplay/conditions/condition_fixture.h"

#include "gameplay/results/endless_balance.h"

#include "gamecore/level/stores.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

using gamecore::EndlessRewardType;
using gamecore::LevelState;
using gameplay::EndlessBalance;

class EndlessResult : public test::ConditionFixture {
protected:
    // The result of the first store's endless level, its target reached or not.
    EndlessBalance& Show(bool reached, int level = 125) {
        playerdata::UserDataMgr::Instance().curChooseLevelIndex = level;
        game.levelState = reached ? LevelState::Star3 : LevelState::Star1;
        engine::Object& panel = world.Instantiate(
            *library.Load<engine::Template>("gameplay/balance/endless_balance"), canvasObject);
        Frames(3);
        return *panel.Get<EndlessBalance>();
    }
    // An object's centre across the panel, from the panel's centre.
    static float CentreX(const EndlessBalance& result, const engine::Object& part) {
        float low = 1e9f, high = -1e9f;
        for (const glm::vec3& corner : part.rect()->WorldCorners()) {
            float x = result.transform().InverseTransformPoint(corner).x;
            low = std::min(low, x);
            high = std::max(high, x);
        }
        return (low + high) / 2;
    }
};

TEST_F(EndlessResult, TheButtonsShownStandCentredOnThePanel) {
    EndlessBalance& missed = Show(false);
    ASSERT_TRUE(missed.tryAgainBtn && missed.shareBtn);
    EXPECT_FALSE(missed.shareBtn->object().activeInHierarchy());
    EXPECT_NEAR(CentreX(missed, missed.tryAgainBtn->object()), 0, 1) << "retry alone";
    world.DestroyNow(missed.object());

    EndlessBalance& reached = Show(true);
    ASSERT_TRUE(reached.shareBtn->object().activeInHierarchy());
    float share = CentreX(reached, reached.shareBtn->object());
    float retry = CentreX(reached, reached.tryAgainBtn->object());
    EXPECT_LT(share, retry);
    EXPECT_NEAR(share + retry, 0, 1) << "share and retry side by side";
    EXPECT_FALSE(reached.leaderboardBtn->object().activeInHierarchy());
}

TEST_F(EndlessResult, ShowsTheStallOfTheLevelsStoreAlone) {
    EndlessBalance& result = Show(false);
    ASSERT_TRUE(result.storeIcon);
    int shown = 0;
    for (const auto& stall : result.storeIcon->children()) shown += stall->activeSelf();
    EXPECT_EQ(shown, 1);
    engine::Object* own = result.storeIcon->Find("JianBing");
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->activeInHierarchy());
}

// The title names the store by its level prefix, as the endless level's start
// panel does before the game.
TEST_F(EndlessResult, TheTitleEndsInTheStoresLevelPrefix) {
    for (const gamecore::StoreLevels& store : gamecore::AllStores()) {
        EndlessBalance& result = Show(false, store.last.value);
        ASSERT_TRUE(result.titleTxt);
        const std::string& title = result.titleTxt->text;
        std::string prefix = gamecore::GetGameTypeIndexStr(store.number);
        EXPECT_FALSE(prefix.empty()) << store.key;
        EXPECT_EQ(title.substr(title.rfind(' ') + 1), prefix) << store.key;
        world.DestroyNow(result.object());
    }
}

// A won customer is shown by a picture of that customer alone, so that the
// player sees whom they won; one picture for several would say nothing.
TEST_F(EndlessResult, EachCustomerRewardShowsAPortraitOfItsOwn) {
    EndlessBalance& result = Show(true);
    ASSERT_TRUE(result.rewardItem);
    gameplay::EndlessRewardItem& item = *result.rewardItem;
    const std::pair<EndlessRewardType, const engine::Ref<engine::Object>*> rewards[] = {
        {EndlessRewardType::Customer_Girl_Cut, &item.girlCut},
        {EndlessRewardType::Customer_N1_Grandma, &item.n1Grandma},
        {EndlessRewardType::Customer_Magician, &item.magician},
        {EndlessRewardType::Customer_Panda_Boy, &item.pandaBoy},
    };
    std::set<std::string> pictures;
    for (const auto& [reward, face] : rewards) {
        item.InitUI(reward);
        ASSERT_TRUE(*face);
        EXPECT_TRUE((*face)->activeSelf());
        int shown = 0;
        for (const auto& [other, otherFace] : rewards) shown += (*otherFace)->activeSelf();
        EXPECT_EQ(shown, 1) << "one face at a time";
        auto* image = (*face)->Get<engine::Image>();
        ASSERT_TRUE(image && image->sprite);
        pictures.insert(image->sprite->name);
    }
    EXPECT_EQ(pictures.size(), std::size(rewards));
}

}  // namespace
