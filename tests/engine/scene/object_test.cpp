/*
 * Builds small object trees in a World and checks what can be read back after each change. Changes
 * to parents, order, activity and placement show at once, while Destroy takes effect in a later
 * Step and DestroyNow inside the call. Component lookups are tried against a small family of
 * classes, and the world's own lists against a fresh walk of the tree. The transform tests work
 * out positions, angles and rectangles by hand and compare them within a tolerance.
 */
#include "engine/scene/world.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <functional>
#include <utility>

namespace {

using engine::Object;
using engine::Ref;
using engine::World;

// Compares each coordinate by itself, with an absolute tolerance that suits the small numbers used
// here.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST(Objects, HandlesReadAsNoneOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    World world;
    Object& a = world.CreateObject("a");
    Object& child = world.CreateObject("child", &a);
    Ref<Object> ra(a), rchild(child);
    world.Destroy(a);
    EXPECT_TRUE(ra) << "destruction waits for the end of the frame";
    world.Step(1 / 60.0);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rchild) << "children go with their parent";
    EXPECT_TRUE(ra.IsStale());
    EXPECT_TRUE(world.activeScene().roots().empty());
}

TEST(Objects, DestroyNowAndDelayedDestroy) {
    World world;
    Object& now = world.CreateObject("now");
    Object& later = world.CreateObject("later");
    Ref<Object> rnow(now), rlater(later);
    world.DestroyNow(now);
    EXPECT_FALSE(rnow);
    world.Destroy(later, 0.5);
    for (int i = 0; i < 20; ++i) world.Step(0.02);  // 0.4 s
    EXPECT_TRUE(rlater);
    // Ten more steps bring the clock to 0.6 s, past the delay of 0.5 s.
    for (int i = 0; i < 10; ++i) world.Step(0.02);
    EXPECT_FALSE(rlater);
}

TEST(Objects, ReparentingKeepsWorldOrLocalPlacement) {
    World world;
    Object& a = world.CreateObject("a");
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalScale(2);
    Object& b = world.CreateObject("b");
    b.transform().SetLocalPosition({14, 4, 0});

    // With true the world position stays and the local one is worked out: (14 - 10) / 2 = 2 and (4
    // - 0) / 2 = 2, from the parent's position and scale.
    b.SetParent(&a, true);
    EXPECT_TRUE(Near(b.transform().position(), {14, 4, 0}));
    EXPECT_TRUE(Near(b.transform().localPosition(), {2, 2, 0}));

    // With false the local position (2, 2, 0) stays. Without a parent it is also the world
    // position, so the object jumps.
    b.SetParent(nullptr, false);
    EXPECT_TRUE(Near(b.transform().position(), {2, 2, 0}));
    EXPECT_EQ(b.scene(), &world.activeScene());
}

TEST(Objects, OwnActiveFlagDiffersFromActiveInTheTree) {
    World world;
    Object& parent = world.CreateObject("parent");
    Object& child = world.CreateObject("child", &parent);
    // A parent's flag is not copied to its children. The child keeps its own, so it needs no call
    // to come back with the parent.
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST(Objects, SiblingOrderCanBeChanged) {
    World world;
    Object& root = world.CreateObject("root");
    Object& a = world.CreateObject("a", &root);
    Object& b = world.CreateObject("b", &root);
    Object& c = world.CreateObject("c", &root);
    // The order goes from a, b, c to c, a, b, and the next call makes it c, b, a.
    c.SetAsFirstSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(root.child(0), &c);
    EXPECT_EQ(root.child(1), &b);
    EXPECT_EQ(root.child(2), &a);
    EXPECT_EQ(a.siblingIndex(), 2);
}

TEST(Objects, AParentCannotMoveUnderItsOwnChild) {
    World world;
    Object& a = world.CreateObject("a");
    Object& b = world.CreateObject("b", &a);
    test::ExpectErrors errors;
    // The move would close a loop in the tree. It is refused with one error, and both parents stay
    // as they were.
    a.SetParent(&b);
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(a.parent(), nullptr);
}

// Lookups by class: a base finds its subclasses, never the other way round,
// and a class that only inherits a declaration, or an interface, is found by
// what it is. Loud puts an interface before its component base, so finding it
// must move the pointer.
class Greeter {
public:
    virtual ~Greeter() = default;
};
class Cook : public engine::Component {
    COMPONENT(Cook, engine::Component)
};
DEFINE_COMPONENT(Cook);
class Chef : public Cook {
    COMPONENT(Chef, Cook)
};
DEFINE_COMPONENT(Chef);
// It inherits Chef's declaration, so the declaration alone cannot tell the two apart, and a lookup
// must look at the real type as well.
class Apprentice : public Chef {};  // declares no class of its own
class Loud : public Greeter, public Cook {
    COMPONENT(Loud, Cook)
};
DEFINE_COMPONENT(Loud);

TEST(Objects, ComponentsAreFoundByClassAndByInterface) {
    World world;
    Object& kitchen = world.CreateObject("kitchen");
    auto& cook = kitchen.Add<Cook>();
    auto& chef = kitchen.Add<Chef>();
    auto& apprentice = kitchen.Add<Apprentice>();
    auto& loud = kitchen.Add<Loud>();

    EXPECT_EQ(kitchen.Get<Cook>(), &cook);
    EXPECT_EQ(kitchen.Get<Chef>(), &chef);
    EXPECT_EQ(kitchen.Get<Apprentice>(), &apprentice);
    EXPECT_EQ(kitchen.Get<Loud>(), &loud);
    // The cast moves the pointer to the Greeter part of the object, and the lookup must return
    // that same address.
    EXPECT_EQ(kitchen.Get<Greeter>(), static_cast<Greeter*>(&loud));
    // Subclasses count as their base, and the result follows the order in which the components
    // were added.
    EXPECT_EQ(kitchen.GetAll<Cook>(), (std::vector<Cook*>{&cook, &chef, &apprentice, &loud}));
    EXPECT_EQ(kitchen.GetAll<Chef>(), (std::vector<Chef*>{&chef, &apprentice}));

    Object& alone = world.CreateObject("alone");
    alone.Add<Cook>();
    EXPECT_EQ(alone.Get<Chef>(), nullptr) << "a base is not its subclass";
    EXPECT_EQ(alone.Get<Loud>(), nullptr);
    EXPECT_EQ(alone.Get<Greeter>(), nullptr);
    alone.Add<Chef>();
    EXPECT_EQ(alone.Get<Apprentice>(), nullptr) << "a class without a declaration of its own";
    // Chef and Loud both lie one step below Cook, so comparing depth alone would confuse them.
    EXPECT_EQ(alone.Get<Loud>(), nullptr) << "a sibling class as deep as the one there";
}

// What a walk from every root finds of a class, inactive objects included.
template <class T>
std::vector<engine::Component*> Walked(World& world) {
    // Serves as the reference for the world's lists. Pointers are kept as Component*, the type
    // those lists are compared in, and the order is that of the scenes, their roots and the tree
    // below each.
    std::vector<engine::Component*> found;
    for (const auto& scene : world.scenes())
        for (const auto& root : scene->roots())
            for (T* each : root->template GetAllInChildren<T>(true)) found.push_back(each);
    return found;
}

// The world's list of a class is what the walk finds, in the same order,
// however the tree changed since the list was first asked for.
TEST(Objects, TheWorldsListOfAClassKeepsTreeOrderAsTheTreeChanges) {
    World world;
    Object& counter = world.CreateObject("counter");
    Object& shelf = world.CreateObject("shelf");
    Object& left = world.CreateObject("left", &counter);
    Object& right = world.CreateObject("right", &counter);
    left.Add<Cook>();
    right.Add<Chef>();
    shelf.Add<Loud>();
    // The lists are asked for before any change, so the steps below test how existing lists are
    // kept up and not just how they are first built.
    ASSERT_EQ(world.ComponentsOf(Cook::StaticClass()), Walked<Cook>(world));
    ASSERT_EQ(world.ComponentsOf(Chef::StaticClass()), Walked<Chef>(world));

    // Filled by one of the changes and destroyed by the last, so those two must keep their order.
    Object* spare = nullptr;
    // The changes build on one another: each works on the tree the previous one left. Moving or
    // removing an entry alters what the later ones test.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a component added, its object taken to the front",
         [&] {
             // The object now holds a Chef and a Cook, so the later removal of its Chef must leave
             // the Cook listed.
             right.Add<Cook>();
             right.SetAsFirstSibling();
         }},
        {"a new object under the first root",
         [&] { world.CreateObject("stool", &counter).Add<Apprentice>(); }},
        {"an object moved to another root", [&] { left.SetParent(&shelf); }},
        {"an inactive object taken to the front",
         [&] {
             spare = &world.CreateObject("spare", &shelf);
             spare->Add<Chef>();
             // Inactive objects belong in the lists too, at their place in the tree.
             spare->SetActive(false);
             spare->SetAsFirstSibling();
         }},
        {"a root moved behind another", [&] { counter.SetAsLastSibling(); }},
        {"a component destroyed", [&] { world.DestroyNow(*right.Get<Chef>()); }},
        {"an object destroyed", [&] { world.DestroyNow(*spare); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Cook covers the whole family, while Chef leaves out Cook and Loud, so a change may alter
        // one list and not the other.
        EXPECT_EQ(world.ComponentsOf(Cook::StaticClass()), Walked<Cook>(world)) << what;
        EXPECT_EQ(world.ComponentsOf(Chef::StaticClass()), Walked<Chef>(world)) << what;
    }
}

TEST(Transforms, HalfTurnAboutYMirrorsAndAnglesReadBackInRange) {
    World world;
    Object& o = world.CreateObject("o");
    o.transform().SetLocalEulerAngles({0, 180, 0});
    // Half a turn about y reverses x and z and leaves y alone.
    EXPECT_TRUE(Near(o.transform().TransformPoint({1, 0, 0}), {-1, 0, 0}));

    struct Case {
        glm::vec3 set, expected;
    };
    // Angles read back within one turn: -90 + 360 = 270, and 720 is two full turns, so 0.
    for (auto [set, expected] : {Case{{0, 0, -90}, {0, 0, 270}}, Case{{0, 0, 720}, {0, 0, 0}},
                                 Case{{0, 0, 359.5f}, {0, 0, 359.5f}}, Case{{0, -30, 0}, {0, 330, 0}}}) {
        o.transform().SetLocalEulerAngles(set);
        glm::vec3 got = o.transform().localEulerAngles();
        EXPECT_TRUE(glm::all(glm::epsilonEqual(got, expected, 1e-2f)))
            << set.x << "," << set.y << "," << set.z << " read back as " << got.x << "," << got.y << ","
            << got.z;
        for (int i = 0; i < 3; ++i) {
            // The tolerance would let -0.005 pass for 0, so the range from 0 up to but not
            // including 360 is checked separately.
            EXPECT_GE(got[i], 0);
            EXPECT_LT(got[i], 360);
        }
    }
}

TEST(Transforms, ScaleOfZeroBreaksNothing) {
    World world;
    Object& parent = world.CreateObject("parent");
    Object& child = world.CreateObject("child", &parent);
    // A scale of zero has no inverse, so both calls below meet a division by zero unless they
    // handle it.
    parent.transform().SetLocalScale(0);
    glm::vec3 p = child.transform().InverseTransformPoint({5, 5, 0});
    EXPECT_FALSE(std::isnan(p.x));
    child.SetParent(nullptr, true);
    EXPECT_FALSE(std::isnan(child.transform().position().x));
}

// Anchors are fractions of the parent's size, and the pivot is a fraction of the child's own. The
// size is the anchors' span plus sizeDelta: for "stretched with inset", 200 - 20 = 180 by 100 - 20
// = 80.
struct RectCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    glm::vec2 expectSize;
    glm::vec3 expectLowerLeft;  // in the parent's space; the parent is 200 x 100 centred on 0
};

TEST(Transforms, RectanglesFollowAnchorsPivotAndOffsets) {
    World world;
    Object& parent = world.CreateObject("parent", nullptr, true);
    parent.rect()->SetSizeDelta({200, 100});
    Object& child = world.CreateObject("child", &parent, true);
    // For "top left corner" the anchor lies at (-100, 50), and the offset (5, -5) puts the pivot
    // at (-95, 45). The pivot is the child's own top left, so the lower left is 20 further down,
    // at (-95, 25).
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {20, 10}, {-10, -5, 0}},
        {"filling", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}, {-100, -50, 0}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 20}, {40, 20}, {-95, 25, 0}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {180, 80}, {-90, -40, 0}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {200, 30}, {-100, -40, 0}},
    };
    for (auto& c : cases) {
        // One child serves all the cases, so every case must set all five values or it would keep
        // some of the last.
        auto& r = *child.rect();
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.anchored);
        r.SetSizeDelta(c.sizeDelta);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(r.size(), c.expectSize, 1e-4f))) << c.what;
        EXPECT_TRUE(Near(r.WorldCorners()[0], c.expectLowerLeft)) << c.what;
    }
    // Offsets move the edges.
    auto& r = *child.rect();
    r.SetAnchors({0, 0}, {1, 1});
    r.SetPivot({0.5f, 0.5f});
    // The lower left moves in by (10, 10) and the upper right by (10, 30), which leaves 200 - 20 =
    // 180 by 100 - 40 = 60. Corner 2, the upper right, is then at (100 - 10, 50 - 30).
    r.SetOffsetMin({10, 10});
    r.SetOffsetMax({-10, -30});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(r.size(), glm::vec2(180, 60), 1e-4f)));
    EXPECT_TRUE(Near(r.WorldCorners()[2], {90, 20, 0}));
    // The parent's size drives the child's.
    parent.rect()->SetSizeDelta({400, 100});
    // The right edge is now at 400 / 2 = 200, less the inset of 10, without any call on the child.
    EXPECT_TRUE(Near(r.WorldCorners()[2], {190, 20, 0}));
}

}  // namespace
