#pragma once
// The daily login gift: a ladder of seven days, the waiting day's card offers
// its gift, earlier days show their mark. Claiming pays once and the panel
// closes a second later. The gifts are data of the panel's template.

#include "meta/economy/gain_anims.h"

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace meta {

class DailyRewardItem : public engine::Component {
    COMPONENT(DailyRewardItem, engine::Component)

public:
    engine::Ref<engine::Image> board, icon;
    std::shared_ptr<const engine::Sprite> todayBoard;  // the waiting day's card
    engine::Ref<engine::Text> title, count;
    engine::Ref<engine::Object> doneFlag, getRewardAnim;
    engine::Ref<engine::Button> getRewardBtn;
    int dayIndex = 1;
    int coin = 0, diamond = 0, dangao = 0;
    TemplateRef coinAnim, diamondAnim, propAnim;
    FIELDS(board, todayBoard, icon, title, count, doneFlag, getRewardAnim, getRewardBtn, dayIndex, coin,
           diamond, dangao, coinAnim, diamondAnim, propAnim)

    bool isCanClose = false;
    float closeLeftTime = 1;

    void InitUI(int curDay);
    void SetDark();
    void OnGetRewardBtn();

protected:
    void OnCreate() override;
    void Update() override;

private:
    engine::Connection click_;
};

class DailyRewardPanel : public engine::Component {
    COMPONENT(DailyRewardPanel, engine::Component)

public:
    static constexpr std::string_view kBundle = "prefab/main/daily_reward";
    static constexpr std::string_view kName = "daily_reward_panel";

    std::vector<engine::Ref<DailyRewardItem>> items;
    engine::Ref<engine::Button> closeBtn;
    FIELDS(items, closeBtn)

    // Closes the pop-up and tells the map's entry sequence, once.
    void Dispose();
    bool disposed() const { return disposed_; }

protected:
    void OnCreate() override;

private:
    engine::Connection close_;
    bool disposed_ = false;
};

// "Day 3" in the player's language.
std::string DayTitle(std::string_view language, int day);

}  // namespace meta
