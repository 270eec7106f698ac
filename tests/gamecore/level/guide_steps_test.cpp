#include "gamecore/bus/game_event.h"
#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_fixture.h"

#include "engine/scene/world.h"
#include "playerdata/localization/localization.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

namespace {

using engine::Object;
using engine::Ref;
using gamecore::GuideData;

// Stand-ins for the stall's stations, with the fields the steps point at.
class Griddle : public engine::Component {
    COMPONENT(Griddle, engine::Component)
public:
    Ref<Object> srcJiDan, srcYouTiao, daoJiShiRoot, daojishiGuideArea;
    Ref<engine::Component> tapArea;  // a component handle, as the real tap area is
    FIELDS(srcJiDan, srcYouTiao, daoJiShiRoot, daojishiGuideArea, tapArea)
};
DEFINE_COMPONENT(Griddle);
class MakeDouJiang : public engine::Component {
    COMPONENT(MakeDouJiang, engine::Component)
};
DEFINE_COMPONENT(MakeDouJiang);
class MakeDouJiangItem : public engine::Component {
    COMPONENT(MakeDouJiangItem, engine::Component)
public:
    Ref<Object> contentRoot;
    FIELDS(contentRoot)
};
DEFINE_COMPONENT(MakeDouJiangItem);
class DoneDouJiang : public engine::Component {
    COMPONENT(DoneDouJiang, engine::Component)
};
DEFINE_COMPONENT(DoneDouJiang);
class PatienceTimer : public engine::Component {
    COMPONENT(PatienceTimer, engine::Component)
public:
    float leftTime = 90;
    FIELDS(leftTime)
};
DEFINE_COMPONENT(PatienceTimer);

class GuideSteps : public testing::Test {
protected:
    void SetUp() override {
        gamecore::GameDriver::Instance().Clear();
        auto& host = world.CreateObject("guide host").Add<gamecore::GameEventBehaviour>();
        host.AddHandler(gamecore::GameEvent::Notify_Guide_In_Game,
                        [this](const gamecore::EventPayload& payload) {
                            shown.push_back(std::any_cast<std::shared_ptr<GuideData>>(payload));
                            return true;
                        });
        host.AddHandler(gamecore::GameEvent::Stop_All_Kao_Hu_Dao_Ji_Shi,
                        [this](const gamecore::EventPayload&) {
                            ++allStopped;
                            return false;
                        });
        gamecore::StoreLevel::InstallCountdownStop(
            [this](Object& countdown) { stopped.push_back(&countdown); });

        Object& kitchen = world.CreateObject("kitchen");
        Object& g = world.CreateObject("griddle", &kitchen);
        griddle = &g.Add<Griddle>();
        griddle->srcJiDan = world.CreateObject("egg", &g);
        griddle->srcYouTiao = world.CreateObject("dough stick", &g);
        griddle->daoJiShiRoot = world.CreateObject("burn ring holder", &g);
        griddle->daojishiGuideArea = world.CreateObject("countdown area", &g);
        griddle->tapArea = &world.CreateObject("tap", &g).Add<PatienceTimer>();
    }
    void TearDown() override {
        gamecore::StoreLevel::InstallCountdownStop({});
        gamecore::GameDriver::Instance().Clear();
    }

    std::unique_ptr<gamecore::StoreLevel> Level(int number) {
        auto level = test::Level(number);
        level->SetProgress(&data);
        return level;
    }

    test::WithJianBing jianBing;
    test::MemoryProgress data;
    engine::World world;
    Griddle* griddle = nullptr;
    std::vector<std::shared_ptr<GuideData>> shown;
    std::vector<Object*> stopped;
    int allStopped = 0;
};

TEST_F(GuideSteps, AStationHookShowsItsStepOnTheNamedTargetUntilTheStepIsDone) {
    auto level = Level(102);
    level->OnStationHook("OnTanJiDan1Finished", griddle);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->id, 102001);
    EXPECT_EQ(shown[0]->target.get(), griddle->srcYouTiao.get());
    EXPECT_EQ(shown[0]->eventType, gamecore::GuideEventType::Tap);
    // The tip is the term's text; the term stands in when no suite before this one loaded the game's texts.
    const playerdata::Localization* texts = playerdata::Localization::Active();
    EXPECT_EQ(shown[0]->tips, texts ? texts->Text("guide_add_you_tiao") : "guide_add_you_tiao");
    EXPECT_EQ(shown[0]->tipsPos, glm::vec3(-98, -300, 0));
    EXPECT_TRUE(shown[0]->isPointToLeft);
    EXPECT_FALSE(shown[0]->isAutoSaveData);
    EXPECT_TRUE(shown[0]->isForceGuide);
    EXPECT_EQ(stopped, (std::vector<Object*>{griddle->daoJiShiRoot.get()}));

    level->OnStationHook("OnAddYouTiaoFinished", griddle);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->target.get(), &griddle->tapArea->object());  // through the component handle
    ASSERT_TRUE(shown[1]->callBack);
    shown[1]->callBack();
    EXPECT_EQ(data.guidesDone, (std::set<int>{102001, 102002}));

    level->OnStationHook("OnTanJiDan1Finished", griddle);
    level->OnStationHook("OnAddYouTiaoFinished", griddle);
    EXPECT_EQ(shown.size(), 2u);
}

// A lesson's own tap area stands only for its step, so that outside the
// lesson it takes no tap past the stations' checks.
TEST_F(GuideSteps, ARevealedTargetStandsOnlyWhileItsStepLasts) {
    engine::Json table = test::ReadSource(test::kJianBingLevels);
    for (auto& row : table["levels"])
        if (row["level"] == 102) row["guides"][0]["reveal"] = true;
    gamecore::LevelFactory::UseTable(gamecore::LevelTable::FromJson(table, test::kJianBingLevels));
    griddle->srcYouTiao->SetActive(false);
    griddle->tapArea->object().SetActive(false);

    auto level = Level(102);
    level->OnStationHook("OnTanJiDan1Finished", griddle);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(griddle->srcYouTiao->activeSelf());
    shown[0]->callBack();
    EXPECT_FALSE(griddle->srcYouTiao->activeSelf());

    // A step that does not reveal its target leaves it as it stands.
    level->OnStationHook("OnAddYouTiaoFinished", griddle);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(griddle->tapArea->object().activeSelf());
}

// A later step on a hook stands in for the one before it once that is done; a
// step that shows can count others as shown, so their `once` keeps them away for the play.
TEST_F(GuideSteps, AStepCanStandInForTheOneBeforeItAndCountOthersAsShown) {
    engine::Json table = test::ReadSource(test::kJianBingLevels);
    for (auto& row : table["levels"])
        if (row["level"] == 102) {
            row["guides"][0]["once"] = true;
            row["guides"][1]["on"] = "OnTanJiDan1Finished";
            row["guides"][1]["showsOnce"] = engine::Json::array({102001});
        }
    gamecore::LevelFactory::UseTable(gamecore::LevelTable::FromJson(table, test::kJianBingLevels));

    auto level = Level(102);
    level->OnStationHook("OnTanJiDan1Finished", griddle);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->id, 102001);  // the second step stands back while the first shows

    // With the first done, the second stands in, and counts the first as shown for this play:
    // were the first undone, it would stay away.
    auto replay = Level(102);
    data.UpdateGuideIdDone(102001);
    replay->OnStationHook("OnTanJiDan1Finished", griddle);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->id, 102002);
    data.guidesDone.erase(102001);
    replay->OnStationHook("OnTanJiDan1Finished", griddle);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2]->id, 102002);
}

TEST_F(GuideSteps, AStepWaitsForItsTargetAndOnlyForItsStation) {
    auto level = Level(104);
    Object& machine = world.CreateObject("soy milk");
    auto& station = machine.Add<MakeDouJiang>();
    level->OnNpcDianCan(griddle);   // not the soy-milk station: ignored
    level->OnNpcDianCan(&station);  // no cup yet: the step waits
    EXPECT_TRUE(shown.empty());

    Object& slot = world.CreateObject("slot", &machine);
    auto& item = slot.Add<MakeDouJiangItem>();
    item.contentRoot = world.CreateObject("content", &slot);
    level->OnStationHook("OnDouJiangDone", &item);  // still no cup: nothing, and it keeps waiting
    EXPECT_TRUE(shown.empty());
    Object& cup = world.CreateObject("cup", item.contentRoot.get());
    cup.Add<DoneDouJiang>();
    level->OnStationHook("OnDouJiangDone", &item);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->id, 104001);
    EXPECT_EQ(shown[0]->target.get(), &cup);
    level->OnStationHook("OnDouJiangDone", &item);  // shown once per waiting
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(GuideSteps, TheFirstPlayTeachesTheEggOnceAndChainsTheBurnLesson) {
    auto level = Level(101);
    level->OnStationHook("OnTanMianFinished", griddle);
    level->OnStationHook("OnTanMianFinished", griddle);  // the second pancake: no egg guide again
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->target.get(), griddle->srcJiDan.get());
    EXPECT_EQ(allStopped, 1);

    level->OnStationHook("OnJianBingHu", griddle);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->id, 101005);
    shown[1]->callBack();  // finishing the burn tip asks for the double tap
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2]->id, 101006);
    EXPECT_EQ(shown[2]->eventType, gamecore::GuideEventType::DoubleTap);
    shown[2]->callBack();
    EXPECT_EQ(data.guidesDone, (std::set<int>{101001, 101002, 101003, 101004, 101005, 101006}));

    auto callBack = shown[2]->callBack;
    level.reset();
    callBack();  // a step that ends after its level is gone does nothing
}

TEST_F(GuideSteps, AHookShowsOnlyTheFirstStepThatAppliesAndTheNextOnItsNextCall) {
    engine::Json source = test::ReadSource(test::kJianBingLevels);
    for (auto& row : source["levels"]) {
        if (row["level"] != 102) continue;
        engine::Json second = row["guides"][0];
        second["id"] = 102003;
        second["target"] = "srcJiDan";
        second["once"] = true;
        row["guides"][0]["once"] = true;
        row["guides"].push_back(second);
    }
    gamecore::LevelFactory::UseTable(gamecore::LevelTable::FromJson(source, test::kJianBingLevels));
    auto level = Level(102);
    level->OnStationHook("OnTanJiDan1Finished", griddle);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->id, 102001);
    level->OnStationHook("OnTanJiDan1Finished", griddle);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->id, 102003);
    EXPECT_EQ(shown[1]->target.get(), griddle->srcJiDan.get());
    gamecore::LevelFactory::UseTable(test::JianBingTable());
}

TEST_F(GuideSteps, TheCakeLessonShortensPatienceUntilItIsDone) {
    auto level = Level(104);
    auto& timer = world.CreateObject("timer").Add<PatienceTimer>();
    level->OnNormalCustomerTimerStart(&timer);
    EXPECT_EQ(timer.leftTime, 26);
    data.UpdateGuideIdDone(1021);
    timer.leftTime = 90;
    level->OnNormalCustomerTimerStart(&timer);
    EXPECT_EQ(timer.leftTime, 90);
    test::Level(105)->OnNormalCustomerTimerStart(&timer);
    EXPECT_EQ(timer.leftTime, 90);
}

TEST_F(GuideSteps, WithoutPlayerDataOrAStationNoStepShowsAndAnUnknownHookIsAFault) {
    auto level = test::Level(102);
    level->OnStationHook("OnTanJiDan1Finished", griddle);
    Level(102)->OnStationHook("OnTanJiDan1Finished", nullptr);
    EXPECT_TRUE(shown.empty());

    test::ExpectErrors errors;
    Level(102)->OnStationHook("OnTanJiDanFinished", griddle);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("OnTanJiDanFinished"), std::string::npos);
}

// A step that comes after another waits until that one was shown in this
// play, so one hook can teach a first dish and then a second in its place.
TEST_F(GuideSteps, AStepAfterAnotherWaitsUntilThatOneWasShownThisPlay) {
    auto tree = engine::Json::parse(R"({
        "kind": "levels", "store": "JianBing", "dishes": [11], "hooks": ["OnTanMianFinished"],
        "levels": [{"level": 101, "next": 102, "dishes": [11], "limit": {"customers": 1}, "interval": 5,
                    "goal": {"Money": [1, 2, 3]}, "orders": ["11"],
                    "guides": [
                        {"id": 101002, "on": "OnTanMianFinished", "target": "srcYouTiao", "after": 101001},
                        {"id": 101001, "on": "OnTanMianFinished", "target": "srcJiDan", "once": true}]}]})");
    auto table = gamecore::LevelTable::FromJson(tree, "steps.yaml");
    for (int play = 0; play < 2; ++play) {
        gamecore::StoreLevel level(table, *table->Find(gamecore::LevelNumber{101}));
        level.SetProgress(&data);
        shown.clear();
        for (int pancake = 0; pancake < 3; ++pancake) level.OnStationHook("OnTanMianFinished", griddle);
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0]->target.get(), griddle->srcJiDan.get());
        EXPECT_EQ(shown[1]->target.get(), griddle->srcYouTiao.get());
        EXPECT_EQ(shown[2]->target.get(), griddle->srcYouTiao.get());
    }

    tree["levels"][0]["guides"][0]["after"] = 101009;
    EXPECT_ANY_THROW(gamecore::LevelTable::FromJson(tree, "steps.yaml"));
}

}  // namespace
