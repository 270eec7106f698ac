// The kitchens' bounces, placed from templates as the stores place them: the
// scales they pass through and when, what starts them by themselves; the lift
// of a flying food; and the object pool with its clean-up area.

#include "gamecore/bus/game_driver.h"
#include "gameplay/kit/destroy_area.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/kit/object_pool.h"
#include "gameplay/kit/scale_anims.h"

#include "support/expect_errors.h"

#include "actions/action_ticker.h"
#include "engine/input/collider_2d.h"
#include "engine/input/trigger_system.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

using engine::Object;

// The tests run on simulated time only: nothing moves unless world.Step is called. The object
// carrying the action behaviour is made before any piece, so it is already in the world when the
// first bounce is played. Each template placed stays in templates_ until the test ends.
class StationEffects : public ::testing::Test {
protected:
    StationEffects() { world.CreateObject("actions").Add<actions::ZuvActionBehaviour>(); }

    // An object built from a one-node template, such as {"JiQiScaleAnim": {"scaleTime": 0.2}}.
    Object& Place(const std::string& json, Object* parent = nullptr) {
        auto node = engine::Json::parse(json);
        // A name given in the json wins. Otherwise pieces are called "piece", which matters in the
        // pool tests, since no pooled template has that name.
        if (!node.contains("name")) node["name"] = "piece";
        templates_.push_back(engine::Template::FromJson("piece", node, "piece.yaml"));
        return world.Instantiate(*templates_.back(), parent);
    }
    // Steps the world in slices of dt. The 1e-9 slack absorbs rounding: ten additions of 0.01 come
    // to slightly under 0.1, and without the slack Run(0.1) would take an eleventh step. Zero or
    // negative seconds take no step, and a time that is not a multiple of dt is rounded up to a
    // whole step.
    void Run(double seconds, double dt = 0.01) {
        for (double t = 0; t < seconds - 1e-9; t += dt) world.Step(dt);
    }
    // The object's own x and y scale, without its parents' scale and without z.
    static glm::vec2 Scale(const Object& o) { return glm::vec2(o.transform().localScale()); }

    engine::World world;
    std::vector<std::shared_ptr<engine::Template>> templates_;
};

// Each bounce's scale at moments of its play, its steps ending at the given times.
TEST_F(StationEffects, BouncesPassThroughTheirScalesOnTime) {
    struct Moment {
        // Seconds since the bounce began, not since the previous moment.
        double at;
        glm::vec2 scale;
    };
    struct Case {
        const char* name;
        std::string json;
        // Null for a piece that starts by itself. The argument given to Play is a speed for the
        // thump and the pulse, so 2 brings the thump's first peak from 0.1 s to 0.05 s.
        std::function<void(Object&)> play;
        std::vector<Moment> moments;
    };
    auto jiQi = [](float k) { return [k](Object& o) { o.Get<kit::JiQiScaleAnim>()->Play(k); }; };
    // Expected scales are the bounce's factor times the laid-out scale: at half size the thump's
    // 1.06 gives 0.5 * 1.06 = 0.53, and at 0.8 the pulse's first 1.05 gives 0.84.
    const Case cases[] = {
        {"a machine's thump",
         R"({"JiQiScaleAnim": {}})",
         jiQi(1),
         {{0.1, {1.06f, 1.06f}}, {0.2, {0.98f, 0.98f}}, {0.3, {1, 1}}}},
        {"twice as fast takes half the time",
         R"({"JiQiScaleAnim": {}})",
         jiQi(2),
         {{0.05, {1.06f, 1.06f}}, {0.1, {0.98f, 0.98f}}, {0.15, {1, 1}}}},
        {"a hint's pulse from its own pairs",
         R"({"ScaleHintAnim": {"scaleX1": 1.2, "scaleY1": 1.1, "scaleX2": 0.8, "scaleY2": 0.9,
             "scaleX3": 1.1, "scaleY3": 1.3, "scaleX4": 0.7, "scaleY4": 0.6, "scaleTime": 0.1}})",
         [](Object& o) { o.Get<kit::ScaleHintAnim>()->Play(1); },
         {{0, {1.2f, 1.1f}}, {0.1, {0.8f, 0.9f}}, {0.2, {1.1f, 1.3f}}, {0.3, {0.7f, 0.6f}}, {0.4, {1, 1}}}},
        // A machine or source laid out smaller than full size bounces about its own size.
        {"a thump at half size",
         R"({"scale": 0.5, "JiQiScaleAnim": {}})",
         jiQi(1),
         {{0.1, {0.53f, 0.53f}}, {0.2, {0.49f, 0.49f}}, {0.3, {0.5f, 0.5f}}}},
        {"a pulse at 0.8",
         R"({"scale": 0.8, "ScaleHintAnim": {}})",
         [](Object& o) { o.Get<kit::ScaleHintAnim>()->Play(1); },
         {{0, {0.84f, 0.84f}}, {0.06, {0.76f, 0.76f}}, {0.24, {0.8f, 0.8f}}}},
        {"a station root grows to a scale",
         R"({"ScaleToAnim": {}})",
         [](Object& o) { o.Get<kit::ScaleToAnim>()->Play(0.4f, 1.5f); },
         {{0.2, {1.25f, 1.25f}}, {0.4, {1.5f, 1.5f}}}},
        {"a plate pops in when first shown",
         R"({"PanChunXianAnim": {"scaleTimeBack": 0.2}})",
         nullptr,
         {{0, {0.6f, 0.6f}}, {0.1, {1.05f, 1.05f}}, {0.3, {0.95f, 0.95f}}, {0.4, {1, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& piece = Place(c.json);
        world.Step(0);  // starts it
        if (c.play) {
            c.play(piece);
            // This step is left out of the count, so `now` begins at 0 after it. A piece that
            // plays by itself gets no such step, because the zero-length step above has already
            // started it.
            world.Step(0.01);  // the ticker's first step only starts the actions
        }
        double now = 0;
        for (const Moment& m : c.moments) {
            // Only the time since the last moment is run: for moments at 0.1 and 0.2 the second
            // run is 0.1 s. A moment at 0 runs nothing and reads the scale the bounce sets at its
            // start.
            Run(m.at - now);
            now = m.at;
            EXPECT_NEAR(Scale(piece).x, m.scale.x, 1e-3) << "at " << m.at;
            EXPECT_NEAR(Scale(piece).y, m.scale.y, 1e-3) << "at " << m.at;
        }
        world.DestroyNow(piece);
    }
}

// A bounce that plays by itself waits its delay, at its first activation or at every one.
TEST_F(StationEffects, BouncesPlayByThemselvesAfterTheirDelayWhenAsked) {
    struct Case {
        const char* json;
        // Used as yes or no, 1 or 0: the test looks at whether a bounce is under way, it does not
        // count bounces.
        int playsAtFirstShow, playsWhenShownAgain;
    };
    const Case cases[] = {
        {R"({"JiQiScaleAnim": {"delayTime": 0.5}})", 0, 0},
        {R"({"JiQiScaleAnim": {"delayTime": 0.5, "isPlayOnStart": true}})", 1, 0},
        {R"({"ScaleHintAnim": {"delayTime": 0.5, "isPlayOnEnable": true}})", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Object& piece = Place(c.json);
        // True only while the scale differs from 1 at the instant of the call. A finished bounce
        // is back at 1 and reads as not played, so the call has to fall inside the bounce.
        auto played = [&] { return Scale(piece) != glm::vec2(1); };
        Run(0.45);
        EXPECT_FALSE(played()) << "nothing before the delay";
        // 0.45 + 0.11 = 0.56 s, which is 0.06 s past the 0.5 s delay and before the bounce has
        // ended.
        Run(0.11);  // well into the bounce
        EXPECT_EQ(played(), c.playsAtFirstShow == 1);
        // Lets the first bounce finish, so that a scale other than 1 after the second showing can
        // only come from a new one.
        Run(1);
        piece.SetActive(false);
        piece.SetActive(true);
        Run(0.56);
        EXPECT_EQ(played(), c.playsWhenShownAgain == 1);
        world.DestroyNow(piece);
    }
}

// A flying food goes up to the screen's flight root; on a screen without one
// it sorts itself above the kitchen instead of flying under the counter.
TEST_F(StationEffects, FlyingFoodIsLiftedByTheRootOrSortsItselfAbove) {
    // The driver is a single instance shared by the whole test program, so it is cleared before
    // the test and again at its end.
    gamecore::GameDriver::Instance().Clear();
    Object& screen = world.CreateObject("screen");
    screen.Add<engine::Canvas>();
    auto& asker = world.CreateObject("dish", &screen).Add<gamecore::GameEventBehaviour>();
    Object& food = world.CreateObject("food", &screen);
    world.Step(0.01);

    kit::LiftFood(asker, food);
    auto* own = food.Get<engine::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, kit::kFlyingFoodSortingOrder);

    Object& root = world.CreateObject("flight root", &screen);
    root.Add<kit::FoodMoveRoot>();
    // A new food is needed here: the first one already got a canvas of its own from the lift
    // without a root, and would fail the check that none was added.
    Object& next = world.CreateObject("next food", &screen);
    world.Step(0.01);
    kit::LiftFood(asker, next);
    EXPECT_EQ(next.parent(), &root);
    EXPECT_EQ(next.Get<engine::Canvas>(), nullptr);
    gamecore::GameDriver::Instance().Clear();
}

// MakePool must run before puff or spark is used, as both are null until then. Lists in
// pooledObjects follow the order of the pool's templates: index 0 holds the puffs, index 1 the
// sparks.
class PoolTest : public StationEffects {
protected:
    // A pool of `puff` made ahead, three of them.
    kit::GameObjectPool& MakePool(const std::string& fields = R"("amountToBuffer": [3])") {
        puff = engine::Template::FromJson("effects/puff", engine::Json::parse(R"({"AutoPoolObject": {}})"));
        spark = engine::Template::FromJson("effects/spark", engine::Json::parse("{}"));
        Object& holder = world.CreateObject("pool");
        // The holder stays inactive while the pool's fields are set. Activating it at the end
        // makes the objects at once, without a world step, so the templates and counts must be in
        // place by then.
        holder.SetActive(false);
        auto& pool = holder.Add<kit::GameObjectPool>();
        pool.templates = {puff, spark};
        // `fields` is the inside of a json object without its braces. A field left out keeps the
        // pool's own default.
        auto extra = engine::Json::parse("{" + fields + "}");
        if (extra.contains("amountToBuffer"))
            pool.amountToBuffer = extra["amountToBuffer"].get<std::vector<int>>();
        if (extra.contains("canGrow")) pool.canGrow = extra["canGrow"];
        holder.SetActive(true);
        return pool;
    }
    std::shared_ptr<engine::Template> puff, spark;
};

TEST_F(PoolTest, MakesEachTemplatesCountAheadAndHandsThemOutInactive) {
    auto& pool = MakePool();
    EXPECT_EQ(kit::GameObjectPool::current(), &pool);
    ASSERT_EQ(pool.pooledObjects.size(), 2u);
    EXPECT_EQ(pool.pooledObjects[0].size(), 3u) << "its own count";
    EXPECT_EQ(pool.pooledObjects[1].size(), 10u) << "the default past the end of the counts";
    for (auto& idle : pool.pooledObjects[0]) {
        EXPECT_EQ(idle->name(), "effects/puff");
        EXPECT_FALSE(idle->activeSelf());
        EXPECT_EQ(idle->parent(), &pool.object());
    }

    // Taking an object removes it from the idle list, 3 to 2, and detaches it from the pool;
    // giving it back restores the 3.
    Object* first = pool.GetObject(*puff);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf()) << "the caller shows it";
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(pool.pooledObjects[0].size(), 2u);
    EXPECT_TRUE(pool.PoolObject(*first));
    EXPECT_EQ(pool.pooledObjects[0].size(), 3u);

    Object& stranger = world.CreateObject("stranger");
    EXPECT_FALSE(pool.PoolObject(stranger)) << "no template of its name";
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(pool.GetObject(*engine::Template::FromJson("other", engine::Json::parse("{}"))), nullptr);
}

TEST_F(PoolTest, PoolingTwiceIsReportedOnceAndKeepsOneEntry) {
    auto& pool = MakePool();
    Object* puffObject = pool.GetObject(*puff);
    ASSERT_TRUE(pool.PoolObject(*puffObject));
    // The collector is made after the first, proper return, so it hears only the second. That call
    // still answers true, as the object is in the pool, but adds no entry.
    test::ExpectErrors errors;
    EXPECT_TRUE(pool.PoolObject(*puffObject));
    EXPECT_EQ(errors.messages, std::vector<std::string>{"Try to pool object again!"});
    EXPECT_EQ(pool.pooledObjects[0].size(), 3u);
}

TEST_F(PoolTest, AnEmptiedTemplateGrowsOnlyWhenAllowed) {
    for (bool canGrow : {true, false}) {
        SCOPED_TRACE(canGrow);
        auto& pool =
            MakePool(std::string(R"("amountToBuffer": [1], "canGrow": )") + (canGrow ? "true" : "false"));
        ASSERT_NE(pool.GetObject(*puff), nullptr);
        Object* more = pool.GetObject(*puff);
        EXPECT_EQ(more != nullptr, canGrow);
        if (more) {
            EXPECT_EQ(more->name(), "effects/puff");
            EXPECT_FALSE(more->activeSelf());
        }
        // The pool of this round has to go before the next is made, because a later pool removes
        // itself while an earlier one serves.
        world.DestroyNow(pool.object());
    }
}

TEST_F(PoolTest, TheFirstPoolServesAndALaterOneRemovesItself) {
    auto& first = MakePool();
    Object& second = world.CreateObject("second pool");
    // The reference turns false once its object is destroyed, so it can still be asked after the
    // step, when `second` may no longer be touched.
    engine::Ref<Object> alive(&second);
    second.Add<kit::GameObjectPool>();
    world.Step(0.01);
    EXPECT_FALSE(alive);
    EXPECT_EQ(kit::GameObjectPool::current(), &first);
    world.DestroyNow(first.object());
    EXPECT_EQ(kit::GameObjectPool::current(), nullptr);
}

TEST_F(PoolTest, AnEffectGoesBackAfterItsLifeUnlessHiddenFirst) {
    auto& pool = MakePool();
    Object* effect = pool.GetObject(*puff);
    effect->SetActive(true);
    Run(1.95);
    EXPECT_TRUE(effect->activeSelf());
    // 1.95 + 0.1 = 2.05 s, just past the 2 s life.
    Run(0.1);
    EXPECT_FALSE(effect->activeSelf()) << "pooled after 2 s";
    EXPECT_EQ(pool.pooledObjects[0].size(), 3u);

    effect = pool.GetObject(*puff);
    effect->SetActive(true);
    Run(1);
    effect->SetActive(false);  // hidden by its owner: its schedule goes
    effect->SetActive(true);
    // 2.5 s have passed since the first showing but only 1.5 s since the second, so a schedule
    // left from the first would have pooled the effect by now.
    Run(1.5);
    EXPECT_TRUE(effect->activeSelf()) << "a fresh 2 s from the second showing";

    // Without a pool that takes it, it is destroyed rather than left on screen.
    Object& stray = Place(R"({"AutoPoolObject": {"lifeTime": 0.5}})");
    engine::Ref<Object> strayAlive(&stray);
    Run(0.6);
    EXPECT_FALSE(strayAlive);
}

TEST_F(PoolTest, WhatLeavesTheAreaIsPooledOrDestroyedUnlessMarked) {
    engine::TriggerSystem triggers(world);
    auto& pool = MakePool();
    Object& area = world.CreateObject("area");
    area.Add<engine::BoxCollider2D>().size = {100, 100};
    area.Get<engine::BoxCollider2D>()->isTrigger = true;
    area.Add<kit::DestroyArea>();

    // Two steps are needed: the first lets the trigger system see the object within the area, the
    // second sees it gone. Without the first it would never have been inside, and so could not
    // leave.
    auto inside = [&](Object& o) {
        o.Add<engine::BoxCollider2D>().size = {10, 10};
        o.SetActive(true);
        world.Step(0.01);
        o.transform().SetPosition({500, 0, 0});  // flung out
        world.Step(0.01);
    };
    Object* pooled = pool.GetObject(*puff);
    inside(*pooled);
    EXPECT_EQ(pooled->parent(), &pool.object()) << "back in the pool";
    EXPECT_FALSE(pooled->activeSelf());

    Object& crumb = world.CreateObject("crumb");
    engine::Ref<Object> crumbAlive(&crumb);
    inside(crumb);
    // Pooling shows within the same step, while the destroyed crumb is checked one step later.
    world.Step(0.01);
    EXPECT_FALSE(crumbAlive) << "no template of its name: destroyed";

    Object& keeper = world.CreateObject("keeper");
    keeper.Add<kit::IgnoreDestroyArea>();
    inside(keeper);
    world.Step(0.01);
    EXPECT_TRUE(keeper.activeSelf()) << "marked to stay";

    Object& hidden = world.CreateObject("hidden");
    engine::Ref<Object> hiddenAlive(&hidden);
    // Its name matches no template, so if hiding counted as leaving the area, this object would be
    // destroyed as the crumb was.
    hidden.Add<engine::BoxCollider2D>().size = {10, 10};
    world.Step(0.01);
    hidden.SetActive(false);  // leaves by hiding, not by moving out
    world.Step(0.01);
    EXPECT_TRUE(hiddenAlive);
}

}  // namespace
