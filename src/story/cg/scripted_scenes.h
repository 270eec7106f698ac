#pragma once
// The two scenes that play in place of a line. The cat's memory is a short
// conversation of its own over a picture of its own: five lines of the
// woman's chapter that the cat remembers. The aunty's scene is a skeletal
// animation of three clips that takes no taps. Each fires its end event and
// removes itself when done; a skip removes it at once without the event.

#include "story/data/story_types.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/routine.h"

#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace story {

class CatHuiYiDuiHua : public gamecore::GameEventBehaviour {
    COMPONENT(CatHuiYiDuiHua, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> npcRoot, bossRoot;
    engine::Ref<engine::Text> npcText, bossText, npcName, bossName;
    engine::Ref<engine::TweenAlpha> npcNextArrow, bossNextArrow;
    engine::Ref<engine::CanvasGroup> bgRoot;
    engine::Ref<engine::Tween> exitAnim;
    engine::Ref<engine::Object> tapItem;
    FIELDS(npcRoot, bossRoot, npcText, bossText, npcName, bossName, npcNextArrow, bossNextArrow, bgRoot,
           exitAnim, tapItem)

    std::vector<DuiHuaItem> duiHuaData;
    int curDuiHuaIndex = 0;
    bool isStarted = false;
    bool isCanTap = false;
    bool isInstantShowWords = false;

    // The five remembered lines in the current language.
    static std::vector<DuiHuaItem> MemoryLines();

    void StartDuiHua();
    void GoToNextDuiHua();
    void OnTapDuiHua();
    void CheckNext();

protected:
    void OnStart() override;

private:
    engine::Routine EntryPorcess();
    engine::Routine ExitPorcess();
    engine::Routine DuiHuaAnim(engine::Ref<engine::Object> root, engine::Ref<engine::Text> text,
                               engine::Ref<engine::TweenAlpha> arrow, DuiHuaItem line);
};

class AuntyCgAnim : public gamecore::GameEventBehaviour {
    COMPONENT(AuntyCgAnim, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::CanvasGroup> bgRoot;
    engine::Ref<engine::Tween> exitAnim;
    engine::Ref<engine::Skeleton> skeletonAnim;
    FIELDS(bgRoot, exitAnim, skeletonAnim)

protected:
    void OnStart() override;

private:
    engine::Routine Go();
};

}  // namespace story
