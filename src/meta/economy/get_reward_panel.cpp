/*
 * Fills the reward pop-up one kind at a time and, when it is left, starts the gain flights and
 * closes it. The setters pass through ShowRow, which keeps each amount in its own field;
 * UpdateScale and Collect read those same fields later, so a kind counts once its amount is 1 or
 * more. Infinite energy differs from the rest, because its setter may also grant what it shows.
 * The frame rate is raised on start and lowered in Collect, unless a stage is being played.
 */
#include "meta/economy/get_reward_panel.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"

#include "playerdata/progress/energy_mgr.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "framework/core/string_util.h"

#include <algorithm>

namespace meta {

namespace {

constexpr int kIdleFps = 30;
constexpr int kHighFps = 60;

engine::Text* RowText(engine::Object& row) { return row.GetInChildren<engine::Text>(true); }

}  // namespace

void GetRewardPanel::OnCreate() {
    for (engine::Object* row : {coin.get(), diamond.get(), noKaoHu.get(), liKeShu.get(), danGao.get(),
                                doubleCoin.get(), infiniteEnergy.get()})
        SetShown(row, false);
}

void GetRewardPanel::OnStart() {
    connections_.push_back(Bind(okBtn, *this, &GetRewardPanel::Collect));
    connections_.push_back(Bind(closeBtn, *this, &GetRewardPanel::Collect));
    if (EconomyHooks::setLowFps) EconomyHooks::setLowFps(kHighFps, true);
    UpdateScale();
}

// The field is written even when the row's object is not set, so UpdateScale still counts that
// kind. A value below 1 returns first and leaves an earlier amount standing.
void GetRewardPanel::ShowRow(const engine::Ref<engine::Object>& row, int& field, int v, std::string text) {
    if (v < 1) return;
    field = v;
    if (row) {
        row->SetActive(true);
        if (engine::Text* label = RowText(*row)) label->SetText(std::move(text));
    }
    UpdateScale();
}

void GetRewardPanel::SetCoin(int v, bool) {
    ShowRow(coin, coinValue, v, framework::StringUtil::GroupDigits(v));
}
void GetRewardPanel::SetDiamond(int v, bool) {
    ShowRow(diamond, diamondValue, v, framework::StringUtil::GroupDigits(v));
}
void GetRewardPanel::SetNoKaoHu(int v) { ShowRow(noKaoHu, noKaoHuValue, v, std::to_string(v)); }
void GetRewardPanel::SetLiKeShu(int v) { ShowRow(liKeShu, liKeShuValue, v, std::to_string(v)); }
void GetRewardPanel::SetDanGao(int v) { ShowRow(danGao, danGaoValue, v, std::to_string(v)); }
void GetRewardPanel::SetDoubleCoin(int v) { ShowRow(doubleCoin, doubleCoinValue, v, std::to_string(v)); }

void GetRewardPanel::SetInfiniteEnergy(int s, bool granted) {
    // Integer division shows whole minutes: 1800 seconds give 30, and 90 seconds give 1.
    ShowRow(infiniteEnergy, infiniteEnergyTime, s, std::to_string(s / 60) + Term("minute"));
    // Raising the mark to s makes the test below fail, so an amount stored elsewhere is not
    // granted again. Without the flag, 600 and then 900 grants 600 and then 300 more.
    if (granted) grantedInfinite_ = std::max(grantedInfinite_, s);
    // Granted once: a second call grants only what it adds.
    if (s > grantedInfinite_) {
        if (playerdata::EnergyMgr* energy = playerdata::EnergyMgr::Instance())
            energy->GrantInfiniteEnergy(s - grantedInfinite_);
        grantedInfinite_ = s;
    }
}

void GetRewardPanel::UpdateScale() {
    int rows = 0;
    for (int v : {coinValue, diamondValue, noKaoHuValue, liKeShuValue, danGaoValue, doubleCoinValue,
                  infiniteEnergyTime})
        if (v >= 1) ++rows;
    // One or two rows are enlarged to 1.2; a third brings the content back to its normal size.
    if (contentRoot) contentRoot->transform().SetLocalScale(rows > 2 ? 1.0f : 1.2f);
}

void GetRewardPanel::Collect() {
    if (collected_) return;
    // Set before the flights start, so a click on the other button stops at the guard above.
    collected_ = true;
    if (okBtn) okBtn->interactable = false;
    if (closeBtn) closeBtn->interactable = false;

    // A flight starts at its row's place on screen, so a row that is unset or inactive starts
    // none.
    auto fly = [](const engine::Ref<engine::Object>& row, auto start) {
        if (row && row->activeSelf()) start(WorldOf(*row));
    };
    if (coinValue >= 1) fly(coin, [&](glm::vec3 p) { StartCoinGain(coinAnim, object(), p); });
    if (diamondValue >= 1) fly(diamond, [&](glm::vec3 p) { StartDiamondGain(diamondAnim, object(), p); });
    using gamecore::PropType;
    struct PropGain {
        const engine::Ref<engine::Object>* icon;
        int value;
        PropType type;
    };
    // The icons are pointers to the panel's own fields, and the table lives only for this call.
    const PropGain props[] = {{&noKaoHu, noKaoHuValue, PropType::No_Kao_Hu},
                              {&liKeShu, liKeShuValue, PropType::Li_Ke_Shu},
                              {&danGao, danGaoValue, PropType::Dan_Gao},
                              {&doubleCoin, doubleCoinValue, PropType::Double_Coin}};
    for (const PropGain& prop : props) {
        if (prop.value < 1) continue;
        const int type = static_cast<int>(prop.type);
        fly(*prop.icon, [&, type](glm::vec3 p) {
            if (auto* a = MakeGain<AddPropAnim>(propAnim, object())) a->Go(type, p.x, p.y, p.z);
        });
    }
    if (infiniteEnergyTime >= 1)
        fly(infiniteEnergy, [&](glm::vec3 p) {
            if (auto* a = MakeGain<AddInfiniteEnergyAnim>(energyAnim, object()))
                a->Go(p.x, p.y, p.z, infiniteEnergyTime);
        });
    if (EconomyHooks::trySaveUserData) EconomyHooks::trySaveUserData();

    // Closing comes after the flights have started, since they take their starting points from the
    // rows.
    ClosePop(*this);
    // An unset inGameStage hook counts as being outside a stage.
    bool inGame = EconomyHooks::inGameStage && EconomyHooks::inGameStage();
    if (!inGame && EconomyHooks::setLowFps) EconomyHooks::setLowFps(kIdleFps, false);
}

DEFINE_COMPONENT(GetRewardPanel);

}  // namespace meta
