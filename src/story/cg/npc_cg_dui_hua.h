#pragma once
// The picture dialogue: a line marked with a picture ("cg", "cg1"...) leaves
// the speech boxes and shows over the visitor's picture scene, with one text
// box, the visitor's head and a name board. The first line of a run of such
// lines loads the visitor's background and effect; the background arrives
// later, so it adapts itself to the line that asked for it.

#include "story/data/story_types.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/routine.h"
#include "engine/scene/signal.h"

#include <functional>
#include <memory>

#include "engine/anim/tweens.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace story {

class NpcCgDuiHua : public gamecore::GameEventBehaviour {
    COMPONENT(NpcCgDuiHua, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> cgNpcIcon;
    engine::Ref<engine::Object> cgBgRoot;
    engine::Ref<engine::Object> cgEffectRoot;
    engine::Ref<engine::Text> cgText;
    engine::Ref<engine::Image> cgNameBoard;
    std::shared_ptr<const engine::Sprite> npcNameSprite, playerNameSprite;
    engine::Ref<engine::Text> cgName;
    engine::Ref<engine::TweenAlpha> cgNextArrow;
    engine::Ref<engine::Object> tapArea;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Image> npcIcon;  // the visitor's head
    FIELDS(cgNpcIcon, cgBgRoot, cgEffectRoot, cgText, cgNameBoard, npcNameSprite, playerNameSprite, cgName,
           cgNextArrow, tapArea, backBtn, npcIcon)

    bool isCanTap = false;
    bool isInstantShowWords = false;
    std::function<void()> tapCallBack;

    void InitCgRoot(NpcType npcType, std::function<void()> tapCb, bool isNeedBackBtn,
                    const std::string& cgName);
    void CGDuiHuaAnim(const DuiHuaItem& line);
    void OnTap();
    void OnBackBtn();

protected:
    void OnCreate() override;

private:
    engine::Routine DoCGDuiHuaAnim(DuiHuaItem line);
    void LoadUnder(const engine::Ref<engine::Object>& root, const std::string& bundle,
                   const std::string& asset, const std::function<void(engine::Object&)>& arrived);
    engine::RoutineHandle typing_;
    engine::Connection backClick_;
};

// The head picture of a visitor: "<word>" in the bundle of the story's heads.
std::shared_ptr<const engine::Sprite> VisitorHead(engine::Component& owner, NpcType type);

}  // namespace story
