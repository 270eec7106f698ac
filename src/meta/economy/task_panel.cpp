/*
 * Runs the daily task pop-up: its rows, the countdown and the big gift. ReloadUI rebuilds
 * everything from the current TaskMgr, on opening, on a daily reset and on an exchange, while a
 * claim only updates the gift's marks in place. The rows do their own claiming and exchanging
 * through TaskMgr, and the panel hears of it over the event bus. Claims, exchanges and the gift
 * each run inside StoreTogether, and their effects are shown only after it has succeeded.
 */
#include "meta/economy/task_panel.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/rewards/store_together.h"

#include "playerdata/data/user_data_mgr.h"

#include "actions/effects/entry_anims.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "framework/core/string_util.h"
#include "framework/ui/pop_layout.h"
#include "gamecore/bus/game_event.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace meta {

namespace GameEvent = gamecore::GameEvent;
using playerdata::TaskItem;
using playerdata::TaskMgr;

// A negative time counts as 0, and hours are not wrapped into days: 3661 gives 01:01:01 and 90000
// gives 25:00:00.
std::string TaskTimeLeft(int64_t left) {
    left = std::max<int64_t>(left, 0);
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left % 3600 / 60, left % 60);
}

// The gift box

void GiftBox::Play(std::string loop) {
    // Playing the loop that already runs keeps its time, so a repeated call does not make the box
    // jump. The comparison must come before the move below.
    if (playing_ != loop) time_ = 0;
    playing_ = std::move(loop);
}

void GiftBox::Update() {
    const engine::Clock& clock = world().clock();
    bool shaking = playing_ == "beforeopen";
    // The shake moves on every frame by deltaTime; any other loop waits for ambient frames and
    // adds the ambient time instead.
    if (!shaking && !clock.ambientFrame) return;
    time_ += shaking ? clock.deltaTime : clock.ambientDeltaTime;
    float t = static_cast<float>(time_);
    engine::Transform& box = object().transform();
    if (shaking) {
        // A shake every second, as if something inside wanted out.
        float phase = std::fmod(t, 1.0f);
        // The swing lasts the first 0.4 seconds of each second and fades evenly from 8 degrees to
        // none: at phase 0.2 it can reach 4 degrees. For the rest of the second the box stands
        // straight.
        float angle = phase < 0.4f ? 8.0f * std::sin(phase * 40.0f) * (0.4f - phase) / 0.4f : 0.0f;
        box.SetLocalEulerAngles({0, 0, angle});
        box.SetLocalScale(1.05f);
    } else {
        // The angle is set back because a change of loop may have caught the box in mid-swing.
        box.SetLocalEulerAngles({0, 0, 0});
        // The size moves between 0.97 and 1.03, one breath taking about 2.1 seconds.
        box.SetLocalScale(1.0f + 0.03f * std::sin(t * 3.0f));
    }
}

// A row

void TaskItemUI::OnCreate() {
    connections_.push_back(Bind(rwardBtn, *this, &TaskItemUI::OnGetRewardBtn));
    connections_.push_back(Bind(refreshBtn, *this, &TaskItemUI::OnRefreshBtnBtn));
}

// The row keeps a pointer to the task, not a copy, and both button handlers use it later, so the
// task must outlive the row.
void TaskItemUI::InitUI(const TaskItem& theData) {
    data = &theData;
    SetText(title, theData.title);
    SetText(description, theData.description);
    // The sign of rewardCount picks the currency: 20 shows 20 diamonds, -500 shows 500 coins.
    if (itemCountUI)
        itemCountUI->UpdateUI(theData.rewardCount > 0 ? ItemCountUI::Diamond : ItemCountUI::Coin,
                              std::abs(theData.rewardCount));
    int count = theData.GetCurCount();
    bool finished = count >= theData.targetCount;
    // One of three is shown: the exchange button while the task is unfinished, the claim button
    // once it is finished, and the finished icon after the claim.
    SetShown(refreshBtn, !finished);
    SetShown(rwardBtn, finished && !theData.GetIsGotReward());
    SetShown(finishedIcon, finished && theData.GetIsGotReward());
    SetText(processTxt, finished ? Term("task_item_finished")
                                 : framework::StringUtil::GroupDigits(count) + "/" +
                                       framework::StringUtil::GroupDigits(theData.targetCount));
    // The casts keep the fraction that integer division would drop, and the cap holds the bar at
    // full: 3 of 4 fills 0.75, 7 of 5 fills 1.
    if (curProcess) curProcess->SetFillAmount(std::min(float(count) / float(theData.targetCount), 1.0f));
}

void TaskItemUI::OnGetRewardBtn() {
    TaskMgr* tasks = TaskMgr::current();
    if (!data || !tasks) return;
    // The claim and the prize are stored together, and each task pays once.
    bool claimed = false;
    // Two results are tested: whether the storing succeeded, and whether ClaimReward accepted the
    // task. If either fails, the row stays as it is and no flight starts.
    if (!StoreTogether([&] { claimed = tasks->ClaimReward(*data); }) || !claimed) return;
    SetShown(rwardBtn, false);
    SetShown(finishedIcon, true);
    // The flight starts at the claim button, or at the row itself when no button is set.
    glm::vec3 at = rwardBtn ? WorldOf(rwardBtn->object()) : WorldOf(object());
    StartSignedRewardGain(data->rewardCount, coinAnim, diamondAnim, object(), at);
}

void TaskItemUI::OnRefreshBtnBtn() {
    TaskMgr* tasks = TaskMgr::current();
    if (!data || !tasks) return;
    // The price and the new task are stored together.
    bool exchanged = false;
    if (!StoreTogether([&] { exchanged = tasks->ExchangeTask(*data); })) return;
    // Storing succeeded but the exchange was refused, which is answered as a lack of diamonds. A
    // failed store has already returned without a message.
    if (!exchanged) {
        GetDiamond();
        RefuseWithNotice("tips_not_enough_diamond");
        return;
    }
    Tip(Term("task_refresh_success"), static_cast<int>(engine::Alignment::UpperCenter));
}

// The panel

void TaskPanel::OnCreate() {
    // The gift button and the box share one handler, which decides from the task data what a click
    // does.
    connections_.push_back(Bind(getGiftBtn, *this, &TaskPanel::OnGiftSkeletonAnim));
    connections_.push_back(Bind(giftSkeletonBtn, *this, &TaskPanel::OnGiftSkeletonAnim));
    connections_.push_back(Bind(closeBtn, *this, &TaskPanel::OnCloseBtn));
    engine::Ref<TaskPanel> self(this);
    AddHandler(GameEvent::Task_Auto_Reset,
               [self](const gamecore::EventPayload&) { return self && self->OnTaskAutoReset(); });
    AddHandler(GameEvent::Task_Refresh, [self](const gamecore::EventPayload& payload) {
        return self && self->OnTaskRefresh(payload);
    });
    AddHandler(GameEvent::Task_Item_Get_Reward, [self](const gamecore::EventPayload&) {
        if (self) self->OnTaskItemGetReward();
        return false;
    });
    ReloadUI(nullptr);
}

bool TaskPanel::OnTaskAutoReset() {
    ReloadUI(nullptr);
    return false;
}

bool TaskPanel::OnTaskRefresh(const gamecore::EventPayload& arg) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // The reload then names no task, and every row pops in.
    TaskItem* const* item = std::any_cast<TaskItem*>(&arg);
    ReloadUI(item ? *item : nullptr);
    return false;
}

int TaskPanel::CompareHandler(const TaskItem& t1, const TaskItem& t2) {
    if (t1.GetIndex() < t2.GetIndex()) return -1;
    return t1.GetIndex() > t2.GetIndex() ? 1 : 0;
}

// The countdown ticks once a second, and a tenth of a second late does not show: read on ambient
// frames alone, it lets a window that checks for other motion between them find none.
void TaskPanel::Update() {
    if (!world().clock().ambientFrame) return;
    if (TaskMgr* tasks = TaskMgr::current()) SetText(leftTimeTxt, TaskTimeLeft(tasks->GetResetLeftTime()));
}

// A mark of the gift's progress grows in when it is played, or stands at full size.
void TaskPanel::Mark(const engine::Ref<engine::Object>& mark, bool animated) {
    if (!mark) return;
    mark->SetActive(true);
    // An animated mark grows in ten steps of 0.03 seconds: 0.28 after the first, 0.6 after the
    // fifth and 1.0 after the tenth, at 0.3 seconds.
    mark->transform().SetLocalScale(animated ? 0.2f : 1.0f);
    if (animated) {
        for (int i = 1; i <= 10; ++i)
            Invoke(0.03 * i, [grow = mark, i] {
                if (grow) grow->transform().SetLocalScale(0.2f + 0.08f * static_cast<float>(i));
            });
    }
}

void TaskPanel::ReloadUI(const TaskItem* refreshItem) {
    TaskMgr* tasks = TaskMgr::current();
    // The old rows go before the checks below, so none is left showing a task when there is no
    // manager to draw from.
    for (const engine::Ref<TaskItemUI>& row : rows_)
        if (row) world().DestroyNow(row->object());
    rows_.clear();
    if (!tasks || !itemsList || !listItem) return;

    std::vector<TaskItem*> inUse = tasks->inUseTasksList();
    // The list holds pointers, so the comparison goes through the tasks' slots; sorting the
    // pointers themselves would give no meaningful order.
    std::sort(inUse.begin(), inUse.end(),
              [](TaskItem* a, TaskItem* b) { return CompareHandler(*a, *b) < 0; });
    for (size_t i = 0; i < inUse.size(); ++i) {
        engine::Object& made = world().Instantiate(*listItem, itemsList.get());
        auto* row = made.Get<TaskItemUI>();
        if (!row) continue;
        row->InitUI(*inUse[i]);
        rows_.emplace_back(row);
        // The rows pop in one after the other; after an exchange only the new one does, plainly.
        if (refreshItem && inUse[i] != refreshItem) continue;
        auto& pop = made.Add<effects::UIEntryAnim>();
        if (!refreshItem) {
            // Later rows start later and smaller: the first after 0.12 seconds from 0.5, the third
            // after 0.17 seconds from 0.3.
            pop.delayTime = 0.12f + 0.025f * static_cast<float>(i);
            pop.initScaleProcess = 0.5f - 0.1f * static_cast<float>(i);
        }
    }

    int n = tasks->GetFinishedAndRewardedCount();
    SetShown(giftTipsTxt, true);
    SetShown(giftProcessRoot, true);
    // All four marks are hidden first, since an earlier draw may have left some on; a single
    // claimed task then brings back the first two.
    if (n < TaskMgr::Big_Gift_Need_Finish_Count) {
        for (auto* mark : {&taskFinish1, &taskFinishProcess12, &taskFinish2, &taskFinishProcess23})
            SetShown(*mark, false);
        if (n == 1) {
            Mark(taskFinish1, false);
            Mark(taskFinishProcess12, false);
        }
        SetShown(giftSkeletonAnim, true);
        SetShown(giftOpened, false);
        if (giftSkeletonAnim) giftSkeletonAnim->Play("standby");
        SetShown(getGiftBtn, false);
        SetText(giftTipsTxt, Term("task_gift_not_reach"));
    } else if (tasks->GetIsGotBigGift()) {
        ShowGiftOpened();
    } else {
        for (auto* mark : {&taskFinish1, &taskFinishProcess12, &taskFinish2, &taskFinishProcess23})
            Mark(*mark, false);
        ShowGiftReady();
    }
}

void TaskPanel::ShowGiftReady() {
    SetShown(giftSkeletonAnim, true);
    SetShown(getGiftBtn, true);
    SetShown(giftOpened, false);
    if (giftSkeletonAnim) giftSkeletonAnim->Play("beforeopen");
    SetShown(giftTipsTxt, false);
}

void TaskPanel::ShowGiftOpened() {
    SetShown(giftProcessRoot, false);
    SetText(giftTipsTxt, Term("task_gift_opened"));
    SetShown(giftTipsTxt, true);
    SetShown(giftSkeletonAnim, false);
    SetShown(getGiftBtn, false);
    SetShown(giftOpened, true);
}

// Marks grow in here, at the moment of a claim, while ReloadUI sets them at full size. The second
// claim also makes the gift ready; for other counts the display stays as it is.
void TaskPanel::OnTaskItemGetReward() {
    TaskMgr* tasks = TaskMgr::current();
    int n = tasks ? tasks->GetFinishedAndRewardedCount() : 0;
    if (n == 2) {
        Mark(taskFinish2, true);
        Mark(taskFinishProcess23, true);
        ShowGiftReady();
    } else if (n == 1) {
        Mark(taskFinish1, true);
        Mark(taskFinishProcess12, true);
    }
}

void TaskPanel::OnGiftSkeletonAnim() {
    TaskMgr* tasks = TaskMgr::current();
    if (!tasks) return;
    int n = tasks->GetFinishedAndRewardedCount();
    // The box can be clicked before the gift is earned, so the count is checked here and not left
    // to the button's visibility.
    if (n < TaskMgr::Big_Gift_Need_Finish_Count) {
        RefuseTip("task_gift_not_reach");
        PlaySound("audio|click");
        return;
    }
    bool opened = false;
    if (!StoreTogether([&] { opened = tasks->OpenBigGift(); })) return;  // the flag and the gift together
    if (!opened) {                                                       // already opened
        RefuseTip("task_gift_opened");
        SetShown(giftSkeletonAnim, false);
        SetShown(getGiftBtn, false);
        SetShown(giftOpened, true);
        PlaySound("audio|click");
        return;
    }
    ShowGiftOpened();
    PlaySound("audio|huan_hu");
    auto pop = OpenPop(std::string(GetRewardPanel::kBundle), std::string(GetRewardPanel::kName));
    // The callback is handed to the pop-up itself, so it holds a weak pointer; a shared one kept
    // there would keep the pop-up alive through its own callback.
    std::weak_ptr<framework::ui::PopLayout> weak = pop;
    pop->AddNotifyLoadedCB([weak] {
        auto opened = weak.lock();
        auto* panel = opened ? opened->GetScript<GetRewardPanel>() : nullptr;
        if (!panel) return;
        // These calls only display the amounts; OpenBigGift has dealt with the gift itself by now.
        panel->SetCoin(TaskMgr::kBigGiftCoins);
        panel->SetDiamond(TaskMgr::kBigGiftDiamonds);
    });
}

void TaskPanel::OnCloseBtn() {
    // Switched off first, so a second click cannot ask for another close.
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

DEFINE_COMPONENT(GiftBox);
DEFINE_COMPONENT(TaskItemUI);
DEFINE_COMPONENT(TaskPanel);

}  // namespace meta
