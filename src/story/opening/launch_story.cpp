/*
 * Runs the opening story as a chain of pages under one owner. Go enters the first page; each page
 * types its text, then accepts one tap, plays its exit and enters the next. The last page raises
 * On_Launch_Story_Finished instead, which the owner answers with OnFinished. A confirmed skip
 * calls the same method directly, so both ways share one ending.
 */
#include "story/opening/launch_story.h"

#include "story/data/npc_data_mgr.h"
#include "story/dialogue/typewriter.h"
#include "story/start/story_frame_rate.h"

#include "framework/audio/audio_play_manager.h"
#include "framework/ui/dialog.h"
#include "framework/ui/panel_steps.h"
#include "gamecore/bus/game_event.h"
#include "gameplay/kit/tap_item.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/localization.h"

#include "actions/effects/hooks.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace story {

namespace GameEvent = gamecore::GameEvent;

std::string LaunchStoryPage::getStoryTxt() const {
    const playerdata::Localization* terms = playerdata::Localization::Active();
    // Without an active localization, or with an index outside 1 to 6, the page has no text and
    // types nothing.
    if (!terms || index < 1 || index > 6) return {};
    return terms->Text(fmt::format("lauch_story_{}", index));
}

void LaunchStoryPage::Entry() { StartRoutine(EntryProcess()); }

engine::Routine LaunchStoryPage::EntryProcess() {
    if (entryAnim) entryAnim->object().SetActive(true);
    co_await engine::Wait(1);
    if (storyTxtRoot) storyTxtRoot->SetActive(true);
    std::string text = getStoryTxt();
    // A page cannot be hurried: the tap area answers only once the text is whole.
    co_await TypeLine(storyTxt, text, false, {});
    engine::Ref<LaunchStoryPage> self(this);
    if (auto* tap = tapArea ? tapArea->Get<kit::TapItem>() : nullptr)
        tap->tapCallBack = [self] {
            if (self) self->OnTap();
        };
    if (npcNextArrow) npcNextArrow->SetEnabled(true);
}

void LaunchStoryPage::OnTap() {
    // The tap area stays live while the page moves out; without this flag a second tap would start
    // the exit, and so the next page, twice.
    if (isExited) return;
    isExited = true;
    Exit();
}

void LaunchStoryPage::Exit() {
    if (npcNextArrow) npcNextArrow->object().SetActive(false);
    // The last page plays no exit move: the event ends the story, and OnFinished destroys the
    // whole UI.
    if (!isLastPage) {
        StartRoutine(ExitProcess());
        return;
    }
    effects::AnalyticsEvent::Post("launch_story_finished");
    ExecHandlers(GameEvent::On_Launch_Story_Finished);
}

engine::Routine LaunchStoryPage::ExitProcess() {
    // The move out may wrap the page's content, so it waits enabled = false in an active holder.
    if (exitAnim) {
        exitAnim->object().SetActive(true);
        exitAnim->SetEnabled(true);
    }
    // Waits as long as the exit tween lasts; a page without one waits for 0 and goes straight to
    // the next.
    co_await engine::Wait(exitAnim ? exitAnim->duration : 0);
    if (nextPage) {
        nextPage->object().SetActive(true);
        nextPage->Entry();
    }
}

void LaunchStoryUI::OnStart() {
    engine::Ref<LaunchStoryUI> self(this);
    skipClick_ = framework::ui::Bind(skipBtn, *this, &LaunchStoryUI::OnSkipBtn);
    AddHandler(GameEvent::On_Launch_Story_Finished,
               [self](const auto&) { return self && self->OnFinished(); });
    // Paired with the release in OnDestroy, so the rate is given back however the UI goes.
    HoldStoryFrameRate();
}

void LaunchStoryUI::OnDestroy() {
    ReleaseStoryFrameRate();
    GameEventBehaviour::OnDestroy();
}

void LaunchStoryUI::Go() {
    if (firtPage) {
        firtPage->object().SetActive(true);
        firtPage->Entry();
    }
}

void LaunchStoryUI::OnSkipBtn() {
    const playerdata::Localization* terms = playerdata::Localization::Active();
    // The dialog keeps the call-back, so the ref is tested when the player confirms, in case the
    // story has ended meanwhile.
    engine::Ref<LaunchStoryUI> self(this);
    framework::ui::DialogUtils::ShowTxtDialog(
        framework::ui::DialogUtils::DialogType::Negative, terms ? terms->Text("confirm_skip_story") : "",
        true,
        [self] {
            if (self) self->OnSkipConfirm();
        },
        {}, true, false, false);
}

void LaunchStoryUI::OnSkipConfirm() {
    effects::AnalyticsEvent::Post("launch_story_skiped");
    OnFinished();
}

bool LaunchStoryUI::OnFinished() {
    // A last tap and a confirmed skip can both arrive; only the first may store the flag, change
    // the music and open the naming.
    if (isFinished) return false;
    isFinished = true;
    playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Played_Game_Story, true);
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->PlayBackMusic("audio|bgm_main");
    if (openStoreNaming) openStoreNaming();
    // Comes last, after all that still needs this object.
    world().Destroy(object());
    return false;
}

DEFINE_COMPONENT(LaunchStoryPage);
DEFINE_COMPONENT(LaunchStoryUI);

}  // namespace story
