// The stall's endless level. The table draws each dish, the popcorn's cup,
// the balloon's kind and the drink's flavour; the level draws the rest: the
// popcorn's flavour from a bag of its own that holds each flavour twice, so
// every six popcorns show all three, and the cake roll's topping, the first,
// the second or none at even odds.

#include "stores/YouLeYuan/stations/you_le_yuan_config.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"

#include <map>

namespace youleyuan {
namespace {

class Level1396 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    std::vector<gamecore::FoodConfig> GetNormalCustomerOrder(int entryIndex) override {
        // A customer asked about twice keeps the options of the first answer.
        if (auto kept = kept_.find(entryIndex); kept != kept_.end()) return kept->second;
        auto order = StoreLevel::GetNormalCustomerOrder(entryIndex);
        for (auto& dish : order) {
            if (!dish.config) continue;
            if (dish.type == gamecore::FoodType::BaoMiHua)
                dish.config = With(*dish.config, "type", DrawFlavour());
            else if (dish.type == gamecore::FoodType::DanGaoS4)
                dish.config = Topped(*dish.config, random().Range(0, 3));
        }
        kept_[entryIndex] = order;
        return order;
    }

private:
    static std::shared_ptr<gamecore::FoodOptions> With(const gamecore::FoodOptions& options,
                                                       std::string_view name, int value) {
        auto changed = std::make_shared<gamecore::FoodOptions>(options);
        for (size_t i = 0; i < changed->names->size(); ++i)
            if ((*changed->names)[i] == name) changed->values[i] = value;
        return changed;
    }
    // 1: the first topping, 2: the second, 0: a plain roll; never both.
    static std::shared_ptr<gamecore::FoodOptions> Topped(const gamecore::FoodOptions& options, int topping) {
        return With(*With(options, "haveP1", topping == 1 ? 1 : 0), "haveP2", topping == 2 ? 1 : 0);
    }
    int DrawFlavour() {
        if (canUseTypeList_.empty()) RefillTypeList();
        size_t at = size_t(random().Range(0, int(canUseTypeList_.size())));
        BaoMiHuaType type = canUseTypeList_[at];
        canUseTypeList_.erase(canUseTypeList_.begin() + std::ptrdiff_t(at));
        return int(type);
    }
    void RefillTypeList() {
        using T = BaoMiHuaType;
        canUseTypeList_ = {T::T1, T::T1, T::T2, T::T2, T::T3, T::T3};
    }

    std::vector<BaoMiHuaType> canUseTypeList_;  // the flavours still to hand out this round
    std::map<int, std::vector<gamecore::FoodConfig>> kept_;
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1396>(gamecore::LevelNumber{1396});

}  // namespace
}  // namespace youleyuan
