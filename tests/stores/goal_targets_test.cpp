// The thresholds of every store's levels on the goal bar. The tables name
// conditions of the stores' own, so this lives with the store tests.

#include "gameplay/conditions/condition_fixture.h"
#include "gameplay/conditions/goal_counts.h"

#include "gamecore/level/stores.h"
#include "playerdata/localization/localization.h"

#include <array>
#include <set>
#include <string_view>

namespace {

using GoalTargets = test::ConditionFixture;

// Every store's table, in every language's number format: the closest
// thresholds with the most digits still leave each count apart under its star.
TEST_F(GoalTargets, EveryTableTargetStandsApartUnderItsStarInEveryNumberFormat) {
    std::set<std::array<int, 3>> goals;
    for (const gamecore::StoreLevels& store : gamecore::AllStores()) {
        if (!gamecore::LevelFactory::TableOf(store)) continue;
        for (int n = store.first.value; n <= store.last.value; ++n) {
            auto level = gamecore::LevelFactory::CreateLevelConfig(gamecore::LevelNumber{n});
            if (level && level->star3Count > 0)
                goals.insert({level->star1Count, level->star2Count, level->star3Count});
        }
    }
    ASSERT_GT(goals.size(), 100u) << "the tables were not read";
    auto saved = framework::StringUtil::thousandsSeparator;
    for (std::string_view language : playerdata::kLanguages) {
        framework::StringUtil::thousandsSeparator = [language] {
            return playerdata::ThousandsSeparator(language);
        };
        for (const auto& [star1, star2, star3] : goals) {
            SCOPED_TRACE(testing::Message()
                         << language << ", goal " << star1 << "/" << star2 << "/" << star3);
            SetGoal(gamecore::LevelConditionType::Money, star1, star2, star3);
            Open();
            auto& goal = *Widget<gameplay::CountConditionBase>();
            auto box = goal.curValueText->rect()->WorldCorners();
            test::ExpectCountsApart(goal, {star1, star2, star3},
                                    (box[3].x - box[0].x) / goal.curValueText->rect()->rect().z);
            world.DestroyNow(*row);
        }
    }
    framework::StringUtil::thousandsSeparator = saved;
}

}  // namespace
