#pragma once
// The start panel of a store's endless level: the store, the player's best
// score there, the score target and rules, and three booster slots. The first
// start with a booster warns once that boosters last a minute in endless play.

#include "meta/levels/start_panel.h"
#include "meta/map/store_icons.h"

namespace meta::levels {

class EndlessLevelDetailPanel : public StartPanel {
    COMPONENT(EndlessLevelDetailPanel, StartPanel)

public:
    engine::Ref<map::StoreIcons> storeIcon;
    engine::Ref<engine::Text> titleTxt, recordTxt;
    engine::Ref<engine::Button> leaderboardBtn;  // kept hidden: the game has no leaderboard
    engine::Ref<engine::Button> startBtn;
    engine::Ref<PropChooseUI> noKaoHuProp, liKeShuProp, autoSendProp;
    FIELDS(storeIcon, titleTxt, recordTxt, leaderboardBtn, startBtn, noKaoHuProp, liKeShuProp, autoSendProp)

    // Fills the panel for the chosen level; run once, when the panel is created.
    void InitUI();
    void OnStartBtn();
    void EntryGame();
    void OnLeaderboardBtn() {}

protected:
    void OnCreate() override;

private:
    bool AnyChosen() const;
};

}  // namespace meta::levels
