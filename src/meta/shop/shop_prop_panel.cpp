/*
 * Sells props one at a time for diamonds. A prop is known throughout by its row number, which
 * picks its price and key from kOffers and its buttons and count from Rows. A purchase is stored
 * as one transaction, and the counts are redrawn when the prop event arrives. ShowTips leaves the
 * key in UserDataMgr for the tips pop-up to read.
 */
#include "meta/shop/shop_prop_panel.h"

#include "meta/economy/economy_ui.h"
#include "meta/rewards/store_together.h"
#include "meta/shop/prop_tips_panel.h"
#include "meta/shop/shop_mgr.h"
#include "meta/shop/shop_panel.h"

#include "playerdata/data/user_data_mgr.h"

#include "actions/effects/entry_anims.h"
#include "actions/effects/hooks.h"
#include "engine/ui/layout_group.h"
#include "framework/ui/pop_layout.h"
#include "gamecore/bus/game_event.h"
#include "gameplay/kit/effects.h"

#include <utility>

namespace meta {

namespace GameEvent = gamecore::GameEvent;
using playerdata::UserDataMgr;

namespace {

constexpr float kSuccessTipSeconds = 0.5f;

void PlayEntryPop(engine::Object* part) {
    auto* anim = part ? part->Get<effects::UIEntryAnim>() : nullptr;
    if (!anim) return;
    float delay = std::exchange(anim->delayTime, 0.0f);  // at once, this one time
    anim->Play();
    // Put back after the play, so that later plays keep the part's own delay.
    anim->delayTime = delay;
}

}  // namespace

// Gives the address of each field, so a row sees the button or text that the field holds now. The
// order must match kOffers: a swapped row would sell one prop under another's button.
std::array<ShopPropPanel::Row, 5> ShopPropPanel::Rows() {
    return {{{&noKaoHuBtn, &noKaoHuTipsBtn, &noKaoHuTipsBtn2, &noKaoHuCount},
             {&zhaoCaiMaoBtn, &zhaoCaiMaoTipsBtn, &zhaoCaiMaoTipsBtn2, &zhaoCaiMaoCount},
             {&liKeShuBtn, &liKeShuTipsBtn, &liKeShuTipsBtn2, &liKeShuCount},
             {&autoSendBtn, &autoSendTipsBtn, &autoSendTipsBtn2, &autoSendCount},
             {&danGaoBtn, &danGaoTipsBtn, &danGaoTipsBtn2, &danGaoCount}}};
}

void ShopPropPanel::OnStart() {
    engine::Ref<ShopPropPanel> self(this);
    auto rows = Rows();
    for (int prop = 0; prop < 5; ++prop) {
        // Skips a button that is not set. The handler captures the row number and the action by
        // value, because `rows` and the loop variable end with OnStart.
        auto connect = [&](engine::Ref<engine::Button>* button, void (ShopPropPanel::*action)(int)) {
            if (*button)
                connections_.push_back((*button)->onClick.Connect([self, prop, action] {
                    if (self) (self.get()->*action)(prop);
                }));
        };
        connect(rows[prop].buy, &ShopPropPanel::Buy);
        connect(rows[prop].tips, &ShopPropPanel::ShowTips);
        connect(rows[prop].tips2, &ShopPropPanel::ShowTips);
    }
    // Also sent by StoreTogether after a failed purchase, which brings the counts back to the
    // stored ones.
    AddHandler(GameEvent::Game_Prop_Update_UI, [self](const gamecore::EventPayload&) {
        if (self) self->DrawCounts();
        return false;
    });
    DrawCounts();
    // The focus values 1 to 4 are the first four rows.
    int focus = shopPanel ? static_cast<int>(shopPanel->entryFocusType) : 0;
    // Li_Ke_Shu is 3 and so picks row 2, the third. None is 0 and picks no row.
    if (focus >= 1 && focus <= 4)
        if (auto& tips = *rows[focus - 1].tips; tips)
            if (auto* bounce = tips->object().Get<kit::JiQiScaleAnim>()) {
                // Switched on before the routine starts, since Bounce plays only while the
                // component is enabled.
                bounce->SetEnabled(true);
                StartRoutine(Bounce(engine::Ref<kit::JiQiScaleAnim>(bounce)));
            }
}

// The prop the player came for keeps bouncing while its bounce is on.
engine::Routine ShopPropPanel::Bounce(engine::Ref<kit::JiQiScaleAnim> bounce) {
    // Switching the bounce off pauses it and the loop goes on waiting; the loop ends when the
    // component is gone.
    while (bounce) {
        if (bounce->enabled()) bounce->Play();
        co_await engine::Wait(kBounceInterval);
    }
}

void ShopPropPanel::DrawCounts() {
    UserDataMgr& data = UserDataMgr::Instance();
    auto rows = Rows();
    for (int prop = 0; prop < 5; ++prop)
        SetText(*rows[prop].count,
                Term("own_title") + std::to_string(data.GetGamePropCount(kOffers[prop].key)));
}

void ShopPropPanel::Buy(int prop) {
    UserDataMgr& data = UserDataMgr::Instance();
    const Offer& offer = kOffers[prop];
    // Buying has no confirmation here, so each tap checks the balance afresh. With 60 diamonds a
    // first tap on a 50-diamond prop leaves 10, and a second is refused.
    if (!data.CheckUserDiamondIsEnough(offer.diamonds)) {
        ShopMgr::ShowGetFreeDiamondPanel();
        RefuseWithNotice("tips_not_enough_diamond");
        return;
    }
    bool stored = StoreTogether([&] {
        data.UpdateUserDiamond(-offer.diamonds, true);
        data.UpdateGamePropCount(offer.key, 1);
    });
    // Nothing was stored, so neither the success tip nor the analytics event may follow.
    if (!stored) return;
    Tip(Term("tips_purchase_success"), static_cast<int>(engine::Alignment::MiddleCenter), kSuccessTipSeconds);
    effects::AnalyticsEvent::Post("Buy_Success_" + std::string(offer.key));
    auto rows = Rows();
    if (auto& tips = *rows[prop].tips; tips) PlayEntryPop(&tips->object());
    if (auto& count = *rows[prop].count; count) PlayEntryPop(&count->object());
}

void ShopPropPanel::ShowTips(int prop) {
    // Must be set before the pop-up is shown: PropTipsPanel looks the key up in its OnStart, and
    // closes itself when it knows no such key.
    UserDataMgr::Instance().curChoosePropID = std::string(kOffers[prop].key);
    auto pop = std::make_shared<framework::ui::PopLayout>(PropTipsPanel::kBundle, PropTipsPanel::kName, "",
                                                          true, true);
    pop->isBlurBackGround = false;
    pop->isAlphaMask = true;
    pop->show();
}

DEFINE_COMPONENT(ShopPropPanel);

}  // namespace meta
