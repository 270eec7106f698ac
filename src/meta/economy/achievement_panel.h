#pragma once
// The achievement pop-up: all 91 achievements in table order in a recycling
// list, each row with its progress or its claim button. It opens at the
// first row that can be claimed.

#include "meta/economy/gain_anims.h"

#include "playerdata/progress/achievement_mgr.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/infinite_list.h"

#include <vector>

namespace meta {

class AchievementItemUI : public engine::Component, public framework::ui::IInfiniteListItem {
    COMPONENT(AchievementItemUI, engine::Component)

public:
    engine::Ref<engine::Image> bgBoard, curProcess;
    std::shared_ptr<const engine::Sprite> normalBoard, doneBoard;
    engine::Ref<engine::Object> diamondIcon, coinIcon, processBoard, rewardedIcon;
    engine::Ref<engine::Text> title, description, processTxt, rewardCount;
    engine::Ref<engine::Button> rwardBtn;
    TemplateRef coinAnim, diamondAnim;
    FIELDS(bgBoard, curProcess, normalBoard, doneBoard, diamondIcon, coinIcon, processBoard, rewardedIcon,
           title, description, processTxt, rewardCount, rwardBtn, coinAnim, diamondAnim)

    playerdata::AchievementID data = playerdata::AchievementID::Unknown;

    void Init();
    void ResetUI();
    void UpdateUI(const playerdata::AchievementItem* theData);
    void OnGetRewardBtn();

    // The panel binds each row itself; a refresh redraws the row's achievement.
    void UpdateItem(int, engine::Object&, const std::any&, engine::ScrollRect*) override {}
    void RefreshItemUI() override;

private:
    bool inited_ = false;
    engine::Connection click_;
};

class AchievementPanel : public engine::Component {
    COMPONENT(AchievementPanel, engine::Component)

public:
    static constexpr std::string_view kBundle = "prefab/main/achievement";
    static constexpr std::string_view kName = "achievement_panel";

    engine::Ref<framework::ui::InfiniteList> itemsList;
    engine::Ref<engine::Button> closeBtn;
    FIELDS(itemsList, closeBtn)

    std::vector<playerdata::AchievementID> achiKeys;

    // The row of this index, bound to its achievement; none outside the list.
    AchievementItemUI* OnGetItemByIndex(int index, engine::Object& row);
    void OnCloseBtn();
    // The index shown at the top when the panel opened.
    int firstShown() const { return firstShown_; }

protected:
    void OnCreate() override;

private:
    engine::Connection close_;
    int firstShown_ = 0;
};

}  // namespace meta
