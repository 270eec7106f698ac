/*
 * Turns order strings into dishes and writes a passed level into the player data. The splitting
 * and the wrapping list of orders live here, while reading one item is left to the virtual
 * ParseFoodConfig, so a derived level supplies dishes by overriding that and NormalCustomerOrders.
 * OnLevelPass ends by saving the visitor's chapter through the same progress pointer.
 */
#include "gamecore/level/game_level.h"

#include "gamecore/level/level_progress.h"

#include "engine/scene/log.h"

namespace gamecore {

std::vector<FoodConfig> GameLevel::ParseOrder(std::string_view order) const {
    std::vector<FoodConfig> dishes;
    if (order.empty()) return dishes;
    while (true) {
        auto semicolon = order.find(';');
        dishes.push_back(ParseFoodConfig(order.substr(0, semicolon)));
        if (semicolon == std::string_view::npos) break;
        order.remove_prefix(semicolon + 1);
    }
    return dishes;
}

std::vector<FoodConfig> GameLevel::GetNpcOrder() { return ParseOrder(NpcOrder()); }

const std::vector<std::string>& GameLevel::GetNormalCustomerOrders() {
    // A flag marks the list as made, so a level whose list is empty does not build it again on
    // each call.
    if (!ordersMade_) {
        normalCustomerOrders = NormalCustomerOrders();
        ordersMade_ = true;
    }
    return normalCustomerOrders;
}

std::vector<FoodConfig> GameLevel::GetNormalCustomerOrder(int entryIndex) {
    const auto& orders = GetNormalCustomerOrders();
    if (orders.empty()) return {};  // a level without orders seats nobody hungry
    int count = static_cast<int>(orders.size());
    // With 3 orders, entry 4 gives 1, and entry -1 gives (-1 + 3) % 3 = 2.
    int at = entryIndex < count && entryIndex >= 0 ? entryIndex : ((entryIndex % count) + count) % count;
    return ParseOrder(orders[static_cast<size_t>(at)]);
}

FoodConfig GameLevel::ParseFoodConfig(std::string_view) const { return {}; }

void GameLevel::OnLevelPass(LevelState result) {
    if (!progress_) {
        engine::log::Error("level {} was passed with no player data to store it in", levelIndex.value);
        return;
    }
    progress_->UpdateLevelState(levelIndex, result);
    if (nextLevelIndex != kNoLevel) progress_->UpdateLevelState(nextLevelIndex, LevelState::Open);
    SaveNpcStoryProcess();
}

void GameLevel::SaveNpcStoryProcess() {
    if (!progress_ || npcType == NpcType::None) return;
    // Chapter 1 also unlocks the visitor; other chapters are just marked as read.
    if (npcDuiHuaChapter == 1) progress_->SetNpcUnlock(npcType, true);
    progress_->SetStoryReadStateInGame(npcType, npcDuiHuaChapter, true);
}

}  // namespace gamecore
