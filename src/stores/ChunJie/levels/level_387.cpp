// The fair's endless level as its table writes it, but for its first reward:
// the grandmother customer, or 200 diamonds for a player who already has her.

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"
#include "playerdata/data/user_defaults.h"

namespace chunjie {
namespace {

class Level387 : public gamecore::StoreLevel {
public:
    Level387(std::shared_ptr<const gamecore::LevelTable> table, const gamecore::LevelRow& row)
        : StoreLevel(std::move(table), row) {
        if (playerdata::UserDefaults::GetBool(playerdata::UserDefaults::Is_More_Anim_Grandma_Unlock, false))
            endlessReward1 = gamecore::EndlessRewardType::Diamond_200;
    }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level387>(gamecore::LevelNumber{387});

}  // namespace
}  // namespace chunjie
