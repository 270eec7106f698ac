#pragma once
// Plays one half of a chapter while the visitor stands at the front of the
// stall. Each line goes into the visitor's box, the player's box or the dog's
// cut-in box, types itself out and waits for a tap (a tap while it types shows
// it whole); a line may shake its box, play a voice, move the visitor's model
// to a gesture or pose, go on by itself, or open a picture scene instead. The
// last tap, or a confirmed skip, hides the player and fires
// NPC_Dui_Hua_Finished.

#include "story/data/story_types.h"
#include "story/dialogue/visitor_model.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/routine.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/assets/external_prefab.h"

namespace story {

// The visitor's model as the lines move it: a pose parameter and triggers.
void ApplyLinePose(engine::Animator* animator, const DuiHuaItem& line);
// Plays "audio|panel_show" and the line's voice.
void PlayLineSounds(const DuiHuaItem& line);
// Hides a box's "next" arrow, or shows it and starts its tween again.
void ShowNextArrow(engine::TweenAlpha* arrow, bool shown);

class NpcDuiHua : public gamecore::GameEventBehaviour {
    COMPONENT(NpcDuiHua, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> npcRoot;
    engine::Ref<engine::Object> bossRoot;
    engine::Ref<engine::Object> dogCutInRoot;
    engine::Ref<framework::ExternalPrefab> cgRoot;
    engine::Ref<framework::ExternalPrefab> catHuiYiRoot;
    engine::Ref<framework::ExternalPrefab> auntyCgAnimRoot;
    engine::Ref<engine::Text> npcText, bossText, dogCutInText;
    engine::Ref<engine::Text> npcName, bossName, dogCutInName;
    engine::Ref<engine::TweenAlpha> npcNextArrow, bossNextArrow, dogCutInNextArrow;
    FIELDS(npcRoot, bossRoot, dogCutInRoot, cgRoot, catHuiYiRoot, auntyCgAnimRoot, npcText, bossText,
           dogCutInText, npcName, bossName, dogCutInName, npcNextArrow, bossNextArrow, dogCutInNextArrow)

    static constexpr double kWaitBeforeTyping = 0.26;

    std::vector<DuiHuaItem> duiHuaData;
    int curDuiHuaIndex = 0;
    engine::Ref<engine::Animator> animator;
    bool isStarted = false;
    bool isCanTap = false;
    bool isInAutoPlay = false;
    bool isInstantShowWords = false;
    NpcType npcType = NpcType::None;  // the visitor: its pictures and the cartoonist's pages
    NpcGameState npcGameState = NpcGameState::None;

    // `lines` must hold at least one line.
    void StartDuiHua(engine::Animator* model, std::vector<DuiHuaItem> lines, NpcType type,
                     NpcGameState state);
    void GoToNextDuiHua();
    void OnTapDuiHua();
    void CheckNext();
    void OnTapCgDuiHua() { CheckNext(); }

protected:
    void OnEnable() override;

private:
    engine::Routine DuiHuaAnim(engine::Ref<engine::Object> root, engine::Ref<engine::Text> text,
                               engine::Ref<engine::TweenAlpha> arrow, DuiHuaItem line);
    void ShowScene(framework::ExternalPrefab* holder);
    bool OnNpcDuiHuaSkip();
    // The two scripted scenes end alike: the reading goes on.
    bool OnCatHuiYiCgEnd() { return OnSceneEnd(); }
    bool OnAuntyCgAnimEnd() { return OnSceneEnd(); }
    bool OnSceneEnd();
    void Finish();
    // The model rests while the lines wait for a tap and moves on with the kitchen once they end.
    RestingModel restingModel_;
    bool bound_ = false;
};

}  // namespace story
