// A plate put together by rules, on a made-up rice bowl: rice first, then an
// egg or chili (not both) and up to two spoons of beans, three parts at most;
// served only with its rice, thrown away with anything; a covered bowl takes
// no beans. What the rules let on, what a tap and a double tap do, and the
// plates a source's part goes to. The holders stand in a counter.

#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/plate_routes.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/assets/external_prefab.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class RiceBowl : public kit::PartsPlate {
    COMPONENT(RiceBowl, kit::PartsPlate)

public:
    engine::Ref<engine::Object> rice, egg, chili, beans;
    FIELDS(rice, egg, chili, beans)

    std::string GetSendFoodNotifyID() const override { return "Request_Send_Rice_Bowl"; }
    bool lidOn = false;  // a covered bowl takes no beans

protected:
    bool Allows(std::string_view part) const override { return !lidOn || part != "beans"; }
    kit::PartsPlan Plan() const override {
        return {.parts = {{"rice", rice},
                          {"egg", egg, 1, {"rice"}, {"chili"}},
                          {"chili", chili, 1, {}, {"egg"}},
                          {"beans", beans, 2, {"rice"}}},
                .mostParts = 3,
                .servedWith = {"rice"}};
    }
};
DEFINE_COMPONENT(RiceBowl);

// The counter the holders stand in; its plan names the event a bowl that left
// fires for a fresh one (the test hears it in place of the holders' refill).
class RiceCounter : public kit::Station {
    COMPONENT(RiceCounter, kit::Station)

public:
    kit::StationPlan Describe() const override { return {.refillEvent = "Request_Fill_Rice_Bowl"}; }

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return noSlots_; }

private:
    std::vector<engine::Ref<engine::Object>> noSlots_;
};
DEFINE_COMPONENT(RiceCounter);

class PartsPlateTest : public ::testing::Test {
protected:
    PartsPlateTest() {
        bowl_ = engine::Template::FromJson("bowl", engine::Json::parse(R"({
            "name": "bowl", "TapItem": {},
            "RiceBowl": {"tapItem": ".", "rice": "rice", "egg": "egg", "chili": "chili", "beans": "beans"},
            "children": [{"name": "rice", "active": false}, {"name": "egg", "active": false},
                         {"name": "chili", "active": false}, {"name": "beans", "active": false}]})"),
                                           "bowl.yaml");
        engine::Object& counter = world.CreateObject("counter");
        counter.Add<RiceCounter>();
        for (int i = 0; i < 3; ++i) {
            auto& holder = world.CreateObject("holder", &counter).Add<framework::ExternalPrefab>();
            holder.prefab = bowl_;
            holder.CheckInstance();
            holders.emplace_back(&holder);
        }
        world.Step(0);
        for (std::string_view event :
             {gamecore::GameEvent::Request_Abandon_Food, std::string_view("Request_Fill_Rice_Bowl")}) {
            auto record = std::make_shared<gamecore::GameEventHandler>();
            record->eventID = std::string(event);
            record->handler = [this, event](const gamecore::EventPayload&) {
                heard.emplace_back(event);
                return true;
            };
            gamecore::GameDriver::Instance().AddHandler(record);
        }
    }
    ~PartsPlateTest() override { gamecore::GameDriver::Instance().Clear(); }

    RiceBowl& Bowl(size_t i) { return *holders[i]->instance()->Get<RiceBowl>(); }

    engine::World world;
    std::shared_ptr<engine::Template> bowl_;
    kit::PlateHolders holders;
    std::vector<std::string> heard;
};

TEST_F(PartsPlateTest, TheRulesDecideWhatABowlTakes) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, bool>> adds;  // each part offered in turn, and whether it is taken
    };
    const Case cases[] = {
        {"an egg needs its rice first", {{"egg", false}, {"rice", true}, {"egg", true}, {"egg", false}}},
        {"chili needs nothing, and keeps the egg off", {{"chili", true}, {"rice", true}, {"egg", false}}},
        {"beans come twice", {{"rice", true}, {"beans", true}, {"beans", true}, {"beans", false}}},
        {"three parts fill it", {{"rice", true}, {"beans", true}, {"egg", true}, {"beans", false}}},
        {"no part it does not know", {{"rice", true}, {"tea", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RiceBowl& bowl = Bowl(0);
        bowl.Reset();
        EXPECT_EQ(bowl.PartCount(), 0);
        for (auto [part, taken] : c.adds) EXPECT_EQ(bowl.Add(part), taken) << part;
    }
    RiceBowl& covered = Bowl(1);
    covered.Add("rice");
    covered.lidOn = true;
    EXPECT_FALSE(covered.Takes("beans")) << "the dish's own rule is asked too";
    EXPECT_TRUE(covered.Add("egg"));

    RiceBowl& full = Bowl(0);
    EXPECT_EQ(full.Count("beans"), 0) << "the last case holds no beans";
    EXPECT_TRUE(full.rice->activeSelf()) << "each part held shows its picture";
    EXPECT_FALSE(full.egg->activeSelf());
    full.Reset();
    EXPECT_FALSE(full.rice->activeSelf()) << "a reset hides every part";
}

// Served only with its rice, thrown away with anything, and replaced after
// either: a bowl that left fires its counter's refill event.
TEST_F(PartsPlateTest, ABowlIsServedWithItsRiceAndThrownAwayWithAnything) {
    RiceBowl& empty = Bowl(0);
    EXPECT_FALSE(empty.CanServe());
    EXPECT_FALSE(empty.CanThrow());
    empty.tapItem->doubleTapCallBack();
    EXPECT_TRUE(heard.empty()) << "an empty bowl is not thrown away";

    RiceBowl& chili = Bowl(1);
    chili.Add("chili");
    EXPECT_FALSE(chili.CanServe()) << "chili alone is no dish";
    EXPECT_TRUE(chili.CanThrow());
    chili.tapItem->doubleTapCallBack();
    EXPECT_EQ(heard, (std::vector<std::string>{std::string(gamecore::GameEvent::Request_Abandon_Food),
                                               "Request_Fill_Rice_Bowl"}));
    EXPECT_FALSE(chili.CanTap()) << "a thrown bowl waits for its replacement";

    RiceBowl& rice = Bowl(2);
    rice.Add("rice");
    EXPECT_TRUE(rice.CanServe() && rice.IsWhole());
}

TEST_F(PartsPlateTest, APartGoesToTheFirstTheFullestOrEveryBowlThatTakesIt) {
    EXPECT_EQ(kit::PutPart(holders, "egg"), 0) << "no bowl holds rice yet";
    EXPECT_EQ(kit::PutPart(holders, "rice", kit::PlateChoice::Every), 3);
    EXPECT_EQ(kit::PutPart(holders, "chili"), 1);
    EXPECT_TRUE(Bowl(0).Holds("chili")) << "the first bowl";
    EXPECT_EQ(kit::PutPart(holders, "beans", kit::PlateChoice::Fullest), 1);
    EXPECT_EQ(Bowl(0).Count("beans"), 1) << "the bowl of two parts, which is full now";
    EXPECT_EQ(kit::PutPart(holders, "beans", kit::PlateChoice::Fullest), 1);
    EXPECT_EQ(Bowl(1).Count("beans"), 1) << "the first of the two fullest that take it";
    EXPECT_EQ(kit::PutPart(holders, "egg", kit::PlateChoice::Every), 2) << "all but the full bowl";
    EXPECT_TRUE(!Bowl(0).Holds("egg") && Bowl(1).Holds("egg") && Bowl(2).Holds("egg"));
    EXPECT_EQ(kit::PutPart(holders, "beans"), 1);
    EXPECT_EQ(Bowl(2).Count("beans"), 1) << "the first bowl with room";

    kit::ResetPlates(holders);
    for (size_t i = 0; i < holders.size(); ++i) EXPECT_EQ(Bowl(i).PartCount(), 0);
}

}  // namespace
