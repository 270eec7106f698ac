#pragma once
// The daily task pop-up: the three tasks in use with their progress, claim
// and exchange buttons, the countdown to the next draw, and the big gift that
// two claimed tasks open.

#include "meta/economy/gain_anims.h"

#include "playerdata/progress/task_mgr.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace meta {

// The gift box and its two looping moods: "standby" breathes, "beforeopen" shakes to be opened.
// The breathing only livens the panel up, so it moves on ambient frames alone (see Clock).
class GiftBox : public engine::Component {
    COMPONENT(GiftBox, engine::Component)

public:
    void Play(std::string loop);
    const std::string& playing() const { return playing_; }

protected:
    void Update() override;

private:
    std::string playing_;
    double time_ = 0;
};

class TaskItemUI : public gamecore::GameEventBehaviour {
    COMPONENT(TaskItemUI, gamecore::GameEventBehaviour)

public:
    engine::Ref<ItemCountUI> itemCountUI;
    engine::Ref<engine::Text> title, description, processTxt;
    engine::Ref<engine::Image> curProcess;
    engine::Ref<engine::Button> rwardBtn, refreshBtn;
    engine::Ref<engine::Object> finishedIcon;
    TemplateRef coinAnim, diamondAnim;
    FIELDS(itemCountUI, title, description, processTxt, curProcess, rwardBtn, refreshBtn, finishedIcon,
           coinAnim, diamondAnim)

    const playerdata::TaskItem* data = nullptr;

    void InitUI(const playerdata::TaskItem& theData);
    void OnGetRewardBtn();
    void OnRefreshBtnBtn();

protected:
    void OnCreate() override;

private:
    std::vector<engine::Connection> connections_;
};

class TaskPanel : public gamecore::GameEventBehaviour {
    COMPONENT(TaskPanel, gamecore::GameEventBehaviour)

public:
    static constexpr std::string_view kBundle = "prefab/main/task";
    static constexpr std::string_view kName = "task_panel";

    engine::Ref<engine::Object> itemsList;  // the rows' column
    TemplateRef listItem;
    engine::Ref<engine::Text> leftTimeTxt, giftTipsTxt;
    engine::Ref<engine::Object> giftProcessRoot, taskFinish1, taskFinishProcess12, taskFinish2,
        taskFinishProcess23;
    engine::Ref<GiftBox> giftSkeletonAnim;
    engine::Ref<engine::Object> giftOpened;
    engine::Ref<engine::Button> getGiftBtn, giftSkeletonBtn, closeBtn;
    FIELDS(itemsList, listItem, leftTimeTxt, giftTipsTxt, giftProcessRoot, taskFinish1, taskFinishProcess12,
           taskFinish2, taskFinishProcess23, giftSkeletonAnim, giftOpened, getGiftBtn, giftSkeletonBtn,
           closeBtn)

    // Rebuilds the rows; with `refreshItem` only that row pops in.
    void ReloadUI(const playerdata::TaskItem* refreshItem);
    void OnGiftSkeletonAnim();
    void OnCloseBtn();
    // Bus handlers: a daily reset redraws every row; an exchange pops in the new task, when named.
    bool OnTaskAutoReset();
    bool OnTaskRefresh(const gamecore::EventPayload& arg);
    // The rows' order, by the tasks' slots: -1, 0 or 1.
    static int CompareHandler(const playerdata::TaskItem& t1, const playerdata::TaskItem& t2);
    std::vector<engine::Ref<TaskItemUI>> rows() const { return rows_; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    void OnTaskItemGetReward();
    void Mark(const engine::Ref<engine::Object>& mark, bool animated);
    void ShowGiftReady();
    void ShowGiftOpened();

    std::vector<engine::Ref<TaskItemUI>> rows_;
    std::vector<engine::Connection> connections_;
};

// "23:59:59", counted down to the next draw.
std::string TaskTimeLeft(int64_t seconds);

}  // namespace meta
