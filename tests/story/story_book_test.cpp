// The story book on its packed templates, as a player meets it: a visitor met
// in a level shows its head, its page lists its chapters, and a chapter reads
// line by line to its end; and every chapter of the story reads to its end.

#include "dialogue_fixture.h"

#include "story/book/story_book_npc.h"
#include "story/book/story_book_pages.h"
#include "story/book/story_book_panel.h"
#include "story/book/story_dui_hua_list.h"
#include "story/cg/npc_cg_dui_hua.h"
#include "story/cg/scripted_scenes.h"

#include "actions/action_ticker.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/enum_names.h"
#include "engine/ui/button.h"

namespace {

using gamecore::NpcType;
using story::StoryBookState;

class StoryBook : public test::Dialogue {
protected:
    StoryBook() {
        world.CreateObject("actions").Add<actions::ZuvActionBehaviour>();  // the book's page turns and zoom
        npc.isFestivalOpen = [](std::string_view) { return true; };
    }

    // What a level writes when its visitor has told a chapter.
    void MeetInALevel(NpcType type, int chapter) {
        npc.SetUnlock(type, true);
        npc.SetStoryReadStateInGame(type, chapter, true);
    }

    void Open() {
        auto made = std::static_pointer_cast<const engine::Template>(
            library().LoadFrom("prefab/main/story_book/panel", "story_book_panel", engine::Template::kKind));
        panel = world.Instantiate(*made, canvas).Get<story::StoryBookPanel>();
        Wait(1);
    }

    story::StoryBookNpcIcon* Head(NpcType type) const {
        for (auto* head : panel->entryPage->GetAllInChildren<story::StoryBookNpcIcon>(true))
            if (head->type == type) return head;
        return nullptr;
    }

    std::vector<story::StoryBookChapterItem*> Chapters() const {
        std::vector<story::StoryBookChapterItem*> items;
        for (const auto& entry : panel->detailPage->chapterList->GetListItemGroup())
            if (entry) items.push_back(entry->Get<story::StoryBookChapterItem>());
        return items;
    }

    story::StoryDuiHuaList& Reading() const { return *panel->detailPage->duiHuaList; }

    // The first active component of a kind in the world.
    template <class T>
    T* Showing() {
        for (const auto& scene : world.scenes()) {
            for (const auto& root : scene->roots()) {
                if (T* found = root->GetInChildren<T>()) return found;
            }
        }
        return nullptr;
    }

    // Taps the reading on until its end box; false when it stops short. A
    // picture or the cat's memory lies over the reading while it shows and
    // takes the taps, as it would the player's.
    bool ReadToTheEnd() {
        story::StoryDuiHuaList& list = Reading();
        engine::PointerEvent tap{};
        for (int frames = 0; frames < 60 * 600; ++frames) {
            if (list.curDuiHuaIndex > int(list.duiHuaData.size())) return true;
            if (auto* memory = Showing<story::CatHuiYiDuiHua>())
                memory->OnTapDuiHua();
            else if (auto* picture = Showing<story::NpcCgDuiHua>())
                picture->OnTap();
            else if (list.isCanTap && !list.isInMoveAnim)
                list.OnPointerUp(tap);
            Frame();
        }
        return false;
    }

    story::StoryBookPanel* panel = nullptr;
};

TEST_F(StoryBook, AVisitorMetInALevelHasItsHeadItsChaptersAndAChapterThatReadsToItsEnd) {
    MeetInALevel(NpcType::Girl, 1);
    Open();
    EXPECT_EQ(panel->curState, StoryBookState::NpcList);
    story::StoryBookNpcIcon* girl = Head(NpcType::Girl);
    ASSERT_NE(girl, nullptr);
    EXPECT_TRUE(girl->headBtn->object().activeInHierarchy());
    EXPECT_FALSE(girl->lockBtn->object().activeSelf());
    EXPECT_TRUE(girl->newTips->activeSelf());
    story::StoryBookNpcIcon* dog = Head(NpcType::Dog);
    EXPECT_TRUE(dog->lockBtn->object().activeSelf() && !dog->headBtn->object().activeSelf());

    girl->OnHeadBtn();
    Wait(1.5);
    EXPECT_EQ(panel->curState, StoryBookState::ChapterList);
    EXPECT_FALSE(panel->entryPage->activeSelf());
    EXPECT_EQ(panel->detailPage->npcName->text, npc.GetName(NpcType::Girl));
    std::vector<story::StoryBookChapterItem*> chapters = Chapters();
    ASSERT_EQ(chapters.size(), npc.GetChapterList(NpcType::Girl).size());
    EXPECT_TRUE(chapters[0]->isUnlock);
    EXPECT_TRUE(chapters[0]->title->object().activeSelf());
    EXPECT_EQ(chapters[0]->title->text, npc.GetChapterList(NpcType::Girl)[0].title);
    EXPECT_TRUE(chapters[0]->newTips->activeSelf());
    EXPECT_FALSE(chapters[1]->isUnlock);
    EXPECT_TRUE(chapters[1]->lockIcon->activeSelf());
    ASSERT_NE(panel->detailPage->Model(), nullptr) << "the girl stands on her page";

    chapters[0]->OnItem();
    Wait(0.5);
    EXPECT_EQ(panel->curState, StoryBookState::StoryPlay);
    EXPECT_TRUE(Reading().object().activeInHierarchy());
    EXPECT_FALSE(chapters[0]->newTips->activeSelf());
    EXPECT_FALSE(girl->newTips->activeSelf());
    EXPECT_EQ(Reading().duiHuaData.size(),
              npc.GetDuiHuaList(NpcType::Girl, 1, story::NpcGameState::Before_Meal).size() +
                  npc.GetDuiHuaList(NpcType::Girl, 1, story::NpcGameState::After_Meal).size());
    ASSERT_TRUE(ReadToTheEnd());
    // Each line in its speaker's box, with its words; then the end box.
    const auto& boxes = Reading().contentRoot->children();
    ASSERT_EQ(boxes.size(), Reading().duiHuaData.size() + 1);
    for (size_t i = 0; i < Reading().duiHuaData.size(); ++i) {
        auto* box = boxes[i]->Get<story::StoryBookDuiHuaItem>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->contentTxt->text, Reading().duiHuaData[i].content);
        EXPECT_EQ(box->nameTxt->text, Reading().duiHuaData[i].name);
    }
    Wait(0.5);
    boxes.back()->GetInChildren<engine::Button>(true)->onClick();
    Wait(0.5);
    EXPECT_EQ(panel->curState, StoryBookState::ChapterList);
    EXPECT_TRUE(panel->detailPage->chapterList->object().activeSelf());
}

// Every chapter of every visitor, with all its lines, pictures and scenes.
TEST_F(StoryBook, KeepsTheFrameRateUpWhileOpen) {
    shell::LumoGameSystem& system = IdleSystem();
    Open();
    EXPECT_EQ(system.curLowFps, 60);
    world.Destroy(panel->object());
    Frame();
    EXPECT_EQ(system.curLowFps, 30);
}

TEST_F(StoryBook, EveryChapterReadsToItsEnd) {
    for (NpcType type : npc.GetNpcTypes())
        for (const story::ChapterItemData& row : npc.GetChapterList(type)) MeetInALevel(type, row.index);
    Open();
    int read = 0;
    for (NpcType type : npc.GetNpcTypes()) {
        panel->OnTapNpcIcon(type);
        Wait(1.5);
        ASSERT_EQ(panel->curState, StoryBookState::ChapterList) << engine::EnumName(type);
        for (story::StoryBookChapterItem* chapter : Chapters()) {
            chapter->OnItem();
            Wait(0.4);
            EXPECT_TRUE(ReadToTheEnd()) << engine::EnumName(type) << " " << chapter->data.index;
            ++read;
            panel->OnBackBtn();
            Wait(0.2);
        }
        panel->OnBackBtn();
        Wait(1.5);
        ASSERT_EQ(panel->curState, StoryBookState::NpcList);
    }
    EXPECT_EQ(read, 221);
}

// A page opens on its first chapter, at the top of the list, whatever the number of chapters.
TEST_F(StoryBook, AVisitorsPageOpensOnItsFirstChapter) {
    MeetInALevel(NpcType::Grandpa, 1);
    Open();
    panel->OnTapNpcIcon(NpcType::Grandpa);
    Wait(1.5);
    ASSERT_EQ(panel->curState, StoryBookState::ChapterList);
    std::vector<story::StoryBookChapterItem*> chapters = Chapters();
    ASSERT_GT(chapters.size(), 8u);
    // The page grows from nothing as it opens; the list must not drift while it does.
    auto top = [](engine::Object& o) { return o.rect()->WorldCorners()[1].y; };
    engine::Object& view = panel->detailPage->chapterList->object();
    EXPECT_NEAR(top(*chapters.front()->object().parent()), top(view), 0.5f);
    EXPECT_LE(top(chapters.front()->object()), top(view));
    EXPECT_GT(top(chapters.front()->object()), top(view) - 20);
    EXPECT_TRUE(chapters.front()->isUnlock);
}

// Each visitor's page shows its figure drawn larger than its model, standing
// near the page's foot and well under the name plate.
TEST_F(StoryBook, EachVisitorStandsLargeBetweenThePagesFootAndItsNamePlate) {
    for (int type = 1; type <= story::kVisitorCount; ++type) MeetInALevel(NpcType(type), 1);
    Open();
    for (int type = 1; type <= story::kVisitorCount; ++type) {
        SCOPED_TRACE(type);
        panel->OnTapNpcIcon(NpcType(type));
        Wait(1.5);
        ASSERT_EQ(panel->curState, StoryBookState::ChapterList);
        story::StoryBookNpc* model = panel->detailPage->Model();
        ASSERT_NE(model, nullptr);
        auto figure = model->object().rect()->WorldCorners();
        float plate = panel->detailPage->npcName->object().parent()->rect()->WorldCorners()[0].y;
        float foot = panel->root->rect()->WorldCorners()[0].y;
        EXPECT_LE(figure[1].y, plate - 30) << "the figure reaches the name plate";
        EXPECT_GE(figure[0].y, foot + 40) << "the figure stands on the book's edge";
        EXPECT_GE(figure[1].y - figure[0].y, 1.2f * model->object().rect()->rect().w)
            << "the figure is drawn small";
        panel->OnBackBtn();
        Wait(1.5);
    }
}

// As the reading grows past its page, it scrolls so that the newest line shows whole.
TEST_F(StoryBook, TheNewestLineShowsWhole) {
    MeetInALevel(NpcType::Grandpa, 1);
    Open();
    panel->OnTapNpcIcon(NpcType::Grandpa);
    Wait(1.5);
    panel->EntryStory(1);
    Wait(0.5);
    story::StoryDuiHuaList& list = Reading();
    engine::PointerEvent tap{};
    auto corners = [](engine::Object& o) { return o.rect()->WorldCorners(); };
    for (int line = 1; line < 8; ++line) {
        list.OnPointerUp(tap);
        Wait(1);
        engine::Object& newest = *list.contentRoot->children().back();
        auto box = corners(newest);
        auto view = corners(list.object());
        EXPECT_GE(box[0].y, view[0].y - 0.5f) << "line " << line << " runs out below the page";
        EXPECT_LE(box[1].y, view[1].y + 0.5f) << "line " << line;
    }
}

}  // namespace
