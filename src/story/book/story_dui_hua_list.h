#pragma once
// The chapter being read in the story book: each tap adds the next line to a
// scrolling list of speech boxes, the visitor's model beside the list takes
// the lines' poses and gestures, picture lines show over the book and the two
// scripted scenes play in place of their lines. After the last line an end
// box leads back to the chapter list.
//
// Every reading starts with taps allowed and the scene holders hidden, also
// after a chapter was left while a scripted scene played; and a reading that
// starts before the visitor's model has arrived leaves the model alone until
// it has.

#include "story/data/story_types.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "actions/node.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/assets/external_prefab.h"

#include <memory>
#include <vector>

namespace story {

class StoryBookNpc;

// One box of the list: its name and its line, typed out.
class StoryBookDuiHuaItem : public engine::Component {
    COMPONENT(StoryBookDuiHuaItem, engine::Component)

public:
    engine::Ref<engine::Text> nameTxt, contentTxt;
    FIELDS(nameTxt, contentTxt)

    DuiHuaItem data;
    bool isDone = false;

    void InitUI(const DuiHuaItem& line);
    // Shows the whole line at once when it is still typing.
    void CheckDone();

private:
    engine::Routine DuiHuaAnim(DuiHuaItem line);
    engine::RoutineHandle typing_;
};

class StoryDuiHuaList : public gamecore::GameEventBehaviour,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::BeginDragHandler {
    COMPONENT(StoryDuiHuaList, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> contentRoot;
    std::shared_ptr<const engine::Template> npcItem, bossItem, dogCutInItem, endItem;
    engine::Ref<engine::Object> clickTips;
    engine::Ref<framework::ExternalPrefab> cgRoot, catHuiYiRoot, auntyCgAnimRoot;
    engine::Ref<engine::Object> npcRoot;  // where the visitor's book model is put
    FIELDS(contentRoot, npcItem, bossItem, dogCutInItem, endItem, clickTips, cgRoot, catHuiYiRoot,
           auntyCgAnimRoot, npcRoot)

    std::vector<DuiHuaItem> duiHuaData;
    NpcType curNpcType = NpcType::None;
    int curDuiHuaIndex = 0;
    bool isDraged = false;
    bool isInMoveAnim = false;
    bool isChoosedBackFromCg = false;
    bool isCanTap = true;
    engine::Ref<StoryBookDuiHuaItem> lastDuiHuaItem;
    std::function<void()> onClose;  // the end box's button

    void StartDuiHua(const ChapterItemData& chapter, std::vector<DuiHuaItem> data, NpcType npcType);
    void ResetState();
    void StartNext();
    void OnTapCgDuiHua() { StartNext(); }

    void OnPointerDown(engine::PointerEvent&) override {}
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent&) override { isDraged = true; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine GoToNextDuiHua();
    // The visitor's model, once it has arrived; null before.
    StoryBookNpc* Model() const;
    void ShowModel(bool shown) const;
    void ShowLine(const DuiHuaItem& line);
    void OpenPicture(const DuiHuaItem& line);
    engine::Object& AddBox(const std::shared_ptr<const engine::Template>& box);
    bool OnChoosedBackFromCg();
    // The two scripted scenes end alike: the reading goes on.
    bool OnCatHuiYiCgEnd() { return OnSceneEnd(); }
    bool OnAuntyCgAnimEnd() { return OnSceneEnd(); }
    bool OnSceneEnd();
    std::unique_ptr<actions::CCNode> contentActionNode;
};

}  // namespace story
