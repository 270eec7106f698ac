#pragma once
// A store's levels as the factory builds them from its table, on the store's
// kitchen fixture, and its endless level's customers drawn one after another.

#include "gamecore/food/food_type.h"
#include "gamecore/level/game_level.h"
#include "gamecore/level/level_factory.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace test {

// What the first customers of an endless level ordered, and the level's pace
// after each of them.
struct EndlessDraw {
    std::map<gamecore::FoodType, int> firstFour;  // the dishes of the first four orders: one bag
    std::vector<float> patience, interval, perDish;
};

template <class Kitchen>
class StoreLevels : public Kitchen {
protected:
    static std::unique_ptr<gamecore::GameLevel> Level(int number) {
        return gamecore::LevelFactory::CreateLevelConfig(gamecore::LevelNumber{number});
    }

    // Draws `customers` orders of three dishes each; `eachDish` sees every dish drawn.
    static EndlessDraw DrawEndless(gamecore::GameLevel& level, int customers,
                                   const std::function<void(const gamecore::FoodConfig&)>& eachDish = {}) {
        EndlessDraw draw;
        for (int customer = 0; customer < customers; ++customer) {
            auto order = level.GetNormalCustomerOrder(customer);
            EXPECT_EQ(order.size(), 3u) << "customer " << customer;
            for (auto& food : order) {
                if (customer < 4) ++draw.firstFour[food.type];
                if (eachDish) eachDish(food);
            }
            draw.patience.push_back(level.customerTimerTotal);
            draw.interval.push_back(level.customerInterval);
            draw.perDish.push_back(level.endlessFoodAddTime);
        }
        return draw;
    }
};

}  // namespace test
