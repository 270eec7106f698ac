#pragma once
// The reward pop-up: what the player has just received, one row per kind
// (coins, diamonds, four props, minutes of infinite energy). Its OK and close
// buttons both send the rewards flying to their counters and close it.
//
// The granting code credits coins, diamonds and props itself before it fills
// the pop-up. Infinite energy is granted by the pop-up when it is given
// (SetInfiniteEnergy), and stored at once, so no way of leaving loses it.

#include "meta/economy/gain_anims.h"

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <vector>

namespace meta {

class GetRewardPanel : public engine::Component {
    COMPONENT(GetRewardPanel, engine::Component)

public:
    static constexpr std::string_view kBundle = "prefab/main/get_reward";
    static constexpr std::string_view kName = "get_reward_panel";

    engine::Ref<engine::Object> coin, diamond, noKaoHu, liKeShu, danGao, doubleCoin, infiniteEnergy;
    engine::Ref<engine::Button> okBtn, closeBtn;
    TemplateRef coinAnim, diamondAnim, propAnim, energyAnim;
    engine::Ref<engine::Object> contentRoot;
    FIELDS(coin, diamond, noKaoHu, liKeShu, danGao, doubleCoin, infiniteEnergy, okBtn, closeBtn, coinAnim,
           diamondAnim, propAnim, energyAnim, contentRoot)

    int coinValue = 0, diamondValue = 0, noKaoHuValue = 0, liKeShuValue = 0, danGaoValue = 0,
        doubleCoinValue = 0;
    int infiniteEnergyTime = 0;  // seconds

    // Values below 1 change nothing; a second call replaces the value.
    void SetCoin(int v, bool isAd = false);
    void SetDiamond(int v, bool isAd = false);
    void SetNoKaoHu(int v);
    void SetLiKeShu(int v);
    void SetDanGao(int v);
    void SetDoubleCoin(int v);
    // `granted`: the granting code stored it already (with what it bought); only shown.
    void SetInfiniteEnergy(int s, bool granted = false);

    // OK or close: the flights start, an upload is asked for, the pop-up closes. Once.
    void Collect();
    bool collected() const { return collected_; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowRow(const engine::Ref<engine::Object>& row, int& field, int v, std::string text);
    void UpdateScale();

    std::vector<engine::Connection> connections_;
    int grantedInfinite_ = 0;
    bool collected_ = false;
};

}  // namespace meta
