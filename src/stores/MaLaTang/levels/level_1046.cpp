// The stall's endless level. The table draws the dishes; a drawn hotpot bowl
// holds one portion, two or three (21, 70 and 9 in a hundred), each of any
// of the four kinds, so one draw sets the count and each portion its kind.

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"

namespace malatang {
namespace {

class Level1046 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    std::vector<gamecore::FoodConfig> GetNormalCustomerOrder(int entryIndex) override {
        bool drawn = drawnBowls_.contains(entryIndex);
        auto order = StoreLevel::GetNormalCustomerOrder(entryIndex);
        if (drawn) return drawnBowls_[entryIndex];
        for (auto& dish : order) {
            if (dish.type != gamecore::FoodType::MaLaTang || !dish.config) continue;
            auto options = std::make_shared<gamecore::FoodOptions>(*dish.config);
            std::fill(options->values.begin(), options->values.end(), 0);
            int r = random().Range(0, 100);
            size_t portions = r > 90 ? 3 : r > 20 ? 2 : 1;
            for (size_t i = 0; i < portions && i < options->values.size(); ++i)
                options->values[i] = random().Range(1, 5);
            dish.config = std::move(options);
        }
        drawnBowls_[entryIndex] = order;
        return order;
    }

private:
    std::map<int, std::vector<gamecore::FoodConfig>> drawnBowls_;  // a customer asked twice keeps its bowls
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1046>(gamecore::LevelNumber{1046});

}  // namespace
}  // namespace malatang
