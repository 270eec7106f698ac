// A story visitor's whole visit on the bus: in, the first half at the front,
// back to order, the meal, the second half, paid and out, the chapter marked.

#include "dialogue_fixture.h"

#include "story/customer/npc_kinds.h"
#include "story/dialogue/npc_dui_hua.h"

#include "gamecore/level/game_level.h"
#include "gamecore/level/level_factory.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

#include "actions/action_ticker.h"
#include "engine/anim/character_model.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/transform.h"

namespace {

using gamecore::NpcType;
namespace GameEvent = gamecore::GameEvent;

class NpcVisit : public test::Dialogue {
protected:
    NpcVisit() {
        world.CreateObject("actions").Add<actions::ZuvActionBehaviour>();
        gamecore::LevelFactory::UseLibrary(&library());  // the running level builds level 101 from its table
        playerdata::UserDataMgr::Instance().curChooseLevelIndex = 101;
        game = &world.CreateObject("game").Add<gameplay::GameLogic>();
        game->gameLevel = std::make_unique<gamecore::GameLevel>();
        level = game->gameLevel.get();
        level->npcType = NpcType::Dog;
        level->npcDuiHuaChapter = 1;
        level->levelIndex = gamecore::LevelNumber(101);
        level->SetProgress(&playerdata::UserDataMgr::Instance());
        game->SetIsCanCooking(false);  // as the customer manager leaves it for a visitor
        for (auto* event :
             {&GameEvent::NPC_Dui_Hua_Start, &GameEvent::NPC_Dian_Can, &GameEvent::NPC_Exit_Finished})
            Listen(*event, counts[std::string(*event)]);
    }
    ~NpcVisit() override {
        actions::ZuvActionBehaviour::Clear();
        gamecore::LevelFactory::UseLibrary(nullptr);
    }

    // A visitor of the given kind with a model, the counter it talks behind at
    // the front, and the real dialogue under its dialogue holder.
    template <class Kind>
    Kind& Visitor() {
        engine::Object& body = world.CreateObject("npc_dog", canvas, true);
        Kind& npc = body.Add<Kind>();
        npc.type = NpcType::Dog;
        engine::Object& model = world.CreateObject("model", &body, true);
        auto& animator = model.Add<engine::Animator>();
        animator.defaultState = "idle";
        animator.states.emplace_back().name = "idle";
        model.Add<engine::CharacterModel>().SetEnabled(false);  // looks only on a rig
        npc.walkAnim.Reset(&model.Add<engine::TweenPosition>());
        engine::Object& counter = world.CreateObject("counter", &body, true);
        counter.transform().SetLocalPosition({0, -142, 0});
        npc.frontCounter.Reset(&counter);
        engine::Object& holder = world.CreateObject("dialogue", canvas, true);
        auto& prefab = holder.Add<framework::ExternalPrefab>();
        prefab.prefab = std::static_pointer_cast<const engine::Template>(
            library().LoadFrom("prefab/game/story_dialogue", "npc_dui_hua", engine::Template::kKind));
        npc.duiHuaRoot.Reset(&prefab);
        Frame();
        return npc;
    }

    story::NpcDuiHua* Player(story::NpcBase& npc) {
        auto* made = npc.duiHuaRoot->instance();
        return made ? made->GetInChildren<story::NpcDuiHua>(true) : nullptr;
    }

    // Taps through the dialogue on show, as a finger would, line by line.
    void TapThrough(story::NpcDuiHua& player) {
        for (int guard = 0; guard < 200 && player.object().activeSelf(); ++guard) {
            Wait(0.5);
            player.OnTapDuiHua();
        }
    }

    story::NpcDataMgr& npc_ = story::NpcDataMgr::Instance();
    gameplay::GameLogic* game = nullptr;
    gamecore::GameLevel* level = nullptr;
    std::map<std::string, int, std::less<>> counts;
};

TEST_F(NpcVisit, TellsBothHalvesAroundTheMealAndMarksTheChapter) {
    auto& npc = Visitor<story::NpcBase>();
    npc.InitWithSeat({.index = 1, .targetPosX = 0}, canvas->transform());
    Wait(6);  // walks 1000 units at 290 a second, settles, steps to the front
    ASSERT_EQ(counts[std::string(GameEvent::NPC_Dui_Hua_Start)], 1);
    EXPECT_FLOAT_EQ(npc.transform().localScale().x, 2);
    // Grown at the front it stands behind its counter; at its seat as tall as the customers.
    auto modelY = [&] { return npc.walkAnim->transform().localPosition().y; };
    EXPECT_FLOAT_EQ(modelY(), -142 - 16);
    story::NpcDuiHua* player = Player(npc);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->duiHuaData.size(),
              npc_.GetDuiHuaList(NpcType::Dog, 1, story::NpcGameState::Before_Meal).size());
    EXPECT_FALSE(game->isCanCooking());

    TapThrough(*player);
    Wait(1.5);  // steps back and orders
    EXPECT_EQ(npc.npcGameState, story::NpcGameState::In_Meal);
    EXPECT_EQ(counts[std::string(GameEvent::NPC_Dian_Can)], 1);
    EXPECT_TRUE(game->isCanCooking());
    EXPECT_FLOAT_EQ(npc.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(modelY(), 0);

    npc.AfterAllFoodReceived();  // the meal has come
    EXPECT_FALSE(game->isCanCooking());
    Wait(2);
    EXPECT_EQ(counts[std::string(GameEvent::NPC_Dui_Hua_Start)], 2);
    EXPECT_EQ(player->npcGameState, story::NpcGameState::After_Meal);
    EXPECT_FALSE(npc_.GetStoryReadStateInGame(NpcType::Dog, 1));  // marked only when it leaves
    TapThrough(*player);
    Wait(6);  // back, then out
    EXPECT_EQ(counts[std::string(GameEvent::NPC_Exit_Finished)], 1);
    EXPECT_TRUE(npc_.GetStoryReadStateInGame(NpcType::Dog, 1));
    EXPECT_TRUE(npc_.IsUnlock(NpcType::Dog));
    EXPECT_TRUE(game->isCanCooking());
}

TEST_F(NpcVisit, ASkippedStoryOrdersAndLeavesWithoutTheSecondHalf) {
    auto& npc = Visitor<story::NpcBase>();
    npc.InitWithSeat({.index = 1, .targetPosX = 0}, canvas->transform());
    Wait(6);
    level->isSkipStorySetted = true;
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::NPC_Dui_Hua_Skip);
    Wait(1.5);
    EXPECT_EQ(counts[std::string(GameEvent::NPC_Dian_Can)], 1);
    npc.AfterAllFoodReceived();
    Wait(6);
    EXPECT_EQ(counts[std::string(GameEvent::NPC_Dui_Hua_Start)], 1);
    EXPECT_EQ(counts[std::string(GameEvent::NPC_Exit_Finished)], 1);
    EXPECT_TRUE(npc_.GetStoryReadStateInGame(NpcType::Dog, 1));
}

// A lesson step holds the level while the visitor waits at the counter: its standby loop rests so
// that the held kitchen draws nothing new, and moves again once the step is done; a model that
// rests of its own keeps doing so.
TEST_F(NpcVisit, WhileALessonHoldsTheLevelTheWaitingVisitorRests) {
    auto& npc = Visitor<story::NpcBase>();
    auto& skeleton = npc.walkAnim->object().Add<engine::Skeleton>();
    npc.InitWithSeat({.index = 1, .targetPosX = 0}, canvas->transform());
    Wait(6);
    level->isSkipStorySetted = true;
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::NPC_Dui_Hua_Skip);
    Wait(1.5);
    ASSERT_EQ(npc.npcGameState, story::NpcGameState::In_Meal);
    for (bool restsOfItsOwn : {false, true}) {
        skeleton.restsWhenIdle = restsOfItsOwn;
        gamecore::GameDriver::Instance().ExecHandlers(GameEvent::On_Guide_Enabled);
        EXPECT_TRUE(skeleton.restsWhenIdle);
        gamecore::GameDriver::Instance().ExecHandlers(GameEvent::On_Guide_Disabled);
        EXPECT_EQ(skeleton.restsWhenIdle, restsOfItsOwn);
    }
}

TEST_F(NpcVisit, TheDogRisesAtItsSeat) {
    auto& dog = Visitor<story::NpcDog>();
    dog.InitWithSeat({.index = 1, .targetPosX = 120}, canvas->transform());
    EXPECT_FLOAT_EQ(dog.transform().localPosition().x, 120);
    EXPECT_FLOAT_EQ(dog.transform().localPosition().y, -40 - 168);
    Wait(5);  // the peek, the jump, then the front
    EXPECT_EQ(counts[std::string(GameEvent::NPC_Dui_Hua_Start)], 1);
}

}  // namespace
