#pragma once
// A store's real kitchen with the real tutorial layer over it, and ways to
// read the step on show as the player sees it. It opens the pancake stall
// unless the test names another in `store`.

#include "stores/kitchen_fixture.h"

#include "gameplay/guide/guide.h"

namespace test {

// A rectangle's world box: lowest corner, highest corner.
inline std::pair<glm::vec2, glm::vec2> WorldBox(const engine::Object& o) {
    auto c = o.rect()->WorldCorners();
    glm::vec2 low(c[0]), high(c[0]);
    for (const glm::vec3& corner : c) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return {low, high};
}

// Whether the tip board of the step on show lies over some of `o`.
inline bool TipBoardCovers(const gameplay::Guide& guide, const engine::Object& o) {
    auto [bLow, bHigh] = WorldBox(guide.tipsBoard->object());
    auto [low, high] = WorldBox(o);
    return bLow.x < high.x && low.x < bHigh.x && bLow.y < high.y && low.y < bHigh.y;
}

// The shown tip's tail ends over its target, and its board leaves the target in sight.
inline void ExpectTipPointsAtTarget(const gameplay::Guide& guide) {
    int step = guide.guideData()->id;
    const engine::Object* target = guide.guideData()->target.get();
    ASSERT_TRUE(target) << "step " << step;
    ASSERT_TRUE(guide.tipTail && guide.tipTail->object().activeInHierarchy()) << "step " << step;
    glm::vec2 point(
        guide.tipTail->object().rect()->TransformPoint(glm::vec3(gameplay::Guide::kTailPoint, 0)));
    auto [low, high] = WorldBox(*target);
    EXPECT_TRUE(point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y)
        << "step " << step << "'s tail points at (" << point.x << ", " << point.y << "), off its target ("
        << low.x << ", " << low.y << ") to (" << high.x << ", " << high.y << ")";
    EXPECT_FALSE(TipBoardCovers(guide, *target)) << "step " << step << "'s board hides its target";
}

class GuidedKitchen : public KitchenFixture {
protected:
    // Opens a level as a fresh play, with the tutorial layer over the kitchen.
    void Play(int levelNumber) {
        if (kitchen) Leave();
        Open(levelNumber);
        layer = &world.Instantiate(*library.Load<engine::Template>("gameplay/guide/guide"), canvasObject);
        overlay = layer->Find("overlay");
        Frame();
    }
    void Leave() {
        world.Destroy(*kitchen);
        world.Destroy(*layer);
        world.Destroy(game->object());
        Frame();
        kitchen = nullptr;
        game = nullptr;
    }

    // The step on show, once its first second has passed; 0 when none shows.
    int Shown() {
        Wait(1.05);
        if (!overlay->activeSelf()) return 0;
        return overlay->Get<gameplay::Guide>()->guideData()->id;
    }
    const engine::Object* ShownTarget() const {
        return overlay->Get<gameplay::Guide>()->guideData()->target.get();
    }
    static std::pair<glm::vec2, glm::vec2> WorldBox(const engine::Object& o) { return test::WorldBox(o); }
    // Whether the shown tip's board lies over some of `o`.
    bool BoardCovers(const engine::Object& o) const {
        return TipBoardCovers(*overlay->Get<gameplay::Guide>(), o);
    }
    void ExpectTipPointsAtTarget() const { test::ExpectTipPointsAtTarget(*overlay->Get<gameplay::Guide>()); }
    // Whether the lesson step `id` has been saved as learnt.
    static bool Done(int id) { return playerdata::UserDataMgr::Instance().GetGuideIdIsDone(id); }
    void VisitorOrders() {
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::NPC_Dian_Can);
        Frame();
    }

    engine::Object* layer = nullptr;
    engine::Object* overlay = nullptr;
};

}  // namespace test
