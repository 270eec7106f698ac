/*
 * Keeps the registry that maps a store to its recipe, and predicts the orders customers have yet
 * to show. RegisterRecipe fills the registry during static initialisation, and MakeRecipe later
 * calls the stored function of the first entry that matches. ComingOrders picks the customers
 * already inside with WalkingIn, then counts on from the manager's next entry index.
 */
#include "recipe.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/running/game_logic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace playtest {
namespace {

std::vector<RecipeInfo>& Registry() {
    // Built on first use, so recipes in other source files can register whatever order their
    // statics run in.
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

bool WalkingIn(const gameplay::NormalCustomer& customer) {
    if (customer.isInExit || customer.isOrderShowing()) return false;
    const gameplay::CustomerOrder* bubble = customer.order();
    if (!bubble) return true;
    auto dishes = bubble->Dishes(true);
    // Tested apart, because all_of is true for an empty list and would pass for a customer served
    // in full.
    return dishes.empty() ||
           !std::all_of(dishes.begin(), dishes.end(), [](auto* d) { return d->isReceived; });
}

std::vector<std::vector<gamecore::FoodConfig>> ComingOrders(int inLine) {
    std::vector<std::vector<gamecore::FoodConfig>> coming;
    auto* level = gameplay::GameLogic::CurrentLevel();
    auto* customers = gameplay::CustomerMgr::current();
    if (!level || !customers || level->levelType == gamecore::LevelType::Endless) return coming;
    // Each walker by the time left to its seat; one that has reached it waits
    // the same short while as any other before its bubble comes up.
    std::vector<std::pair<float, int>> walking;
    for (const auto* customer : customers->Customers())
        if (WalkingIn(*customer)) {
            float way =
                std::abs(customer->seat.targetPosX - customer->object().transform().localPosition().x);
            walking.emplace_back(customer->entrySpeed > 0 ? way / customer->entrySpeed : 0,
                                 customer->entryIndex);
        }
    // Equal times fall back to the lower entry index.
    std::sort(walking.begin(), walking.end());
    int end = customers->entryIndex + inLine;
    // With entryIndex 7, inLine 3 and a limit of 9, entries 7 and 8 follow; a limit below 1 caps
    // nothing.
    if (level->customerLimit >= 1) end = std::min(end, level->customerLimit);
    std::vector<int> entries;
    // `end` may lie below entryIndex, and a negative difference would become a huge size_t.
    entries.reserve(walking.size() + size_t(std::max(0, end - customers->entryIndex)));
    for (auto& [way, index] : walking) entries.push_back(index);
    for (int next = customers->entryIndex; next < end; ++next) entries.push_back(next);
    for (int index : entries) coming.push_back(level->GetNormalCustomerOrder(index));
    return coming;
}

}  // namespace playtest
