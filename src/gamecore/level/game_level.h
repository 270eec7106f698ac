#pragma once
// One level: its number, the dishes whose stations stand in the kitchen, its
// customers' orders, goal, limits and rules, story visitor, props and endless
// settings, and the hooks through which the level takes part in play. The
// factory builds a fresh object for every use, so what one play changes never
// reaches another.
//
// Orders are strings, one per customer: one to three items joined by ";", an
// item being a dish number, optionally followed by "*" and one digit per
// option ("11*100": a pancake with the first of its three toppings).

#include "gamecore/food/food_config.h"
#include "gamecore/level/level_enums.h"
#include "gamecore/level/level_numbers.h"

#include "engine/scene/fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace gamecore {

class LevelProgress;

// The fields of a level, under the names that panels, widgets and tools read.
struct LevelFields {
    LevelType levelType = LevelType::Normal;
    LevelNumber levelIndex;
    LevelNumber nextLevelIndex = kNoLevel;  // opened on a pass; endless levels have none
    NpcType npcType = NpcType::None;        // the story visitor who comes first
    int npcDuiHuaChapter = 1;
    bool isSkipStorySetted = false;  // set during play when the player skips the story
    PropState propNoKaoHuState = PropState::Open;
    PropState propDoubleCoinState = PropState::Open;
    PropState propLiKeShuState = PropState::Open;
    PropState propAutoSendState = PropState::Open;
    PropState propDanGaoState = PropState::Open;
    float customerInterval = 0;     // seconds between two customers
    float customerTimerTotal = 30;  // a customer's patience, seconds
    std::vector<FoodType> openFoodTypes;
    int reviveCount = 2;
    bool balanceDoubleCoinEnabled = true;  // the win result may offer doubled coins
    bool noTimeOut = false;
    bool noKaoHu = false;
    bool noAbandon = false;
    LevelConditionType countConditionType = LevelConditionType::None;
    int star1Count = 0;
    int star2Count = 0;
    int star3Count = 0;
    int star3RewardDiamondCount = 5;
    int timeLimit = 0;  // seconds; 0 = none
    int customerLimit = 0;
    int endlessTargetCount = 0;
    EndlessRewardType endlessReward1 = EndlessRewardType::Diamond_20;  // until three stars
    EndlessRewardType endlessReward2 = EndlessRewardType::Diamond_10;  // afterwards
    float endlessInitTime = 0;                                         // 0 = no endless clock
    float endlessFoodAddTime = 0;
    bool endlessCustomer = false;

    STRUCT_FIELDS(LevelFields, levelType, levelIndex, nextLevelIndex, npcType, npcDuiHuaChapter,
                  isSkipStorySetted, propNoKaoHuState, propDoubleCoinState, propLiKeShuState,
                  propAutoSendState, propDanGaoState, customerInterval, customerTimerTotal, openFoodTypes,
                  reviveCount, balanceDoubleCoinEnabled, noTimeOut, noKaoHu, noAbandon, countConditionType,
                  star1Count, star2Count, star3Count, star3RewardDiamondCount, timeLimit, customerLimit,
                  endlessTargetCount, endlessReward1, endlessReward2, endlessInitTime, endlessFoodAddTime,
                  endlessCustomer)
};

class GameLevel : public LevelFields {
public:
    virtual ~GameLevel() = default;

    // Where passing the level and its tutorial steps read and write player
    // data; without it a pass stores nothing and no step shows.
    void SetProgress(LevelProgress* progress) { progress_ = progress; }
    LevelProgress* progress() const { return progress_; }

    // The story visitor's order string.
    virtual std::string NpcOrder() const { return {}; }
    virtual std::vector<FoodConfig> GetNpcOrder();
    // The regular customers' order strings, made once and kept.
    virtual const std::vector<std::string>& GetNormalCustomerOrders();
    virtual std::vector<std::string> NormalCustomerOrders() const { return {}; }
    // The order of regular customer number `entryIndex` (from 0); the list wraps.
    virtual std::vector<FoodConfig> GetNormalCustomerOrder(int entryIndex);
    // One order item; the base knows no dishes.
    virtual FoodConfig ParseFoodConfig(std::string_view item) const;

    // Stores the result, opens the next level and records the visitor's chapter.
    virtual void OnLevelPass(LevelState result);
    virtual void OnNpcDianCan(engine::Component* /*station*/) {}
    virtual void OnRushTimeStarted(engine::Component* /*sender*/) {}
    virtual void OnCustomerDianCan(engine::Component* /*station*/) {}
    virtual void OnNormalCustomerTimerStart(engine::Component* /*timer*/) {}
    virtual void SaveNpcStoryProcess();

protected:
    // An order string split at ";" and each item parsed.
    std::vector<FoodConfig> ParseOrder(std::string_view order) const;

private:
    LevelProgress* progress_ = nullptr;
    std::vector<std::string> normalCustomerOrders;
    bool ordersMade_ = false;
};

}  // namespace gamecore
