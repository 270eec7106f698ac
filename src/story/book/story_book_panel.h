#pragma once
// The story book: two spreads of visitors' heads, a page per visitor with its
// model and its chapters, and the chapter being read. Pages turn with a
// leaf-turn clip of the book and scale in and out; reading zooms the book in
// and plays the chapter's music until the reader goes back.

#include "story/book/story_book_pages.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "actions/node.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

#include <memory>
#include <vector>

namespace story {

NAMED_ENUM(StoryBookState, int, None = 0, NpcList = 1, ChapterList = 2, StoryPlay = 3)

class StoryBookPanel : public gamecore::GameEventBehaviour {
    COMPONENT(StoryBookPanel, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> entryPage, page1Left, page1Right, page2Left, page2Right, rightRoot;
    engine::Ref<StoryBookDetailPage> detailPage;
    engine::Ref<engine::Skeleton> rootSkeletonAnim;
    engine::Ref<engine::Button> backBtn, nextPageBtn, prePageBtn, closeBtn;
    FIELDS(root, entryPage, page1Left, page1Right, page2Left, page2Right, rightRoot, detailPage,
           rootSkeletonAnim, backBtn, nextPageBtn, prePageBtn, closeBtn)

    StoryBookState curState = StoryBookState::None;

    void OnTapNpcIcon(NpcType type);
    void EntryStory(int chapterIndex);
    void EntryStoryFinished(int chapterIndex);
    void OnBackBtn();
    void OnNextPageBtn();
    void OnPrePageBtn();
    void OnCloseBtn();
    void ShowEntryPage1();
    void ShowEntryPage2();
    void ShowDetailPage();
    void BackEntryPage();
    void Entry();
    void StopAllActions();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowSpread(bool first);
    void ScaleIn(engine::Object* page, actions::CCNode& node, std::function<void()> then);
    void ScaleOut(engine::Object* page, actions::CCNode& node, std::function<void()> then);
    void TurnLeaf();
    void Interactable(const engine::Ref<engine::Button>& button, bool on);

    std::unique_ptr<actions::CCNode> rootNode, entryPageNode, detailPageNode;
    std::vector<engine::Connection> clicks_;
};

}  // namespace story
