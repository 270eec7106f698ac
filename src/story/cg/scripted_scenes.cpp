/*
 * Plays the two scenes that take the place of a dialogue line. The cat's memory is a small
 * dialogue of its own, in which OnTapDuiHua, CheckNext and GoToNextDuiHua step through fixed
 * lines; the aunty's runs on timers alone. Each one ends by switching on its exit animation,
 * sending its end event and destroying its object. A reading that waits for the scene resumes on
 * that event.
 */
#include "story/cg/scripted_scenes.h"

#include "story/data/npc_data_mgr.h"
#include "story/data/story_data_mgr.h"
#include "story/dialogue/npc_dui_hua.h"
#include "story/dialogue/typewriter.h"

#include "actions/effects/skeleton_anim_util.h"
#include "gamecore/bus/game_event.h"
#include "gameplay/kit/tap_item.h"

#include "engine/anim/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace story {
namespace {

namespace GameEvent = gamecore::GameEvent;

// Removes the scene at once on a skip; the dialogue player finishes by itself.
void RemoveOnSkip(gamecore::GameEventBehaviour& scene) {
    engine::Ref<gamecore::GameEventBehaviour> self(&scene);
    // A skipped scene sends no end event from here. Returning false leaves the skip event to the
    // other handlers, among them the second scene if it is present.
    scene.AddHandler(GameEvent::NPC_Dui_Hua_Skip, [self](const auto&) {
        if (self) self->world().Destroy(self->object());
        return false;
    });
}

}  // namespace

std::vector<DuiHuaItem> CatHuiYiDuiHua::MemoryLines() {
    auto line = [](const char* key, bool isNpc, const char* nameKey, const char* audio) {
        DuiHuaItem item(StoryDataMgr::Text(key), isNpc, StoryDataMgr::Text(nameKey), "", 0, audio, false, "",
                        false, false);
        item.key = key;
        return item;
    };
    return {line("npc_woman_story_118", false, "npc_player_name", ""),
            line("npc_woman_story_119", true, "npc_woman_name", ""),
            line("npc_woman_story_120_1", false, "npc_player_name", ""),
            line("npc_woman_story_120_2", false, "npc_player_name", ""),
            line("npc_woman_story_121", true, "npc_woman_name", "npc_woman_haha")};
}

void CatHuiYiDuiHua::OnStart() {
    duiHuaData = MemoryLines();
    engine::Ref<CatHuiYiDuiHua> self(this);
    if (kit::TapItem* tap = tapItem ? tapItem->Get<kit::TapItem>() : nullptr)
        tap->tapCallBack = [self] {
            if (self) self->OnTapDuiHua();
        };
    RemoveOnSkip(*this);
    StartRoutine(EntryPorcess());
}

engine::Routine CatHuiYiDuiHua::EntryPorcess() {
    // The first line starts 0.8 s after OnStart, 0.55 s before the background shows and 0.25 s
    // after. Until then isStarted is false and taps are dropped, not saved up as a wish to hurry.
    co_await engine::Wait(0.55);
    if (bgRoot) bgRoot->alpha = 1;
    co_await engine::Wait(0.25);
    StartDuiHua();
}

void CatHuiYiDuiHua::StartDuiHua() {
    isStarted = true;
    object().SetActive(true);
    curDuiHuaIndex = 0;
    GoToNextDuiHua();
}

void CatHuiYiDuiHua::GoToNextDuiHua() {
    // The index must be within duiHuaData, which CheckNext ensures by testing before it
    // increments. The reference is enough here because DuiHuaAnim copies the line into its
    // routine.
    const DuiHuaItem& line = duiHuaData[size_t(curDuiHuaIndex)];
    if (line.isNpc) {
        if (npcName) npcName->SetText(line.name);
        StartRoutine(DuiHuaAnim(npcRoot, npcText, npcNextArrow, line));
    } else {
        if (bossName) bossName->SetText(line.name);
        StartRoutine(DuiHuaAnim(bossRoot, bossText, bossNextArrow, line));
    }
    PlayLineSounds(line);
}

engine::Routine CatHuiYiDuiHua::DuiHuaAnim(engine::Ref<engine::Object> root, engine::Ref<engine::Text> text,
                                           engine::Ref<engine::TweenAlpha> arrow, DuiHuaItem line) {
    // Cleared before the wait, so a tap made before typing begins asks for the whole text at once
    // and cannot pass over the line.
    isCanTap = false;
    if (root) root->SetActive(true);
    ShowNextArrow(arrow.get(), false);
    if (text) text->SetText(HiddenText(line.content));
    co_await engine::Wait(NpcDuiHua::kWaitBeforeTyping);
    co_await TypeLine(text, line.content, false, HurryBy(*this, &CatHuiYiDuiHua::isInstantShowWords));
    ShowNextArrow(arrow.get(), true);
    isCanTap = true;
}

void CatHuiYiDuiHua::OnTapDuiHua() {
    if (!isStarted) return;
    if (!isCanTap) {
        isInstantShowWords = true;
        return;
    }
    isCanTap = false;
    // Both boxes are hidden whoever spoke; DuiHuaAnim shows the next speaker's again.
    for (auto* box : {npcRoot.get(), bossRoot.get()})
        if (box) box->SetActive(false);
    CheckNext();
}

void CatHuiYiDuiHua::CheckNext() {
    // With the five memory lines, indexes 0 to 3 move on and index 4 goes to the exit. There
    // isCanTap stays false, so taps during the exit cannot start it a second time.
    if (curDuiHuaIndex < int(duiHuaData.size()) - 1) {
        ++curDuiHuaIndex;
        GoToNextDuiHua();
        return;
    }
    isCanTap = false;
    StartRoutine(ExitPorcess());
}

engine::Routine CatHuiYiDuiHua::ExitPorcess() {
    if (exitAnim) exitAnim->SetEnabled(true);
    co_await engine::Wait(0.2);
    // The event goes out while this object still exists; destroying it comes last because this
    // routine runs on it.
    ExecHandlers(GameEvent::Cat_Hui_Yi_Cg_End);
    world().Destroy(object());
}

void AuntyCgAnim::OnStart() {
    RemoveOnSkip(*this);
    StartRoutine(Go());
}

// Three clips of 5, 5 and 6 seconds after a half-second wait, then the fade: 16.7 s, no taps.
engine::Routine AuntyCgAnim::Go() {
    co_await engine::Wait(0.5);
    if (bgRoot) bgRoot->alpha = 1;
    effects::SkeletonAnimUtil::PlaySkeletonAnim(skeletonAnim, "bewithyou");
    co_await engine::Wait(5);
    effects::SkeletonAnimUtil::PlaySkeletonAnim(skeletonAnim, "iloveyou");
    co_await engine::Wait(5);
    effects::SkeletonAnimUtil::PlaySkeletonAnim(skeletonAnim, "ineedyou");
    co_await engine::Wait(6);
    if (exitAnim) exitAnim->SetEnabled(true);
    // Leaves the exit animation 0.2 s before the end event lets the reading continue, so a longer
    // animation would be cut off by the destruction below.
    co_await engine::Wait(0.2);
    ExecHandlers(GameEvent::Aunty_Cg_Anim_End);
    world().Destroy(object());
}

DEFINE_COMPONENT(CatHuiYiDuiHua);
DEFINE_COMPONENT(AuntyCgAnim);

}  // namespace story
