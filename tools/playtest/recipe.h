#pragma once
// A store's recipe for the bot: what to press next in its kitchen, read from
// the game's state. A recipe only chooses; the bot presses, through the hit
// test, and keeps to a finger's pace. Each recipe is one file under
// recipes/<store>/ that registers itself with PLAYTEST_RECIPE.

#include "shown_components.h"

#include "gamecore/food/food_config.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/grades.h"
#include "gameplay/kit/need_base.h"

#include "engine/scene/object.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace gameplay {
class NormalCustomer;
}  // namespace gameplay

namespace playtest {

struct Move {
    engine::Object* target = nullptr;
    bool twice = false;  // a double tap
    // A drag instead of a tap: the finger goes down on the first point and
    // lifts on the last, in the target's own units.
    std::vector<glm::vec2> stroke{};
};

class Recipe {
public:
    virtual ~Recipe() = default;
    // The store's upgrade items, which a sweep sets to one grade.
    virtual std::vector<gamecore::UpgradeItem> Items() const = 0;
    // The next press in the kitchen under `panel`, or none while it is best to wait.
    virtual std::optional<Move> Next(engine::Object& panel) = 0;
};

struct RecipeInfo {
    std::string_view store;
    std::unique_ptr<Recipe> (*make)();
};

bool RegisterRecipe(RecipeInfo info);

// What recipes read in a kitchen: an order item still waiting for its food,
// the shown components under a root, and where a holder of food is pressed.
inline bool Waiting(const kit::NeedBase& need) {
    return need.isActiveAndEnabled() && !need.isReceived && !need.isInDestroy && !need.flyingFood();
}

template <class T>
std::vector<T*> Active(engine::Object& root) {
    std::vector<T*> found;
    ForEachShown<T>(root.world(), &root, [&found](T& item) {
        found.push_back(&item);
        return true;
    });
    return found;
}

inline engine::Object* TapTarget(kit::DoneBase& food) {
    return food.tapItem ? &food.tapItem->object() : &food.object();
}
// Whether a customer is on the way to a seat and has not shown its order
// yet. One served in full is not, though its bubble closes half a second
// before it turns to leave; nor is one leaving.
bool WalkingIn(const gameplay::NormalCustomer& customer);

// What the customers still to show their orders will ask for, one entry a
// customer in the order they will sit down: first those walking to their
// seats, the first to reach theirs first, then the next `inLine` to come in. A
// careful player reads the queue the same way and cooks for it ahead. Empty
// on the endless level, whose orders are drawn as the customers come, and
// past a level's customer limit.
std::vector<std::vector<gamecore::FoodConfig>> ComingOrders(int inLine);

// The recipe of a store, or null when it has none.
std::unique_ptr<Recipe> MakeRecipe(std::string_view store);

}  // namespace playtest

#define PLAYTEST_RECIPE(Class, store)                                                  \
    [[maybe_unused]] static const bool registered##Class = ::playtest::RegisterRecipe( \
        {store, []() -> std::unique_ptr<::playtest::Recipe> { return std::make_unique<Class>(); }})
