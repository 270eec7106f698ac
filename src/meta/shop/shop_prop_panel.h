/*
 * Declares the prop page around one shared index: kOffers gives the price and key of a prop, and
 * Rows gives the matching widgets. Buy, ShowTips and DrawCounts all work from that number, so the
 * two tables must keep the same order.
 */
#pragma once
// The shop's prop page: one prop per tap for diamonds, with the owned counts
// and each prop's tips. The prop the player came for bounces.

#include "meta/shop/shop_panel.h"

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/kit/effects.h"

#include "engine/scene/routine.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <array>
#include <string_view>
#include <vector>

namespace meta {

class ShopPropPanel : public gamecore::GameEventBehaviour {
    COMPONENT(ShopPropPanel, gamecore::GameEventBehaviour)

public:
    // What one tap buys: a single piece of the prop `key` for `diamonds`.
    struct Offer {
        std::string_view key;
        int diamonds;
    };
    // In the order of the fields below.
    static constexpr std::array<Offer, 5> kOffers = {{{"Prop_No_Kao_Hu", 50},
                                                      {"Prop_Double_Coin", 80},
                                                      {"Prop_Li_Ke_Shu", 50},
                                                      {"Prop_Auto_Send", 80},
                                                      {"Prop_Dan_Gao", 25}}};

    // Seconds from one bounce to the next.
    static constexpr double kBounceInterval = 0.9;

    // Read once, in OnStart, for the prop to point at; when unset, no prop bounces.
    engine::Ref<ShopPanel> shopPanel;
    // Both tips buttons of a prop open the same pop-up, but only the first one bounces and pops
    // after a purchase.
    engine::Ref<engine::Button> noKaoHuBtn, noKaoHuTipsBtn, noKaoHuTipsBtn2;
    engine::Ref<engine::Text> noKaoHuCount;
    engine::Ref<engine::Button> zhaoCaiMaoBtn, zhaoCaiMaoTipsBtn, zhaoCaiMaoTipsBtn2;
    engine::Ref<engine::Text> zhaoCaiMaoCount;
    engine::Ref<engine::Button> liKeShuBtn, liKeShuTipsBtn, liKeShuTipsBtn2;
    engine::Ref<engine::Text> liKeShuCount;
    engine::Ref<engine::Button> autoSendBtn, autoSendTipsBtn, autoSendTipsBtn2;
    engine::Ref<engine::Text> autoSendCount;
    engine::Ref<engine::Button> danGaoBtn, danGaoTipsBtn, danGaoTipsBtn2;
    engine::Ref<engine::Text> danGaoCount;
    FIELDS(shopPanel, noKaoHuBtn, noKaoHuTipsBtn, noKaoHuTipsBtn2, noKaoHuCount, zhaoCaiMaoBtn,
           zhaoCaiMaoTipsBtn, zhaoCaiMaoTipsBtn2, zhaoCaiMaoCount, liKeShuBtn, liKeShuTipsBtn,
           liKeShuTipsBtn2, liKeShuCount, autoSendBtn, autoSendTipsBtn, autoSendTipsBtn2, autoSendCount,
           danGaoBtn, danGaoTipsBtn, danGaoTipsBtn2, danGaoCount)

    void Buy(int prop);
    // `prop` indexes kOffers, 0 to 4, and is not range-checked; the same holds for Buy.
    void ShowTips(int prop);

protected:
    void OnStart() override;

private:
    // Points at the panel's own fields, so a row must not outlive the panel.
    struct Row {
        engine::Ref<engine::Button>*buy, *tips, *tips2;
        engine::Ref<engine::Text>* count;
    };
    std::array<Row, 5> Rows();
    void DrawCounts();
    // Takes the reference by value, so the routine has its own copy across its waits.
    engine::Routine Bounce(engine::Ref<kit::JiQiScaleAnim> bounce);

    std::vector<engine::Connection> connections_;
};

}  // namespace meta
