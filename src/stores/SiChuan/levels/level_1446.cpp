// The stall's endless level as its table writes it, but for the wheel cakes'
// fillings: they come from a bag of their own holding each filling twice,
// refilled once it is empty, so every ten cakes of a full bag hold each
// filling twice.

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"

#include "engine/scene/random.h"

#include <map>

namespace sichuan {
namespace {

class Level1446 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    std::vector<gamecore::FoodConfig> GetNormalCustomerOrder(int entryIndex) override {
        // A customer asked about twice keeps the fillings of the first draw.
        if (auto kept = drawn_.find(entryIndex); kept != drawn_.end()) return kept->second;
        std::vector<gamecore::FoodConfig> order = StoreLevel::GetNormalCustomerOrder(entryIndex);
        for (gamecore::FoodConfig& dish : order) {
            if (dish.type != gamecore::FoodType::DanHongGao || !dish.config) continue;
            auto filled = std::make_shared<gamecore::FoodOptions>(*dish.config);
            filled->values = {DrawFilling()};  // the cake's one option
            dish.config = std::move(filled);
        }
        drawn_[entryIndex] = order;
        return order;
    }

private:
    int DrawFilling() {
        if (canUseTypeList.empty()) RefillTypeList();
        size_t at = size_t(random().Range(0, int(canUseTypeList.size())));
        int filling = canUseTypeList[at];
        canUseTypeList.erase(canUseTypeList.begin() + std::ptrdiff_t(at));
        return filling;
    }

    void RefillTypeList() { canUseTypeList = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}; }

    std::vector<int> canUseTypeList;
    std::map<int, std::vector<gamecore::FoodConfig>> drawn_;
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1446>(gamecore::LevelNumber{1446});

}  // namespace
}  // namespace sichuan
