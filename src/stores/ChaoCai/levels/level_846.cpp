// The stall's endless level. The table draws each dish and its options; a
// stir-fry holds either tofu or celery, never both nor neither, so one coin
// chooses between them and the fish and ribs keep their own coins.

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"

namespace chaocai {
namespace {

class Level846 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    std::vector<gamecore::FoodConfig> GetNormalCustomerOrder(int entryIndex) override {
        auto order = StoreLevel::GetNormalCustomerOrder(entryIndex);
        for (auto& dish : order) {
            if (dish.type != gamecore::FoodType::ChaoCai || !dish.config) continue;
            auto options = std::make_shared<gamecore::FoodOptions>(*dish.config);
            const auto& names = *options->names;
            bool tofu = this->random().Range(0, 2) == 1;
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i] == "haveDouFu") options->values[i] = tofu ? 1 : 0;
                if (names[i] == "haveQingCai") options->values[i] = tofu ? 0 : 1;
            }
            dish.config = std::move(options);
        }
        return order;
    }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level846>(gamecore::LevelNumber{846});

}  // namespace
}  // namespace chaocai
