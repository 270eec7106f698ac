#pragma once
// The shop's coin page: five packs of coins for diamonds, each confirmed in a
// dialog, and free coins for a reward video.

#include "meta/rewards/video_offer.h"

#include "actions/effects/entry_anims.h"
#include "gamecore/bus/game_event_behaviour.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <array>
#include <vector>

namespace meta {

struct CoinPack {
    int diamonds, coins;
};

class ShopCoinPanel : public gamecore::GameEventBehaviour {
    COMPONENT(ShopCoinPanel, gamecore::GameEventBehaviour)

public:
    static constexpr std::array<CoinPack, 5> kPacks = {
        {{50, 1000}, {100, 2000}, {500, 12000}, {1000, 25000}, {2000, 60000}}};

    engine::Ref<engine::Button> freeGetBtn, freeLoaingBtn, priceBtn1, priceBtn2, priceBtn3, priceBtn4,
        priceBtn5;
    engine::Ref<engine::Button> itemFree;
    engine::Ref<engine::Text> itemFreeCount;
    engine::Ref<engine::Button> item1, item2, item3, item4, item5;
    engine::Ref<effects::UIEntryAnim> freeGetBtnAnim;
    FIELDS(freeGetBtn, freeLoaingBtn, priceBtn1, priceBtn2, priceBtn3, priceBtn4, priceBtn5, itemFree,
           itemFreeCount, item1, item2, item3, item4, item5, freeGetBtnAnim)

    VideoOffer offer;

    void OnFreeTile();
    // Asks to confirm; the purchase is made on the confirmation.
    void Buy(int pack);
    // Takes the diamonds and gives the coins, when the player still has the diamonds.
    void Exchange(int pack);

protected:
    void OnStart() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace meta
