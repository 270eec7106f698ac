// The stall's levels read their rows from the level table; two things need
// code. An order item of a number the stall does not know still orders a
// dish, wonton noodles, as the last of its dishes, so a stray code never
// leaves a customer without one. And the endless level's dim sum has one
// basket for certain, a second in 95 of 100 orders and a third in 80: one
// draw decides both, so the table's separate chances cannot say it.

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"

#include <map>
#include <memory>

namespace changfen {
namespace {

constexpr int kFirstLevel = 1301, kEndlessLevel = 1346;

class LevelChangFen : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    gamecore::FoodConfig ParseFoodConfig(std::string_view item) const override {
        gamecore::FoodConfig dish = StoreLevel::ParseFoodConfig(item);
        if (dish.type == gamecore::FoodType::None) dish.type = gamecore::FoodType::YunTun;
        return dish;
    }
};

class Level1346 : public LevelChangFen {
public:
    using LevelChangFen::LevelChangFen;

    std::vector<gamecore::FoodConfig> GetNormalCustomerOrder(int entryIndex) override {
        // A customer asked about twice keeps its first draw.
        if (auto found = kept_.find(entryIndex); found != kept_.end()) return found->second;
        auto order = LevelChangFen::GetNormalCustomerOrder(entryIndex);
        for (auto& dish : order) {
            if (dish.type != gamecore::FoodType::ZaoCha || !dish.config) continue;
            auto options = std::make_shared<gamecore::FoodOptions>(*dish.config);
            int r = random().Range(1, 101);
            if (options->values.size() == 3) {
                if (r <= 5) options->values[1] = 0;
                if (r <= 20) options->values[2] = 0;
            }
            dish.config = std::move(options);
        }
        kept_[entryIndex] = order;
        return order;
    }

private:
    std::map<int, std::vector<gamecore::FoodConfig>> kept_;
};

[[maybe_unused]] const bool registered = [] {
    for (int level = kFirstLevel; level < kEndlessLevel; ++level)
        gamecore::LevelFactory::Register<LevelChangFen>(gamecore::LevelNumber{level});
    return gamecore::LevelFactory::Register<Level1346>(gamecore::LevelNumber{kEndlessLevel});
}();

}  // namespace
}  // namespace changfen
