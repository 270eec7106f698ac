// The stall's endless level. The table draws each dish and its options; a
// dirty bun always holds a bun, so one with neither has a third coin choose
// between the chocolate bun and the cream bun.

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"

namespace danzai {
namespace {

class Level746 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    std::vector<gamecore::FoodConfig> GetNormalCustomerOrder(int entryIndex) override {
        auto order = StoreLevel::GetNormalCustomerOrder(entryIndex);
        for (auto& dish : order) {
            if (dish.type != gamecore::FoodType::ZangZangBao || !dish.config) continue;
            if (dish.config->Has("haveNaiYouBao") || dish.config->Has("haveQiaoKeLiBao")) continue;
            auto options = std::make_shared<gamecore::FoodOptions>(*dish.config);
            const auto& names = *options->names;
            std::string_view bun = random().Range(0, 2) == 1 ? "haveQiaoKeLiBao" : "haveNaiYouBao";
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == bun) options->values[i] = 1;
            dish.config = std::move(options);
        }
        return order;
    }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level746>(gamecore::LevelNumber{746});

}  // namespace
}  // namespace danzai
