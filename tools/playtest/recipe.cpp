#include "recipe.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/running/game_logic.h"

#include <algorithm>

namespace playtest {
namespace {

std::vector<RecipeInfo>& Registry() {
    static std::vector<RecipeInfo> recipes;
    return recipes;
}

}  // namespace

bool RegisterRecipe(RecipeInfo info) {
    Registry().push_back(info);
    return true;
}

std::unique_ptr<Recipe> MakeRecipe(std::string_view store) {
    auto& all = Registry();
    auto found =
        std::find_if(all.begin(), all.end(), [store](const RecipeInfo& r) { return r.store == store; });
    return found == all.end() ? nullptr : found->make();
}

std::vector<std::vector<gamecore::FoodConfig>> ComingOrders(int inLine) {
    std::vector<std::vector<gamecore::FoodConfig>> coming;
    auto* level = gameplay::GameLogic::CurrentLevel();
    auto* customers = gameplay::CustomerMgr::current();
    if (!level || !customers || level->levelType == gamecore::LevelType::Endless) return coming;
    std::vector<int> walking;
    for (const auto* customer : customers->Customers())
        if (!customer->isInExit && !customer->isOrderShowing()) walking.push_back(customer->entryIndex);
    std::sort(walking.begin(), walking.end());
    int end = customers->entryIndex + inLine;
    if (level->customerLimit >= 1) end = std::min(end, level->customerLimit);
    for (int next = customers->entryIndex; next < end; ++next) walking.push_back(next);
    for (int index : walking) coming.push_back(level->GetNormalCustomerOrder(index));
    return coming;
}

}  // namespace playtest
