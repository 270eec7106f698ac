#pragma once
// The parts of the story book's pages. A head on an entry spread opens its
// visitor's page, or, while the visitor is locked, tells where it is met. A
// visitor's page shows its model, its name and its chapters; a chapter opens
// for reading once it was played in a level, and both carry a "new" mark
// until every played chapter has been opened in the book.

#include "story/book/story_dui_hua_list.h"
#include "story/data/story_types.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/list.h"

#include <memory>
#include <vector>

namespace story {

class StoryBookNpc;

// "Reach level 3-30 to unlock", from the two terms around the level's name.
std::string LockedTip(std::string_view level);
void ShowTip(std::string_view text);

class StoryBookNpcIcon : public gamecore::GameEventBehaviour {
    COMPONENT(StoryBookNpcIcon, gamecore::GameEventBehaviour)

public:
    NpcType type = NpcType::None;  // None holds a place for a visitor still to come
    engine::Ref<engine::Button> headBtn, lockBtn;
    engine::Ref<engine::Object> newTips;
    FIELDS(type, headBtn, lockBtn, newTips)

    void UpdateNewTips();
    void OnHeadBtn();
    void OnLockBtn();
    // A chapter was read: an unlocked visitor's "new" mark is drawn again.
    bool OnProcessUpdated();

protected:
    void OnStart() override;

private:
    std::vector<engine::Connection> clicks_;
};

class StoryBookChapterItem : public gamecore::GameEventBehaviour {
    COMPONENT(StoryBookChapterItem, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Object> lockIcon, cgIcon, newTips;
    engine::Ref<engine::Button> button;
    FIELDS(title, lockIcon, cgIcon, newTips, button)

    ChapterItemData data;
    bool isUnlock = false;

    void Init(const ChapterItemData& row, bool unlock);
    void UpdateNewTips();
    void OnItem();
    bool OnProcessUpdated();

protected:
    void OnStart() override;

private:
    engine::Connection click_;
};

class StoryBookDetailPage : public engine::Component {
    COMPONENT(StoryBookDetailPage, engine::Component)

public:
    engine::Ref<engine::Object> npcRoot;
    engine::Ref<engine::Object> npcTapItem;
    engine::Ref<framework::ui::List> chapterList;
    std::shared_ptr<const engine::Template> chapterListItem;
    engine::Ref<StoryDuiHuaList> duiHuaList;
    engine::Ref<engine::Text> npcName;
    FIELDS(npcRoot, npcTapItem, chapterList, chapterListItem, duiHuaList, npcName)

    NpcType curNpcType = NpcType::None;

    void ReloadPage(NpcType npcType);
    void CleanDetailPage();
    void LoadNpc(NpcType npcType);
    void SetName(NpcType npcType);
    void OnTapNpc();
    void EntryStory(int chapterIndex);
    void BackToChapterList();
    // The visitor's model once it has arrived; null before.
    StoryBookNpc* Model() const;

private:
    std::vector<engine::Ref<engine::Object>> entries_;
};

}  // namespace story
