#include "dialogue_fixture.h"

#include "story/cg/cg_backgrounds.h"
#include "story/cg/npc_cg_dui_hua.h"
#include "story/cg/scripted_scenes.h"
#include "story/dialogue/npc_dui_hua.h"
#include "story/dialogue/typewriter.h"

#include "support/expect_errors.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/enum_names.h"

namespace {

using story::NpcDuiHua;

TEST(Typewriter, StepsByWholeCharacters) {
    // Two-byte and three-byte characters never show half-written.
    EXPECT_EQ(story::RevealedText("café说", 4), "café<color=#00000000>说</color>");
    EXPECT_EQ(story::RevealedText("说话", 1), "说<color=#00000000>话</color>");
    EXPECT_EQ(story::RevealedText("说话", 2), "说话");
    EXPECT_EQ(story::CharacterCount("café说"), 5);
    EXPECT_EQ(story::HiddenText(""), "<color=#00000000></color>");
}

class DialoguePlayer : public test::Dialogue {
protected:
    DialoguePlayer() : player(*Make("npc_dui_hua").Get<NpcDuiHua>()) {
        model = &world.CreateObject("model").Add<engine::Animator>();
        model->defaultState = "idle";
        model->states.emplace_back().name = "idle";
    }
    NpcDuiHua& player;
    engine::Animator* model = nullptr;
};

TEST_F(DialoguePlayer, TypesEachLineAndWaitsForATap) {
    player.StartDuiHua(model, {Line("Woof, 说!"), Line("Hello there", false)}, gamecore::NpcType::Dog,
                       story::NpcGameState::Before_Meal);
    ASSERT_TRUE(player.object().activeSelf());
    EXPECT_TRUE(player.npcRoot->activeSelf());
    EXPECT_EQ(Shown(player.npcName.get()), "Bun");
    EXPECT_EQ(Shown(player.npcText.get()), "<color=#00000000>Woof, 说!</color>");
    Wait(0.3);  // past the wait before typing: the first characters show
    std::string partial = Shown(player.npcText.get());
    EXPECT_NE(partial.find("<color=#00000000>"), std::string::npos);
    EXPECT_FALSE(player.isCanTap);

    player.OnTapDuiHua();  // while typing: the whole line at the next character
    Wait(0.1);
    EXPECT_EQ(Shown(player.npcText.get()), "Woof, 说!");
    EXPECT_TRUE(player.isCanTap);

    player.OnTapDuiHua();  // on a whole line: the next one, in the keeper's box
    EXPECT_FALSE(player.npcRoot->activeSelf());
    EXPECT_TRUE(player.bossRoot->activeSelf());
    Wait(2);
    EXPECT_EQ(Shown(player.bossText.get()), "Hello there");
    EXPECT_EQ(finished, 0);
    player.OnTapDuiHua();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.object().activeSelf());
}

TEST_F(DialoguePlayer, AutoPlayLinesGoOnByThemselvesAndIgnoreTaps) {
    story::DuiHuaItem hurried = Line("Quick!");
    hurried.isAutoPlayNext = true;
    player.StartDuiHua(model, {hurried, Line("Done", false)}, gamecore::NpcType::Dog,
                       story::NpcGameState::Before_Meal);
    Wait(0.3);
    player.OnTapDuiHua();
    EXPECT_FALSE(player.isInstantShowWords);
    Wait(1);
    EXPECT_EQ(player.curDuiHuaIndex, 1);
    EXPECT_TRUE(player.bossRoot->activeSelf());
}

TEST_F(DialoguePlayer, TheDogCutsInUnlessTheVisitorSpeaks) {
    story::DuiHuaItem dog = Line("Woof", false);
    dog.isDogCutIn = true;
    story::DuiHuaItem both = Line("Mine", true);
    both.isDogCutIn = true;
    player.StartDuiHua(model, {dog, both}, gamecore::NpcType::Boss, story::NpcGameState::Before_Meal);
    EXPECT_TRUE(player.dogCutInRoot->activeSelf());
    Wait(1);
    player.OnTapDuiHua();
    EXPECT_TRUE(player.npcRoot->activeSelf());
    EXPECT_FALSE(player.dogCutInRoot->activeSelf());
}

TEST_F(DialoguePlayer, LinesMoveTheModel) {
    story::DuiHuaItem posed = Line("a");
    posed.nextStandbyIndex = 2;
    story::DuiHuaItem gesture = Line("b");
    gesture.animName = "dian_tou";
    gesture.nextStandbyIndex = 3;
    player.StartDuiHua(model, {posed, gesture}, gamecore::NpcType::Dog, story::NpcGameState::Before_Meal);
    EXPECT_EQ(model->GetInteger("standby_index"), 2);
    Wait(1);
    player.OnTapDuiHua();
    EXPECT_EQ(model->GetInteger("standby_index"), 3);
}

TEST_F(DialoguePlayer, ASkipEndsAtOnceInTheLastLinesPose) {
    story::DuiHuaItem last = Line("end");
    last.nextStandbyIndex = 3;
    player.StartDuiHua(model, {Line("one"), Line("two"), last}, gamecore::NpcType::Dog,
                       story::NpcGameState::Before_Meal);
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::NPC_Dui_Hua_Skip);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(model->GetInteger("standby_index"), 3);
    EXPECT_FALSE(player.object().activeSelf());
    // A second skip, with the dialogue already gone, sends the visitor back no second time.
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::NPC_Dui_Hua_Skip);
    EXPECT_EQ(finished, 1);
}

// A still dialogue must draw nothing new: the model's standby loop rests while the lines wait, and
// moves with the kitchen again once they end; a model that rests of its own keeps doing so.
TEST_F(DialoguePlayer, TheModelRestsOnlyWhileTheLinesWait) {
    auto& skeleton = model->object().Add<engine::Skeleton>();
    for (bool restsOfItsOwn : {false, true}) {
        skeleton.restsWhenIdle = restsOfItsOwn;
        player.StartDuiHua(model, {Line("one")}, gamecore::NpcType::Dog, story::NpcGameState::Before_Meal);
        EXPECT_TRUE(skeleton.restsWhenIdle);
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::NPC_Dui_Hua_Skip);
        EXPECT_EQ(skeleton.restsWhenIdle, restsOfItsOwn);
    }
}

TEST_F(DialoguePlayer, TheCatsMemoryHoldsTapsUntilItEnds) {
    story::DuiHuaItem memory = Line("");
    memory.cgName = "cat_hui_yi";
    player.StartDuiHua(model, {Line("before"), memory, Line("after", false)}, gamecore::NpcType::Cat,
                       story::NpcGameState::Before_Meal);
    Wait(1);
    player.OnTapDuiHua();
    EXPECT_EQ(player.curDuiHuaIndex, 1);
    EXPECT_FALSE(player.isCanTap);
    auto* scene = player.catHuiYiRoot->instance();
    ASSERT_NE(scene, nullptr);
    auto* cat = scene->Get<story::CatHuiYiDuiHua>();
    ASSERT_NE(cat, nullptr);
    player.OnTapDuiHua();  // taps go to the memory, not the player
    EXPECT_EQ(player.curDuiHuaIndex, 1);
    for (int line = 0; line < 5; ++line) {
        Wait(3);
        EXPECT_EQ(cat->curDuiHuaIndex, line);
        ASSERT_TRUE(cat->isCanTap);
        cat->OnTapDuiHua();
    }
    Wait(0.5);
    EXPECT_EQ(player.curDuiHuaIndex, 2);  // the line after the scene follows without a tap
    EXPECT_TRUE(player.bossRoot->activeSelf());
}

TEST_F(DialoguePlayer, TheCartoonistsPictureLinesLayHisPanelsOneByOne) {
    // The picture scene is made in the step that asks for it; its background arrives later, so the
    // first picture line shows the cover alone and each further one lays the next panel on it.
    std::vector<story::DuiHuaItem> lines;
    for (const char* words : {"cover", "one", "two", "three", "four", "five"}) {
        lines.push_back(Line(words));
        lines.back().cgName = "cg";
    }
    player.StartDuiHua(model, lines, gamecore::NpcType::Cartoonist, story::NpcGameState::Before_Meal);
    ASSERT_NE(player.cgRoot->instance(), nullptr);
    auto* cg = player.cgRoot->instance()->Get<story::NpcCgDuiHua>();
    ASSERT_NE(cg, nullptr);
    auto shownPanels = [&] {
        auto* cover = cg->cgBgRoot->GetInChildren<story::CartoonistCgBg>();
        if (!cover) return -1;
        int shown = 0;
        for (const auto& panel : cover->imgList) shown += panel && panel->activeSelf();
        return shown;
    };
    for (int expected : {0, 1, 2, 3, 4, 4}) {
        Wait(2);
        EXPECT_EQ(shownPanels(), expected) << "at line " << player.curDuiHuaIndex;
        ASSERT_TRUE(cg->isCanTap);
        cg->OnTap();
    }
    EXPECT_EQ(finished, 1);
}

// Every chapter of every visitor as a level tells it, both halves, each in a dialogue of its own as
// each visit has: taps go to the line, the picture or the cat's memory, whichever shows.
TEST_F(DialoguePlayer, EveryChapterPlaysToItsEndInALevel) {
    npc.isFestivalOpen = [](std::string_view) { return true; };
    auto playedToTheEnd = [&](NpcDuiHua& dialogue) {
        for (int frames = 0; frames < 60 * 600; ++frames) {
            if (!dialogue.object().activeSelf()) return true;
            auto* memory = dialogue.catHuiYiRoot->object().activeSelf() && dialogue.catHuiYiRoot->instance()
                               ? dialogue.catHuiYiRoot->instance()->Get<story::CatHuiYiDuiHua>()
                               : nullptr;
            auto* picture = dialogue.cgRoot->object().activeSelf() && dialogue.cgRoot->instance()
                                ? dialogue.cgRoot->instance()->Get<story::NpcCgDuiHua>()
                                : nullptr;
            if (memory && !dialogue.isCanTap) {
                if (memory->isCanTap) memory->OnTapDuiHua();
            } else if (picture) {
                if (picture->isCanTap) picture->OnTap();
            } else if (dialogue.isCanTap) {
                dialogue.OnTapDuiHua();
            }
            Frame();
        }
        return false;
    };
    int halves = 0, shown = 0;
    for (gamecore::NpcType type : npc.GetNpcTypes())
        for (const story::ChapterItemData& row : npc.GetChapterList(type))
            for (auto state : {story::NpcGameState::Before_Meal, story::NpcGameState::After_Meal}) {
                auto lines = npc.GetDuiHuaList(type, row.index, state);
                if (lines.empty()) continue;
                auto& dialogue = *Make("npc_dui_hua").Get<NpcDuiHua>();
                int ended = finished;
                dialogue.StartDuiHua(model, std::move(lines), type, state);
                EXPECT_TRUE(playedToTheEnd(dialogue)) << engine::EnumName(type) << " " << row.index;
                EXPECT_EQ(finished, ended + 1);
                shown += dialogue.curDuiHuaIndex + 1;
                world.Destroy(dialogue.object());
                ++halves;
            }
    EXPECT_GT(halves, 221);
    EXPECT_EQ(shown, 4471 + 473);  // every line had its turn
}

}  // namespace
