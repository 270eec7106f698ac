#include "recipe.h"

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

}  // namespace playtest
