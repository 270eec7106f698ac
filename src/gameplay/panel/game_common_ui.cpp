/*
 * Connects the pause and skip buttons and listens for the start and finish of a story talk, which
 * swap the two. The start also settles how the assets bar stands, from the level's visitor and its
 * store. A confirmed skip is marked on the level and then sent out as an event.
 */
#include "gameplay/panel/game_common_ui.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/stores.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/panel/game_panel_base.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/localization/script_localization.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "framework/ui/dialog.h"

namespace gameplay {

namespace {

// The unread check is a hook that may be unset: it is tested before the call, and without it no
// visitor counts as pending.
bool StoryVisitorPending(const gamecore::GameLevel& level) {
    const auto& unread = CustomerMgr::opening().isChapterUnread;
    return level.npcType != gamecore::NpcType::None && unread &&
           unread(level.npcType, level.npcDuiHuaChapter);
}

}  // namespace

void GameCommonUI::OnStart() {
    InitUI();
    engine::Ref<GameCommonUI> self(this);
    AddHandler(gamecore::GameEvent::NPC_Dui_Hua_Start, [self](const gamecore::EventPayload& payload) {
        return self && self->OnNpcDuiHuaStart(payload);
    });
    AddHandler(gamecore::GameEvent::NPC_Dui_Hua_Finished, [self](const gamecore::EventPayload& payload) {
        return self && self->OnNpcDuiHuaFinished(payload);
    });
}

void GameCommonUI::InitUI() {
    engine::Ref<GameCommonUI> self(this);
    // The buttons live on this panel, so their signals never outlast it.
    if (pauseBtn)
        pauseBtn->onClick
            .Connect([self] {
                if (self) self->OnPauseBtn();
            })
            .Release();
    if (skipStoryBtn)
        skipStoryBtn->onClick
            .Connect([self] {
                if (self) self->OnSkipStoryBtn();
            })
            .Release();
    gamecore::GameLevel* level = GameLogic::CurrentLevel();
    // The buttons are connected by now, so a missing level or bar costs only the bar's placing.
    if (!level || !userAssetsRoot) return;
    bool pending = StoryVisitorPending(*level);
    const gamecore::StoreLevels* store = StoreOfLevel(level->levelIndex);
    // A store the lookup does not find is handled like an ordinary one. In a festival store the
    // bar's visibility is left as it was, and only its place may change.
    if (!store || !IsFestivalStore(store->number)) {
        userAssetsRoot->SetActive(pending);
        return;
    }
    if (pending && userAssetsRoot->childCount() > 0)
        userAssetsRoot->children()[0]->transform().SetLocalPosition({0, kFestivalAssetsBarY, 0});
}

bool GameCommonUI::OnNpcDuiHuaStart(const gamecore::EventPayload&) {
    SetShown(pauseBtn, false);
    SetShown(skipStoryBtn, true);
    return false;
}

bool GameCommonUI::OnNpcDuiHuaFinished(const gamecore::EventPayload&) {
    SetShown(pauseBtn, true);
    SetShown(skipStoryBtn, false);
    return false;
}

void GameCommonUI::OnPauseBtn() {
    GameLogic* game = GameLogic::current();
    if (!game || game->isGameEnded) return;
    game->OnPause();
    GamePanelBase::ShowPausePanel();
}

void GameCommonUI::OnSkipStoryBtn() {
    engine::Ref<GameCommonUI> self(this);
    // Nothing is skipped until the dialog calls back, and the panel may be gone by then.
    framework::ui::DialogUtils::ShowTxtDialog(
        framework::ui::DialogUtils::DialogType::Negative,
        playerdata::ScriptLocalization::confirm_skip_story(), true,
        [self] {
            if (self) self->ConfirmSkipStory();
        },
        {}, true, false, false);
}

void GameCommonUI::ConfirmSkipStory() {
    // Set before the event goes out, so that its handlers already find the flag. Without a level
    // the event is still sent.
    if (gamecore::GameLevel* level = GameLogic::CurrentLevel()) level->isSkipStorySetted = true;
    ExecHandlers(gamecore::GameEvent::NPC_Dui_Hua_Skip);
}

DEFINE_COMPONENT(GameCommonUI);

}  // namespace gameplay
