/*
 * Steps through a list of dialogue lines, one index at a time. StartDuiHua stores the list and
 * GoToNextDuiHua shows the current line as a typed box, a scripted scene or a picture scene. Each
 * kind comes back to CheckNext by its own way: a tap or auto-play through OnTapDuiHua, the picture
 * scene's call-back, or a scene's end event. CheckNext then advances or calls Finish. The flags
 * isCanTap and isInstantShowWords link the tap handler with the typing routine that is running.
 */
#include "story/dialogue/npc_dui_hua.h"

#include "story/cg/npc_cg_dui_hua.h"
#include "story/data/npc_data_mgr.h"
#include "story/dialogue/dui_hua_box_anims.h"
#include "story/dialogue/typewriter.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/kitchen_on_screen.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/tap_item.h"

#include "actions/effects/hooks.h"
#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/assets/external_prefab.h"

namespace story {

namespace GameEvent = gamecore::GameEvent;

void ApplyLinePose(engine::Animator* animator, const DuiHuaItem& line) {
    if (!animator) return;
    // An index of 0 means the standby pose stays as it is. The integer is set before a trigger
    // fires, so the transition already sees the new value. With index 2 and an animName, the
    // gesture is triggered and "reset_state" is not; with index 2 alone, "reset_state" is.
    if (line.nextStandbyIndex != 0) animator->SetInteger("standby_index", line.nextStandbyIndex);
    if (!line.animName.empty())
        animator->SetTrigger(line.animName);
    else if (line.nextStandbyIndex != 0)
        animator->SetTrigger("reset_state");
}

void PlayLineSounds(const DuiHuaItem& line) {
    kit::PlayOnce("audio|panel_show");
    if (!line.audioName.empty()) kit::PlayOnce("audio|" + line.audioName);
}

void ShowNextArrow(engine::TweenAlpha* arrow, bool shown) {
    if (!arrow) return;
    if (!shown) {
        // The tween is switched off first, so that it does not write over the zero alpha.
        arrow->SetEnabled(false);
        if (auto* group = arrow->object().Get<engine::CanvasGroup>()) group->alpha = 0;
        return;
    }
    arrow->SetEnabled(true);
    arrow->Restart();
}

void NpcDuiHua::OnEnable() {
    // Enabling happens again with each dialogue, but the tap call-back and the handlers must be
    // bound only once.
    if (bound_) return;
    bound_ = true;
    // The visitor's and the keeper's bubbles stand under the visitor at the
    // front, which on a taller screen stands as low as the counter; this runs
    // before the bubbles are made, so their shake keeps to that place.
    for (engine::Object* box : {npcRoot.get(), bossRoot.get()})
        if (box) kit::SeatOnScreenBottom(*box);
    // The call-backs hold a ref and test it, since they may be called after this component is
    // gone.
    engine::Ref<NpcDuiHua> self(this);
    if (auto* tap = object().Get<kit::TapItem>())
        tap->tapCallBack = [self] {
            if (self) self->OnTapDuiHua();
        };
    AddHandler(GameEvent::NPC_Dui_Hua_Skip, [self](const auto&) { return self && self->OnNpcDuiHuaSkip(); });
    AddHandler(GameEvent::Cat_Hui_Yi_Cg_End, [self](const auto&) { return self && self->OnCatHuiYiCgEnd(); });
    AddHandler(GameEvent::Aunty_Cg_Anim_End,
               [self](const auto&) { return self && self->OnAuntyCgAnimEnd(); });
}

void NpcDuiHua::StartDuiHua(engine::Animator* model, std::vector<DuiHuaItem> lines, NpcType type,
                            NpcGameState state) {
    animator.Reset(model);
    restingModel_.Rest(model);
    duiHuaData = std::move(lines);
    npcType = type;
    npcGameState = state;
    isStarted = true;
    object().SetActive(true);
    curDuiHuaIndex = 0;
    // An empty list must not reach GoToNextDuiHua, which indexes the list without a check.
    if (duiHuaData.empty()) {
        engine::log::Error("{}: a dialogue without lines ends at once", object().name());
        Finish();
        return;
    }
    GoToNextDuiHua();
}

void NpcDuiHua::GoToNextDuiHua() {
    const DuiHuaItem& line = duiHuaData[size_t(curDuiHuaIndex)];
    if (line.cgName.empty()) {
        if (cgRoot) cgRoot->object().SetActive(false);
        if (line.isNpc) {
            if (npcName) npcName->SetText(line.name);
            // The routine takes its own copy of the line, because it runs on over many frames
            // while `line` is only a reference into duiHuaData.
            StartRoutine(DuiHuaAnim(npcRoot, npcText, npcNextArrow, line));
        } else if (line.isDogCutIn) {
            if (dogCutInName) dogCutInName->SetText(line.name);
            StartRoutine(DuiHuaAnim(dogCutInRoot, dogCutInText, dogCutInNextArrow, line));
        } else {
            if (bossName) bossName->SetText(line.name);
            StartRoutine(DuiHuaAnim(bossRoot, bossText, bossNextArrow, line));
        }
    } else if (IsScriptedScene(line.cgName)) {
        ShowScene(line.cgName == kCatMemory ? catHuiYiRoot.get() : auntyCgAnimRoot.get());
        // Taps on the dialogue do nothing while the scene plays; its end event reaches OnSceneEnd,
        // which moves on.
        isCanTap = false;
    } else if (cgRoot) {
        // The picture scene's template is part of the dialogue's, so it is made in this very step.
        bool opening = !cgRoot->object().activeSelf();
        // Picture lines that follow each other share one open scene: only the first places and
        // initialises it, the later ones just play their line. A box line in between hides cgRoot,
        // so the next picture line opens it anew.
        if (opening) {
            cgRoot->transform().SetLocalPosition({0, 0, 0});
            cgRoot->object().SetActive(true);
        }
        cgRoot->CheckInstance();
        auto* cg = cgRoot->instance() ? cgRoot->instance()->Get<NpcCgDuiHua>() : nullptr;
        if (!cg) {
            engine::log::Error("{}: the picture dialogue is missing", object().name());
        } else {
            engine::Ref<NpcDuiHua> self(this);
            if (opening)
                cg->InitCgRoot(
                    npcType,
                    [self] {
                        if (self) self->OnTapCgDuiHua();
                    },
                    false, line.cgName);
            cg->CGDuiHuaAnim(line);
        }
        if (npcType == NpcType::Cartoonist) ExecHandlers(GameEvent::Cartoonist_Cg_Go_Next);
    }
    // Pose and sounds belong to every kind of line, so they come after the branches.
    ApplyLinePose(animator.get(), line);
    PlayLineSounds(line);
}

void NpcDuiHua::ShowScene(framework::ExternalPrefab* holder) {
    if (!holder) {
        engine::log::Error("{}: no holder for a scripted scene", object().name());
        return;
    }
    holder->transform().SetLocalPosition({0, 0, 0});
    holder->object().SetActive(true);
    holder->CheckInstance();
}

engine::Routine NpcDuiHua::DuiHuaAnim(engine::Ref<engine::Object> root, engine::Ref<engine::Text> text,
                                      engine::Ref<engine::TweenAlpha> arrow, DuiHuaItem line) {
    isCanTap = false;
    isInAutoPlay = line.isAutoPlayNext;
    if (root) root->SetActive(true);
    ShowNextArrow(arrow.get(), false);
    // The whole line is set transparent first, so the box has its final layout before typing
    // starts.
    if (text) text->SetText(HiddenText(line.content));
    if (line.isNeedShake && root)
        if (auto* shake = root->Get<DuiHuaShakeAnim>()) shake->Play();
    co_await engine::Wait(kWaitBeforeTyping);
    // HurryBy clears isInstantShowWords as it reads it, so one tap hurries one line.
    co_await TypeLine(text, line.content, line.isAutoPlayNext,
                      HurryBy(*this, &NpcDuiHua::isInstantShowWords));
    ShowNextArrow(arrow.get(), true);
    isCanTap = true;
    // isCanTap was just set, so this call counts as the tap that closes the box and goes on.
    if (line.isAutoPlayNext) OnTapDuiHua();
}

void NpcDuiHua::OnTapDuiHua() {
    if (!isStarted) return;
    if (isCanTap) {
        // Cleared before anything else, so a quick second tap cannot skip the next line.
        isCanTap = false;
        for (auto* box : {npcRoot.get(), bossRoot.get(), dogCutInRoot.get()})
            if (box) box->SetActive(false);
        CheckNext();
    } else if (!isInAutoPlay) {
        isInstantShowWords = true;
    }
}

void NpcDuiHua::CheckNext() {
    // With three lines the index runs from 0 to 2; at 2 the test 2 < 2 fails and the dialogue
    // finishes. The cast to int matters for an empty list: 0 - 1 is then -1 and not a huge
    // unsigned number.
    if (curDuiHuaIndex < int(duiHuaData.size()) - 1) {
        ++curDuiHuaIndex;
        GoToNextDuiHua();
        return;
    }
    Finish();
    effects::AnalyticsEvent::Post("npc_dui_hua_finished_" + std::string(engine::EnumName(npcGameState)));
}

void NpcDuiHua::Finish() {
    // The model is woken and the dialogue hidden before the event, so its handlers find the
    // dialogue already closed.
    restingModel_.Wake();
    object().SetActive(false);
    ExecHandlers(GameEvent::NPC_Dui_Hua_Finished);
}

// The player confirmed the skip: the model takes the pose the whole dialogue would have left it in.
bool NpcDuiHua::OnNpcDuiHuaSkip() {
    // The event may arrive while no dialogue is open; the active flag tells the two cases apart.
    if (!object().activeSelf() || duiHuaData.empty()) return false;
    effects::AnalyticsEvent::Post("npc_dui_hua_skiped_" + std::string(engine::EnumName(npcGameState)));
    const DuiHuaItem& last = duiHuaData.back();
    // Only the last line's standby pose is applied. Poses of the lines between and the last line's
    // gesture are passed over.
    if (last.nextStandbyIndex != 0 && animator) {
        animator->SetInteger("standby_index", last.nextStandbyIndex);
        animator->SetTrigger("reset_state");
    }
    Finish();
    return false;
}

bool NpcDuiHua::OnSceneEnd() {
    // Scene ends that arrive while this dialogue is hidden must not advance it.
    if (!object().activeSelf()) return false;
    isCanTap = true;
    CheckNext();
    return false;
}

DEFINE_COMPONENT(NpcDuiHua);

}  // namespace story
