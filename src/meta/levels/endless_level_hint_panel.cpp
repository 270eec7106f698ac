/*
 * Closes itself on any of its three buttons. The start button also writes the store and the guide
 * flag into UserDataMgr before it opens the level list, which reads both while it is created.
 */
#include "meta/levels/endless_level_hint_panel.h"

#include "meta/economy/economy_ui.h"

#include "playerdata/data/user_data_mgr.h"

namespace meta {

void EndlessLevelHintPanel::OnCreate() {
    connections_.push_back(Bind(startBtn, *this, &EndlessLevelHintPanel::OnStartBtn));
    connections_.push_back(Bind(noBtn, *this, &EndlessLevelHintPanel::OnCloseBtn));
    connections_.push_back(Bind(closeBtn, *this, &EndlessLevelHintPanel::OnCloseBtn));
}

void EndlessLevelHintPanel::OnStartBtn() {
    if (disposed_) return;
    Dispose();
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    data.curChooseGameType = gamecore::StoreNumber{101};
    data.isNeedGuideTapEndlessLevel = true;
    OpenPop("prefab/main/level_list", "level_list_panel");
}

// The disposed_ flag lets ClosePop run once, whichever button was tapped first.
void EndlessLevelHintPanel::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

DEFINE_COMPONENT(EndlessLevelHintPanel);

}  // namespace meta
