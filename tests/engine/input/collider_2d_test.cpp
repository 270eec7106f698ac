#include "engine/input/collider_2d.h"
#include "engine/input/trigger_system.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Object;

std::vector<std::string> journal;

class TriggerRecorder : public engine::Component, public engine::TriggerHandler {
    COMPONENT(TriggerRecorder, engine::Component)

public:
    void OnTriggerEnter(engine::Collider2D& other) override {
        journal.push_back(object().name() + " enter " + other.object().name());
    }
    void OnTriggerExit(engine::Collider2D& other) override {
        journal.push_back(object().name() + " exit " + other.object().name());
    }
};
DEFINE_COMPONENT(TriggerRecorder);

TEST(Collider2D, RaysAndPointsFollowTheObjectsPlacement) {
    engine::World world;
    Object& boxObject = world.CreateObject("box");
    auto& box = boxObject.Add<engine::BoxCollider2D>();
    box.size = {100, 50};
    boxObject.transform().SetPosition({200, 0, 0});
    boxObject.transform().SetLocalEulerAngles({0, 0, 90});  // now 50 wide, 100 high
    Object& ballObject = world.CreateObject("ball");
    auto& ball = ballObject.Add<engine::CircleCollider2D>();
    ball.radius = 10;
    ballObject.transform().SetLocalScale(2);  // radius 20 in the world

    struct Case {
        const engine::Collider2D* shape;
        glm::vec2 origin, direction;
        std::optional<float> distance;
    };
    const std::vector<Case> rays = {
        {&box, {0, 0}, {1, 0}, 175},      // to the turned box's near side
        {&box, {0, 60}, {1, 0}, {}},      // passes above it
        {&box, {200, 10}, {0, 1}, 0},     // starts inside
        {&box, {0, 0}, {-1, 0}, {}},      // points away
        {&ball, {-100, 0}, {3, 0}, 80},   // direction need not be unit length
        {&ball, {-100, 25}, {1, 0}, {}},  // misses the scaled circle
    };
    for (auto& r : rays) {
        auto got = r.shape->Raycast(r.origin, r.direction, 1000);
        ASSERT_EQ(got.has_value(), r.distance.has_value()) << r.origin.x << "," << r.origin.y;
        if (got && r.distance) EXPECT_NEAR(*got, *r.distance, 0.01f);
    }
    EXPECT_FALSE(box.Raycast({0, 0}, {1, 0}, 100));  // beyond the maximum distance
    EXPECT_TRUE(box.OverlapPoint({200, 45}));
    EXPECT_FALSE(box.OverlapPoint({240, 0}));
    EXPECT_TRUE(ball.OverlapPoint({0, 19}));
}

TEST(TriggerSystem, ReportsEnterAndExitOncePerPair) {
    journal.clear();
    engine::World world;
    engine::TriggerSystem triggers(world);
    Object& coin = world.CreateObject("coin");
    coin.Add<engine::CircleCollider2D>().radius = 10;
    coin.Get<engine::Collider2D>()->isTrigger = true;
    coin.Add<TriggerRecorder>();
    Object& tray = world.CreateObject("tray");
    tray.Add<engine::BoxCollider2D>().size = {100, 20};
    tray.Add<TriggerRecorder>();
    tray.transform().SetPosition({200, 0, 0});
    // Two solid colliders never report.
    for (const char* name : {"wall", "floor"}) {
        Object& solid = world.CreateObject(name);
        solid.Add<engine::BoxCollider2D>();
        solid.Add<TriggerRecorder>();
        solid.transform().SetPosition({1000, 0, 0});
    }

    world.Step(0.1);
    EXPECT_TRUE(journal.empty());
    coin.transform().SetPosition({145, 0, 0});  // touches the tray's left end
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"coin enter tray", "tray enter coin"}));
    journal.clear();
    tray.SetActive(false);  // hiding leaves the pair; the hidden side hears nothing
    world.Step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"coin exit tray"}));
}

}  // namespace
