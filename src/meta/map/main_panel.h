#pragma once
// The main map screen: the scrolling street with a button per store, the
// function buttons around it, and the entry sequence that decides what the
// player meets each time the map is shown (the opening story, a guide, the
// daily gift, a notice, or after a level the next level's start panel). Apart
// from the mystery box after a level, it opens at most one thing. What it
// opens comes one at a time: each waits until the screen is clear.

#include "meta/map/map_store_btn.h"

#include "shell/app/shell_hooks.h"

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/guide_data.h"
#include "gameplay/guide/guide_in_normal_ui.h"

#include "engine/scene/routine.h"
#include "engine/ui/button.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace meta::map {

// What the map needs from layers that install it: the guide host, the
// opening story and older saves' story progress, the rating prompt, the shop
// and the wheel. Without a hook that step is passed over.
struct MapHooks {
    // Shows the guide step on `target` after `delay` seconds, in place of the
    // map's own guide host; false when it was not shown.
    static inline std::function<bool(int guideId, engine::Object* target, float delay)> showGuide;
    // Starts the opening story placed under the map.
    static inline std::function<void(engine::Object& story)> startLaunchStory;
    static inline std::function<void()> gotoRate;
    static inline std::function<void()> showShop;
    static inline std::function<void()> checkAgeCompliance;
    static inline std::function<void()> saveUserDataToServer;
    // Carries the story progress of an older save over to the per-chapter flags.
    static inline std::function<void()> adaptStoryFlags;
};

class MainPanel : public gamecore::GameEventBehaviour {
    COMPONENT(MainPanel, gamecore::GameEventBehaviour)

public:
    static inline shell::MainEntryType entryType = shell::MainEntryType::Launch_Game;

    engine::Ref<engine::Button> achievementBtn, taskBtn, settingBtn, communityBtn, shopBtn;
    engine::Ref<engine::Button> daZhuanPanBtn, freeDiamondBtn, storyBookBtn, comeSoonBtn;
    engine::Ref<MapStoreBtn> jianBingBtn;
    engine::Ref<engine::Object> lauchStoryRoot;
    engine::Ref<gameplay::GuideInNormalUI> guideUI;
    FIELDS(achievementBtn, taskBtn, settingBtn, communityBtn, shopBtn, daZhuanPanBtn, freeDiamondBtn,
           storyBookBtn, comeSoonBtn, jianBingBtn, lauchStoryRoot, guideUI)

    int curAdIndex = -1;
    // What the entry sequence opened, for the record; the last first.
    std::vector<std::string> opened;
    bool entryDone() const { return entryDone_; }
    // Whether the screen is free for the next pop-up: none standing or still
    // closing, no loading cover, no secret store being revealed, no gain still
    // flying to its counter.
    bool ScreenIsClear();

    bool CheckAutoJumpLevel();
    void ShowLevelDetailPanle(int level);
    void ShowLevelListPanel(int level);
    void CheckSmbx();
    void ShowLauchItems();
    bool ChekRate();
    bool CheckUpdate();
    bool ChekLaunchHint();
    bool CheckDaZhuanPan();
    void ShowDaZhuanPan();
    bool CheckDailyReward();
    bool CheckEndlessHint();
    bool CheckGuideStoryBook();
    bool CheckGuideTask();
    bool CheckGuideAchievement();
    bool OnCheckGuideFirstGame();
    void LaunchHintConfirm();
    // The launch notice's text for the player's language.
    static const std::string& LaunchHintText(std::string_view language);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitUI();
    // `lit`, when given, is what the spotlight holds whole in place of the
    // target's width; the term `tip`, when given, says what the tap does on a
    // board at `place`.
    bool ShowGuide(int id, engine::Object* target, float delay, engine::Object* lit = nullptr,
                   std::string_view tip = {}, gamecore::TipsPlace place = gamecore::TipsPlace::AtTipsPos);
    engine::Routine HandleEntryProcess();
    engine::Routine RemoveEntryCover();
    engine::Routine PlayLaunchStory();
    void AfterCover();
    // Waits until the screen has stayed clear for a moment.
    engine::Routine UntilClear();
    engine::Routine LaunchItemsWhenClear();
    engine::Routine SmbxWhenClear();
    void Open(std::string bundle, std::string name);
    void OpenWithEvent(std::string bundle, std::string name, std::string_view event);
    void onAchievementBtn();
    void onTaskBtn();
    void onCommunityBtn();
    void onSettingBtn();
    void onShopBtn();
    void onDaZhuanPanBtn();
    void OnStoryBookBtn();
    void OnComeSoonBtn();
    bool OnDailyRewardDisposed();
    void OnFreeDiamondBtn();
    void OnFreeDiamondReward();

    bool entryDone_ = false;
    std::vector<engine::Connection> connections_;
};

// Installs the map's side of the shell's hooks: the entry type.
void InstallMapHooks();

}  // namespace meta::map
