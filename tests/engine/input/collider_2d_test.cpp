/*
 * Checks collider geometry, the world's list of active colliders and the trigger events that come
 * from overlaps. The geometry test compares ray distances and point hits with worked values. The
 * list test applies a chain of scene changes and after each compares the list with a handwritten
 * order and with a fresh walk of the scenes. The trigger test moves and hides objects between
 * world steps and reads what the recorders wrote to a shared journal.
 */
#include "engine/input/collider_2d.h"
#include "engine/input/trigger_system.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Object;

std::vector<std::string> journal;

// Writes its own object's name first and the other's second, so a pair with a recorder on both
// sides leaves two lines for one contact.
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

    // An empty distance means that the ray must miss.
    struct Case {
        const engine::Collider2D* shape;
        glm::vec2 origin, direction;
        std::optional<float> distance;
    };
    // The turned box covers x 175 to 225 and y -50 to 50, so a ray along y 0 meets it after 175
    // and one at y 60 passes over. The ball reaches 20 from the origin, so a ray from x -100
    // travels 80. That stays 80 for a direction of length 3: distances are in world units, not
    // multiples of the direction.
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
    // These points tell the placed shapes from the unplaced ones. Unturned, the box would reach
    // only 25 up and miss y 45, but 50 sideways and take x 240. Unscaled, the ball would reach
    // only 10 and miss y 19.
    EXPECT_TRUE(box.OverlapPoint({200, 45}));
    EXPECT_FALSE(box.OverlapPoint({240, 0}));
    EXPECT_TRUE(ball.OverlapPoint({0, 19}));
}

// The colliders a walk of every scene finds, in the order the world keeps them in.
std::vector<std::string> WalkedColliders(engine::World& world) {
    // Built anew from the scene trees on each call, as an independent reference for the list the
    // world keeps. Disabled colliders are dropped because that list leaves them out too.
    std::vector<std::string> names;
    for (auto& scene : world.scenes()) {
        for (auto& root : scene->roots()) {
            for (auto* c : root->GetAllInChildren<engine::Collider2D>()) {
                if (c->enabled()) names.push_back(c->object().name());
            }
        }
    }
    return names;
}

std::vector<std::string> KeptColliders(engine::World& world) {
    std::vector<std::string> names;
    for (auto* c : engine::ActiveColliders(world)) names.push_back(c->object().name());
    return names;
}

TEST(Collider2D, TheWorldsListFollowsCollidersAndTheirObjectsInTreeOrder) {
    engine::World world;
    Object& counter = world.CreateObject("counter");
    Object& grill = world.CreateObject("grill", &counter);
    grill.Add<engine::BoxCollider2D>();
    Object& plate = world.CreateObject("plate", &counter);
    plate.Add<engine::CircleCollider2D>();
    Object& bin = world.CreateObject("bin");
    bin.Add<engine::BoxCollider2D>();
    // Tree order puts the counter's children before the next root. The counter has no collider yet
    // and so does not appear.
    EXPECT_EQ(KeptColliders(world), (std::vector<std::string>{"grill", "plate", "bin"}));

    // Filled in by a later step and captured by reference, so the steps after that one see the
    // object. They would dereference null if run before it.
    Object* meat = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // Each step starts from the state the one before left, so adding, removing or moving a step
    // changes the expected lists after it.
    const std::vector<Step> steps = {
        {"a collider added to the counter comes before its children",
         [&] { counter.Add<engine::BoxCollider2D>(); },
         {"counter", "grill", "plate", "bin"}},
        {"a second collider on one object",
         [&] { grill.Add<engine::CircleCollider2D>(); },
         {"counter", "grill", "grill", "plate", "bin"}},
        {"disabled",
         [&] { grill.Get<engine::BoxCollider2D>()->SetEnabled(false); },
         {"counter", "grill", "plate", "bin"}},
        {"enabled again",
         [&] { grill.Get<engine::BoxCollider2D>()->SetEnabled(true); },
         {"counter", "grill", "grill", "plate", "bin"}},
        {"its object hidden", [&] { counter.SetActive(false); }, {"bin"}},
        {"shown again", [&] { counter.SetActive(true); }, {"counter", "grill", "grill", "plate", "bin"}},
        {"moved to the front of its siblings",
         [&] { plate.SetAsFirstSibling(); },
         {"counter", "plate", "grill", "grill", "bin"}},
        {"re-parented under another root",
         [&] { plate.SetParent(&bin); },
         {"counter", "grill", "grill", "bin", "plate"}},
        {"its root moved to the persistent scene",
         [&] { world.KeepAcrossLoads(bin); },
         {"bin", "plate", "counter", "grill", "grill"}},
        {"a new object on a hidden parent joins once shown",
         [&] {
             // Hidden before it gets its collider, so the collider must stay off the list when
             // added and join only when the object is shown.
             meat = &world.CreateObject("meat", &grill);
             meat->SetActive(false);
             meat->Add<engine::CircleCollider2D>();
         },
         {"bin", "plate", "counter", "grill", "grill"}},
        {"shown", [&] { meat->SetActive(true); }, {"bin", "plate", "counter", "grill", "grill", "meat"}},
        {"a copy of a subtree",
         [&] { world.Clone(grill, &bin); },
         {"bin", "plate", "grill", "grill", "meat", "counter", "grill", "grill", "meat"}},
        {"a collider destroyed at once",
         [&] { world.DestroyNow(*counter.Get<engine::Collider2D>()); },
         {"bin", "plate", "grill", "grill", "meat", "grill", "grill", "meat"}},
        {"an object destroyed at once",
         [&] { world.DestroyNow(*meat); },
         {"bin", "plate", "grill", "grill", "meat", "grill", "grill"}},
        {"a subtree destroyed at the end of the frame",
         [&] {
             // Destroy leaves the object in place until the frame ends, so a step has to run
             // before the lists are compared. The plate and the cloned grill go too, as they are
             // children of the bin by now.
             world.Destroy(bin);
             world.Step(0.1);
         },
         {"grill", "grill"}},
    };
    for (auto& step : steps) {
        step.change();
        EXPECT_EQ(KeptColliders(world), step.expected) << step.what;
        // The walk also catches an order that was written down wrongly above, since both
        // comparisons must agree.
        EXPECT_EQ(KeptColliders(world), WalkedColliders(world)) << step.what;
    }
}

TEST(TriggerSystem, ReportsEnterAndExitOncePerPair) {
    // The journal is global and outlives a test, so lines from an earlier run must not count here.
    journal.clear();
    engine::World world;
    engine::TriggerSystem triggers(world);
    Object& coin = world.CreateObject("coin");
    coin.Add<engine::CircleCollider2D>().radius = 10;
    // Only the coin is a trigger. The tray is solid, yet its recorder hears of the contact as
    // well.
    coin.Get<engine::Collider2D>()->isTrigger = true;
    coin.Add<TriggerRecorder>();
    Object& tray = world.CreateObject("tray");
    tray.Add<engine::BoxCollider2D>().size = {100, 20};
    tray.Add<TriggerRecorder>();
    // With a width of 100 the tray covers x 150 to 250, clear of the coin, which reaches x 10 at
    // the start.
    tray.transform().SetPosition({200, 0, 0});
    // Two solid colliders never report.
    for (const char* name : {"wall", "floor"}) {
        Object& solid = world.CreateObject(name);
        solid.Add<engine::BoxCollider2D>();
        solid.Add<TriggerRecorder>();
        // Both solids stand on the same spot, far from the coin and the tray, so a report between
        // them would show up in the journal.
        solid.transform().SetPosition({1000, 0, 0});
    }

    world.Step(0.1);
    EXPECT_TRUE(journal.empty());
    // The coin's radius of 10 takes it to x 155, 5 past the tray's edge at 150.
    coin.transform().SetPosition({145, 0, 0});  // touches the tray's left end
    world.Step(0.1);
    // The pair still overlaps in this second step, which must add no further lines.
    world.Step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"coin enter tray", "tray enter coin"}));
    journal.clear();
    tray.SetActive(false);  // hiding leaves the pair; the hidden side hears nothing
    world.Step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"coin exit tray"}));
}

}  // namespace
