/*
 * Builds the level list of the chosen store: an entry for each level before the store's last, then
 * the endless entry for the last one. The saved level state drives the entries: negative is
 * locked, 0 is open without a star, and 1 to 3 count the stars. While building, the panel picks
 * one entry as its focus, pops it in and scrolls to it. A tap on an open entry goes through
 * OpenLevelDetail, which leaves the choice in UserDataMgr for the detail panel to read.
 */
#include "meta/levels/level_list_panel.h"

#include "meta/economy/economy_ui.h"
#include "meta/map/map_tables.h"
#include "meta/map/set_name_panel.h"
#include "meta/map/store_icons.h"

#include "playerdata/data/guide_ids.h"
#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/achievement_mgr.h"

#include "actions/effects/entry_anims.h"
#include "actions/effects/hooks.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "framework/ui/list.h"
#include "framework/ui/ui_overlay.h"
#include "gamecore/level/guide_data.h"
#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"
#include "gameplay/guide/guide_in_normal_ui.h"
#include "shell/login/store_links.h"

#include <algorithm>

namespace meta::levels {
namespace {

using gamecore::LevelNumber;
using gamecore::StoreNumber;
using playerdata::UserDataMgr;
using UD = playerdata::UserDefaults;

// Compared with the year saved at the last reset, so a new value here makes the reset run once
// more for each player.
constexpr int kFestivalResetYear = 2025;

int State(LevelNumber level) { return UserDataMgr::Instance().GetLevelState(level); }

void RefuseLocked() {
    RefuseTip("level_locked_tips");
    PlaySound("audio|click");
}

// The entry's pop when the list opens on it: set up before it starts, it plays once as it starts.
void PopIn(engine::Object& entry) {
    // An entry that already has the animation reuses it, so a second one is not added.
    auto* pop = entry.Get<effects::UIEntryAnim>();
    if (!pop) pop = &entry.Add<effects::UIEntryAnim>();
    pop->delayTime = 0.2f;
    pop->xMultiply = pop->yMultiply = 1.2f;
}

}  // namespace

// Writes the level and its store before opening the pop-up, because the detail panels read them
// while they are created. The store's last level opens the endless panel; a level that belongs to
// no store falls through to the ordinary one.
void OpenLevelDetail(LevelNumber level) {
    UserDataMgr& data = UserDataMgr::Instance();
    data.curChooseLevelIndex = level.value;
    data.curChooseGameType = data.GetLevelGameType(level);
    const gamecore::StoreLevels* store = gamecore::StoreOfLevel(level);
    if (store && store->last == level)
        OpenPop("prefab/main/endless_level_detail", "endless_level_detail_panel");
    else
        OpenPop("prefab/main/level_detail", "level_detail_panel");
}

// ---- Entries ----

void LevelListItem::Init(LevelNumber level) {
    levelIndex = level;
    // Init may run again on the same entry; the test keeps one tap from being bound twice.
    if (!tap_.connected()) tap_ = Bind(button, *this, &LevelListItem::OnClick);
    std::unique_ptr<gamecore::GameLevel> definition = gamecore::LevelFactory::CreateLevelConfig(level);
    if (!definition) {
        engine::log::Error("no level {} in its store's table", level.value);
        return;
    }
    int state = State(level);
    SetShown(lockIcon, state < 0);
    if (state >= 0) {
        // The comparisons add up: state 2 shows the first two stars and hides the third.
        SetShown(star1, state >= 1);
        SetShown(star2, state >= 2);
        SetShown(star3, state >= 3);
        SetShown(nameTxt, true);
        SetText(nameTxt, std::to_string(gamecore::GetLevelName(level)));
        if (board && openSprite) board->SetSprite(openSprite);
    } else {
        // A locked level shows that a story visitor comes in it.
        if (npcIcon && definition->npcType != gamecore::NpcType::None) {
            npcIcon->Init(definition->npcType);
            SetShown(npcIcon, true);
        }
    }
}

void LevelListItem::OnClick() {
    // The state is read again at the tap instead of being kept from Init, so the answer fits the
    // player's progress at that moment.
    if (State(levelIndex) < 0) return RefuseLocked();
    OpenLevelDetail(levelIndex);
}

// Depends on the level just before, not on the endless level's own state: endless level 387 opens
// once level 386 has at least one star.
bool LevelListEndlessItem::IsOpen() const { return State(LevelNumber{levelIndex.value - 1}) >= 1; }

void LevelListEndlessItem::Init(LevelNumber level) {
    levelIndex = level;
    if (!tap_.connected()) tap_ = Bind(button, *this, &LevelListEndlessItem::OnClick);
    bool open = IsOpen();
    SetShown(lockIcon, !open);
    if (!open) return;
    if (board && openSprite) board->SetSprite(openSprite);
    // The reward icon goes away once the endless level's own state reaches 3.
    SetShown(rewardIcon, State(level) <= 2);
}

void LevelListEndlessItem::OnClick() {
    if (!IsOpen()) return RefuseLocked();
    OpenLevelDetail(levelIndex);
}

// ---- The panel ----

int LevelListPanel::FullStars(StoreNumber store) {
    if (store.value == 101) return 72;
    if (store.value == 201) return 96;
    return 108;
}

void LevelListPanel::OnCreate() {
    UserDataMgr& data = UserDataMgr::Instance();
    gameType = data.curChooseGameType;
    const gamecore::StoreLevels* store = playerdata::StoreLevelsOf(gameType);
    if (!store) {
        engine::log::Error("the level list has no store {}", gameType.value);
        return;
    }
    if (storeIcons) storeIcons->InitUI(gameType);
    map::ShowStoreName(storeNameTxt, gameType);
    // Runs before the entries are built, so the endless entry and its reward icon are drawn from
    // the state after the reset.
    if (map::IsFestivalStore(gameType)) CheckResetNewYearEndlessLevle();

    int stars = data.GetStoreStarsCount(gameType);
    // The casts keep the division from being a whole-number one: 36 stars in store 101 give 36 /
    // 72 = 0.5. The cap keeps the bar at full when the stars exceed the total.
    if (starsProcess) starsProcess->fillAmount = std::min(float(stars) / float(FullStars(gameType)), 1.0f);
    SetText(processTxt, std::to_string(stars));
    if (auto* achievements = playerdata::AchievementMgr::current()) {
        auto id = playerdata::AchievementMgr::GetStoreStarAchiID(gameType);
        // Progress is only ever raised here: with 40 saved and 35 counted, the 40 stays.
        if (id != playerdata::AchievementID::Unknown && achievements->GetProcess(id) < stars)
            achievements->SetProcess(id, stars);
    }

    std::vector<engine::Object*> entries;
    if (listItem) {
        // Stops short of store->last, which gets the endless entry further down.
        for (int level = store->first.value; level < store->last.value; ++level) {
            engine::Object& entry = world().Instantiate(*listItem, &object());
            auto* item = entry.Get<LevelListItem>();
            if (!item) continue;
            item->Init(LevelNumber{level});
            items.emplace_back(item);
            // The focus is the first level that is open but has no star; a negative focus means
            // none was found yet. The size is taken before the entry is added, so it is that
            // entry's own index: with three levels won and the fourth at state 0, focus becomes 3.
            if (focus < 0 && State(LevelNumber{level}) == 0) {
                focus = int(entries.size());
                PopIn(entry);
            }
            entries.push_back(&entry);
        }
    }
    if (listEndlessItem) {
        engine::Object& entry = world().Instantiate(*listEndlessItem, &object());
        if (auto* endless = entry.Get<LevelListEndlessItem>()) {
            endless->Init(store->last);
            endlessItem.Reset(endless);
        }
        // No ordinary level is waiting for its first star, so the endless entry takes the focus.
        // The endless guide is tried only in this case, when the list also scrolls to its target.
        if (focus < 0) {
            focus = int(entries.size());
            PopIn(entry);
            CheckGuideEndlessLevel(entry);
        }
        entries.push_back(&entry);
    }
    if (levelsList) {
        levelsList->SetList(entries, true, false);
        // Needs the entries set by the line before, since focus is an index into them.
        levelsList->ScrollItemToViewPort(focus, kPerRow);
    }

    SetShown(shareBtn, true);
    // The invitation to name the store is for a store still without a name: the
    // first store is named at the end of the opening story, before its list opens.
    bool nameable = !map::IsHiddenStore(gameType) && !map::IsFestivalStore(gameType) &&
                    data.GetStoreName(gameType).empty();
    // Shown the first time, or again when isNeedAutoHintChangeName asks for it. Both flags are
    // settled at once, so the hint doesn't return the next time the list opens.
    if (nameable && (!UD::GetBool(UD::Is_Hinted_Change_Name) || data.isNeedAutoHintChangeName)) {
        SetShown(shopIconRootAnim, true);
        SetShown(changeNameTips, true);
        data.isNeedAutoHintChangeName = false;
        UD::SetBool(UD::Is_Hinted_Change_Name, true);
    }
    connections_.push_back(Bind(shareBtn, *this, &LevelListPanel::OnShareBtn));
    connections_.push_back(Bind(closeBtn, *this, &LevelListPanel::OnCloseBtn));
    connections_.push_back(Bind(storeBtn, *this, &LevelListPanel::OnStoreBtn));
    connections_.push_back(Bind(changeNameTips, *this, &LevelListPanel::OnStoreBtn));
}

// The festival stores' endless records start again once, for the new year's board.
void LevelListPanel::CheckResetNewYearEndlessLevle() {
    if (UD::GetInt(UD::N1_Leaderboard_Reset_Year) == kFestivalResetYear) return;
    UserDataMgr& data = UserDataMgr::Instance();
    for (auto [level, store] : {std::pair{387, 302}, std::pair{887, 802}}) {
        // A level still locked is skipped, and its best score is left alone.
        if (State(LevelNumber{level}) < 0) continue;
        data.ForceSetLevelState(LevelNumber{level}, gamecore::LevelState::Open);
        UD::SetInt(data.GetEndlessLevelBestScoreKey(StoreNumber{store}), 0);
    }
    // Saved even when both levels were skipped, so a festival level opened later in the year keeps
    // its record.
    UD::SetInt(UD::N1_Leaderboard_Reset_Year, kFestivalResetYear);
}

void LevelListPanel::CheckGuideEndlessLevel(engine::Object& endless) {
    UserDataMgr& data = UserDataMgr::Instance();
    // Without a guide UI the flag stays set. Otherwise it is cleared before the step is shown, so
    // one request gives one guide; whether the guide id is already done is not asked here.
    if (!data.isNeedGuideTapEndlessLevel || !guideUI) return;
    data.isNeedGuideTapEndlessLevel = false;
    auto step = std::make_shared<gamecore::GuideData>();
    step->id = playerdata::kGuideTapEndlessLevel;
    step->target = engine::Ref<engine::Object>(&endless);
    step->eventType = gamecore::GuideEventType::Click;
    step->isForceGuide = true;
    guideUI->ShowGuide(step, 0.2f);
}

void LevelListPanel::OnShareBtn() {
    // The tip depends on DoShare returning true; the click is posted either way.
    if (shell::login::DoShare()) ShowCopied();
    effects::AnalyticsEvent::Post("click_share_btn_in_level_list");
}

// "Copied!" hangs at the share button, clear of the title's ribbon, the close
// button and the levels, over the star bar only where nothing else is left.
void LevelListPanel::ShowCopied() {
    std::string text = Term("tips_copy_success");
    if (text.empty() || !shareBtn) return;
    framework::ui::InSight keep;
    // Skips a missing part and one with no box on the screen, so the tip is placed around only
    // what can be measured.
    auto add = [](std::vector<framework::ui::PixelBox>& boxes, const engine::Object* part) {
        if (!part) return;
        if (auto box = framework::ui::ScreenBoxOf(*part)) boxes.push_back(*box);
    };
    add(keep.must, storeNameTxt ? storeNameTxt->object().parent() : nullptr);
    add(keep.must, closeBtn ? &closeBtn->object() : nullptr);
    add(keep.must, levelsList ? &levelsList->object() : nullptr);
    add(keep.rather, starsProcess ? starsProcess->object().parent() : nullptr);
    framework::ui::UIOverlay::Instance().ShowTipAt(text, shareBtn->object(), keep);
}

void LevelListPanel::OnCloseBtn() {
    // A second tap while the panel closes must not reach ClosePop again.
    if (closing_) return;
    closing_ = true;
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

void LevelListPanel::OnStoreBtn() {
    // The hint goes away on the first tap, even for a store that then refuses a name.
    SetShown(changeNameTips, false);
    if (map::IsHiddenStore(gameType)) return RefuseTip("tips_hidden_store_no_name");
    if (map::IsFestivalStore(gameType)) return RefuseTip("tips_n1_no_name");
    // The static member carries the store over to the naming panel, so it is set before the pop-up
    // opens.
    map::SetNamePanel::sGameType = gameType;
    OpenPop("prefab/main/set_name", "set_name_panel");
    effects::AnalyticsEvent::Post("click_reset_name_btn");
}

DEFINE_COMPONENT(LevelListItem);
DEFINE_COMPONENT(LevelListEndlessItem);
DEFINE_COMPONENT(LevelListPanel);

}  // namespace meta::levels
