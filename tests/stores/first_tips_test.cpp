// The first tip of every store's first level, on its real kitchen: its tail
// ends over what it asks the player to tap, whichever side of the board that
// lies on, and the board leaves it in sight.

#include "stores/guided_kitchen.h"

#include "gamecore/level/stores.h"

namespace {

class FirstTips : public test::GuidedKitchen {};

TEST_F(FirstTips, EachStoresFirstTipPointsAtWhatItAsksToTap) {
    for (const gamecore::StoreLevels& levels : gamecore::AllStores()) {
        SCOPED_TRACE(std::string(levels.key));
        store = std::string(levels.key);
        Play(levels.first.value);
        VisitorOrders();
        if (Shown() == 0) continue;  // this store teaches nothing on its first level
        const auto* guide = overlay->Get<gameplay::Guide>();
        if (guide->guideData()->tips.empty() || !ShownTarget()) continue;
        ExpectTipPointsAtTarget();
    }
}

}  // namespace
