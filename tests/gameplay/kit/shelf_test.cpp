// The shelf for dishes a tap could not serve, on a made-up skewer and a rack
// of three slots: a dish sent to the rack slides into the first free open slot
// and can be tapped once there, a full rack keeps the dish where it stood, the
// grade opens the slots, a dish that left frees its slot, and the story
// visitor's finished meal clears the rack; a rack that answers on the bus says
// whether it has room and takes the dish an event carries.

#include "gameplay/kit/shelf.h"
#include "gameplay/kit/grades.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include "actions/action_ticker.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class Skewer : public kit::DoneBase {
    COMPONENT(Skewer, kit::DoneBase)

public:
    std::string GetSendFoodNotifyID() const override { return "Request_Send_Test_Skewer"; }
};
DEFINE_COMPONENT(Skewer);

// A rack that remembers the dishes that have landed in it.
class CountingShelf : public kit::Shelf {
    COMPONENT(CountingShelf, kit::Shelf)

public:
    std::vector<engine::Ref<engine::Object>> slots;
    std::vector<kit::DoneBase*> landed;

    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return slots; }

protected:
    void foodMoveFinished(kit::DoneBase& dish) override {
        Shelf::foodMoveFinished(dish);
        landed.push_back(&dish);
    }
};
DEFINE_COMPONENT(CountingShelf);

constexpr gamecore::UpgradeItem kRack{9101};
constexpr std::string_view kCheck = "Check_Test_Rack_Pos";
constexpr std::string_view kAdd = "Add_One_Test_Skewer";

class ShelfTest : public ::testing::Test {
protected:
    ShelfTest() {
        world.CreateObject("actions").Add<actions::ZuvActionBehaviour>();
        kit::RegisterUpgradeItems({{"Test_Rack", kRack}});
        kit::InstallGradeReader([this](gamecore::UpgradeItem item) { return item == kRack ? grade : 1; });
        skewer_ = engine::Template::FromJson(
            "skewer", engine::Json::parse(R"({"name": "skewer", "TapItem": {}, "Skewer": {"tapItem": "."}})"),
            "skewer.yaml");
    }
    ~ShelfTest() override {
        kit::InstallGradeReader({});
        gamecore::GameDriver::Instance().Clear();
    }

    CountingShelf& Rack(std::string item = "") {
        engine::Object& rack = world.CreateObject("rack");
        auto& shelf = rack.Add<CountingShelf>();
        for (int i = 0; i < 3; ++i) {
            engine::Object& slot = world.CreateObject("slot", &rack);
            slot.transform().SetLocalPosition({100.0f * float(i), 0, 0});
            slot.transform().SetLocalEulerAngles({0, 0, 30});
            shelf.slots.emplace_back(&slot);
        }
        shelf.slotsItem = std::move(item);
        world.Step(0);
        return shelf;
    }
    // A skewer standing on the grill, 400 units left of the rack.
    Skewer& Done() {
        auto& grill = world.CreateObject("grill");
        grill.transform().SetLocalPosition({-400, 0, 0});
        auto& skewer = *world.Instantiate(*skewer_, &grill).Get<Skewer>();
        world.Step(0);
        return skewer;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) world.Step(0.01);
    }

    int grade = 3;
    engine::World world;
    std::shared_ptr<engine::Template> skewer_;
};

TEST_F(ShelfTest, AnUnservedDishSlidesIntoTheFirstFreeSlotAndIsTappableThere) {
    CountingShelf& rack = Rack();
    rack.AnswerOn(kCheck, kAdd);
    Skewer& skewer = Done();
    ASSERT_TRUE(kit::SendToShelf(skewer, kCheck, kAdd));
    EXPECT_TRUE(rack.Holds(skewer));
    EXPECT_EQ(skewer.object().parent(), rack.Slots()[0].get());
    EXPECT_FALSE(skewer.CanTap()) << "not while it slides";
    Run(0.1);
    EXPECT_NEAR(glm::length(skewer.transform().localPosition()), 200, 20)
        << "400 units at 2000 a second: halfway";
    EXPECT_TRUE(rack.landed.empty());
    Run(0.25);
    EXPECT_EQ(skewer.transform().localPosition(), glm::vec3(0));
    EXPECT_NEAR(skewer.transform().localEulerAngles().z, 0, 1e-3) << "it lies straight in its slot";
    EXPECT_TRUE(skewer.CanTap());
    EXPECT_EQ(rack.landed, (std::vector<kit::DoneBase*>{&skewer})) << "told once, as it lands";
}

TEST_F(ShelfTest, AFullShelfKeepsTheDishWhereItStands) {
    struct Case {
        int grade;
        size_t open;
    };
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.grade);
        grade = c.grade;
        kit::Shelf& rack = Rack("Test_Rack");
        rack.AnswerOn(kCheck, kAdd);
        EXPECT_EQ(rack.OpenSlots(), c.open);
        for (size_t i = 0; i < c.open; ++i) EXPECT_TRUE(rack.Take(Done()));
        Skewer& last = Done();
        engine::Object* grill = last.object().parent();
        EXPECT_FALSE(kit::SendToShelf(last, kCheck, kAdd));
        EXPECT_EQ(last.object().parent(), grill);
        EXPECT_TRUE(last.CanTap());
        world.DestroyNow(rack.object());
    }
}

TEST_F(ShelfTest, ADishThatLeftFreesItsSlotAndTheVisitorsMealClearsTheShelf) {
    kit::Shelf& rack = Rack();
    std::vector<Skewer*> skewers;
    for (int i = 0; i < 3; ++i) {
        skewers.push_back(&Done());
        rack.Take(*skewers.back());
    }
    EXPECT_FALSE(rack.OnNotifyCheckPos());
    skewers[1]->object().SetParent(nullptr);  // served: it flies off above the kitchen
    Skewer& next = Done();
    EXPECT_TRUE(rack.Take(next));
    EXPECT_EQ(next.object().parent(), rack.Slots()[1].get());

    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::NPC_All_Food_Received);
    world.Step(0);
    for (const auto& slot : rack.Slots()) EXPECT_TRUE(slot->children().empty());
    EXPECT_EQ(rack.OpenSlots(), 3u);
    EXPECT_TRUE(rack.OnNotifyCheckPos());
}

TEST_F(ShelfTest, OnTheBusItSaysWhetherItHasRoomAndTakesTheDishSentToIt) {
    grade = 1;
    kit::Shelf& rack = Rack("Test_Rack");
    rack.AnswerOn(kCheck, kAdd);
    auto& driver = gamecore::GameDriver::Instance();
    EXPECT_TRUE(driver.ExecHandlers(kCheck));
    Skewer& skewer = Done();
    EXPECT_FALSE(driver.ExecHandlers(kAdd, &skewer.object())) << "left to the others";
    EXPECT_TRUE(rack.Holds(skewer));
    EXPECT_FALSE(driver.ExecHandlers(kCheck)) << "its one open slot is taken";
    driver.ExecHandlers(kAdd, static_cast<engine::Object*>(nullptr));
    driver.ExecHandlers(kAdd);  // nothing carried: nothing taken, nothing broken
    world.DestroyNow(rack.object());
    EXPECT_FALSE(driver.ExecHandlers(kCheck)) << "a rack that is gone has no room";
}

}  // namespace
