/*
 * Drives the story book's reading list with hand-written lines and counts the boxes that appear
 * under its content root. The ReadingList fixture builds the list from packed box templates. A
 * test then starts a reading with StartDuiHua and moves it on by calling Tap. The visitor's model
 * is not part of that setup: a test calls ModelArrives before or after the reading starts, so
 * readings with and without a model are both covered.
 */
#include "dialogue_fixture.h"

#include "story/book/story_book_npc.h"
#include "story/book/story_dui_hua_list.h"
#include "story/cg/scripted_scenes.h"

#include "engine/anim/character_model.h"
#include "engine/input/pointer_event.h"
#include "support/expect_errors.h"

namespace {

using gamecore::NpcType;

class ReadingList : public test::Dialogue {
protected:
    ReadingList() {
        engine::Object& node = world.CreateObject("list", canvas, true);
        list = &node.Add<story::StoryDuiHuaList>();
        list->contentRoot.Reset(&world.CreateObject("content", &node, true));
        list->npcRoot.Reset(&world.CreateObject("npc_root", canvas, true));
        auto box = [&](const char* name) {
            return std::static_pointer_cast<const engine::Template>(
                library().LoadFrom("prefab/main/story_book/panel", name, engine::Template::kKind));
        };
        list->npcItem = box("book_line");
        list->bossItem = box("book_line_player");
        list->dogCutInItem = box("book_line_dog");
        list->endItem = box("book_line_end");
        auto scenes = [&](const char* name) {
            engine::Object& holder = world.CreateObject(name, canvas, true);
            auto& prefab = holder.Add<framework::ExternalPrefab>();
            prefab.prefab = std::static_pointer_cast<const engine::Template>(
                library().LoadFrom("prefab/game/story_dialogue", name, engine::Template::kKind));
            // Hidden from the start, so that the memory test can see the scene being switched on
            // by the list itself.
            holder.SetActive(false);
            return &prefab;
        };
        list->catHuiYiRoot.Reset(scenes("cat_hui_yi"));
        list->auntyCgAnimRoot.Reset(scenes("aunty_cg_anim"));
        Frame();
    }

    // Calls the list's handler directly, so no hit testing takes part: whether the tap counts
    // depends on the list's own state.
    void Tap() {
        engine::PointerEvent event{};
        list->OnPointerUp(event);
    }

    // A model that arrives later, with an animator to record its poses.
    engine::Animator& ModelArrives() {
        engine::Object& body = world.CreateObject("story_book_npc_dog", list->npcRoot.get(), true);
        body.Add<story::StoryBookNpc>().type = NpcType::Dog;
        engine::Object& rig = world.CreateObject("rig", &body, true);
        rig.Add<engine::CharacterModel>().SetEnabled(false);  // looks only on a drawn rig
        auto& animator = rig.Add<engine::Animator>();
        animator.defaultState = "idle";
        // The only state is "idle". The one line that names another pose, "dian_tou", is shown
        // before this animator exists.
        animator.states.emplace_back().name = "idle";
        model = &animator;
        Frame();
        return animator;
    }

    // Counts line boxes and the end box alike, since both are put under the content root.
    size_t Boxes() const { return list->contentRoot->children().size(); }

    story::StoryDuiHuaList* list = nullptr;
    engine::Animator* model = nullptr;
};

TEST_F(ReadingList, EachTapAddsALineThenTheEndBox) {
    ModelArrives();
    list->StartDuiHua({}, {Line("one"), Line("two", false)}, NpcType::Dog);
    EXPECT_EQ(Boxes(), 1u);  // the first line without a tap
    Wait(0.1);
    Tap();
    EXPECT_EQ(Boxes(), 2u);
    Wait(0.1);
    Tap();
    EXPECT_EQ(Boxes(), 3u);  // the end box
    Wait(0.1);
    Tap();
    EXPECT_EQ(Boxes(), 3u);  // nothing after the end
}

TEST_F(ReadingList, ADragIsNoTap) {
    ModelArrives();
    list->StartDuiHua({}, {Line("one"), Line("two")}, NpcType::Dog);
    Wait(0.1);
    engine::PointerEvent event{};
    list->OnBeginDrag(event);
    // This release ends the drag and must be ignored, or scrolling back through the lines would
    // also turn the page.
    Tap();
    EXPECT_EQ(Boxes(), 1u);
    // The ignored release has used up the drag, so the very next tap counts.
    Tap();
    EXPECT_EQ(Boxes(), 2u);
}

TEST_F(ReadingList, ReadingBeforeTheModelArrivesLeavesTheModelAlone) {
    story::DuiHuaItem posed = Line("one");
    // The two lines ask for different poses, 2 and 3, so the final value tells which of them
    // reached the animator.
    posed.nextStandbyIndex = 2;
    posed.animName = "dian_tou";
    story::DuiHuaItem later = Line("two");
    later.nextStandbyIndex = 3;
    list->StartDuiHua({}, {posed, later}, NpcType::Dog);  // no model yet: no error, the line shows
    EXPECT_EQ(Boxes(), 1u);
    engine::Animator& arrived = ModelArrives();
    Wait(0.1);
    Tap();
    EXPECT_EQ(arrived.GetInteger("standby_index"), 3);  // the model takes the lines once it is there
}

TEST_F(ReadingList, LeavingDuringTheCatsMemoryDoesNotStopTheNextReading) {
    ModelArrives();
    story::DuiHuaItem memory = Line("");
    // The picture name makes this line play a scene: the tap that reaches it shows catHuiYiRoot
    // and blocks further taps.
    memory.cgName = "cat_hui_yi";
    list->StartDuiHua({}, {Line("before"), memory, Line("after")}, NpcType::Cat);
    Wait(0.1);
    Tap();
    EXPECT_FALSE(list->isCanTap);
    EXPECT_TRUE(list->catHuiYiRoot->object().activeSelf());
    // The player leaves the chapter now; the book resets the list and starts another.
    list->ResetState();
    // Started while the scene was still unfinished, so ResetState has to give tapping back and
    // hide the scene. Otherwise this reading would stay on its first line.
    list->StartDuiHua({}, {Line("a"), Line("b")}, NpcType::Dog);
    EXPECT_TRUE(list->isCanTap);
    EXPECT_FALSE(list->catHuiYiRoot->object().activeSelf());
    Wait(0.1);
    Tap();
    // Two boxes are "a" and "b" alone: the box of "before" from the abandoned reading must be
    // gone, or the count would be higher.
    EXPECT_EQ(Boxes(), 2u);
}

}  // namespace
