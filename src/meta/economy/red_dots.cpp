/*
 * Shows or hides a badge's icon by asking the player's data whether something waits. RedDotBase
 * does the wiring: it tests once on start, then listens for the event named by CheckEvent and for
 * the data reset, and both run the virtual CheckRedDot again. A subclass supplies just its test
 * and its event's name.
 */
#include "meta/economy/red_dots.h"

#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/achievement_mgr.h"
#include "playerdata/progress/task_mgr.h"

#include "engine/scene/object.h"
#include "gamecore/bus/game_event.h"

namespace meta {

namespace GameEvent = gamecore::GameEvent;

void RedDotBase::OnStart() {
    CheckRedDot();
    engine::Ref<RedDotBase> self(this);
    for (std::string_view event : {CheckEvent(), std::string_view(GameEvent::Game_Data_Reset)}) {
        // The base class names no event, so such a badge listens for the reset alone.
        if (event.empty()) continue;
        AddHandler(event, [self](const gamecore::EventPayload&) { return self && self->OnCheckRedDot(); });
    }
}

bool RedDotBase::OnCheckRedDot() {
    CheckRedDot();
    return false;
}

void RedDotBase::Show(bool shown) {
    if (icon) icon->SetActive(shown);
}

void AchievementRedDot::CheckRedDot() {
    // Without a current manager the badge is hidden.
    playerdata::AchievementMgr* achievements = playerdata::AchievementMgr::current();
    Show(achievements && achievements->IsExistCanGetReward());
}
std::string_view AchievementRedDot::CheckEvent() const { return GameEvent::Check_Achievement_Red_Dot; }

void TaskRedDot::CheckRedDot() {
    playerdata::TaskMgr* tasks = playerdata::TaskMgr::current();
    Show(tasks && tasks->IsExistCanGetReward());
}
std::string_view TaskRedDot::CheckEvent() const { return GameEvent::Check_Task_Red_Dot; }

void ZhuanPanRedDot::CheckRedDot() {
    Show(playerdata::UserDefaults::GetInt(playerdata::UserDefaults::Da_Zhuan_Pan_Free_Count) > 0);
}
std::string_view ZhuanPanRedDot::CheckEvent() const { return GameEvent::Check_Zhuan_Pan_Red_Dot; }

// The test may not be installed, and calling an empty std::function throws, so it is checked
// first.
void StoryBookRedDot::CheckRedDot() { Show(hasUnreadChapter && hasUnreadChapter()); }
std::string_view StoryBookRedDot::CheckEvent() const { return GameEvent::Story_Out_Game_Updated; }

DEFINE_COMPONENT(RedDotBase);
DEFINE_COMPONENT(AchievementRedDot);
DEFINE_COMPONENT(TaskRedDot);
DEFINE_COMPONENT(ZhuanPanRedDot);
DEFINE_COMPONENT(StoryBookRedDot);

}  // namespace meta
