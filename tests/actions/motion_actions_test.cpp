/*
 * Runs move, jump, rotate, curve, spline, scale, skew and quaternion actions on nodes and compares
 * the node's values with results worked out by hand. RunAction hands an action to a node, and
 * Frame or Frames from the base fixture then moves the clock that drives it. The first frame after
 * RunAction just starts the action and its length does not count, so an action of 0.2 seconds is
 * given three frames of 0.1.
 */
#include "actions/motion_actions.h"
#include "action_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace actions;

class Motion : public test::ActionWorld {
protected:
    engine::Object& object = world.CreateObject("coin");
    CCNode node;
};

// The third argument makes the move steer x alone. The transform is lifted to y 30 while the
// action runs, and the move must end at (100, 30) instead of pulling y back to 0. The plain move
// is the contrast: it does bring y from 30 to 0.
TEST_F(Motion, OnlyXMoveFollowsTheObjectsOwnY) {
    node.CombineGameObject(&object);
    node.RunAction(std::make_shared<CCMoveTo>(0.4f, CCPoint(100, 0), true));
    Frame(0.1);
    object.transform().SetLocalPosition({0, 30, 0});
    Frames(4, 0.1);
    EXPECT_EQ(object.transform().localPosition(), glm::vec3(100, 30, 0));
    CCNode plain;
    plain.SetPosition(0, 30);
    plain.RunAction(std::make_shared<CCMoveTo>(0.1f, CCPoint(100, 0)));
    Frames(2, 0.1);
    EXPECT_EQ(plain.Position(), CCPoint(100, 0));
}

// A By move adds its own offset to what the node holds, so two at once sum to (100, 50). A To move
// writes points on its own line, so the one run later overwrites the other in the same frame and
// the node ends at (0, 50).
TEST_F(Motion, ByMovesStackButToMovesFight) {
    node.RunAction(std::make_shared<CCMoveBy>(0.2f, CCPoint(100, 0)));
    node.RunAction(std::make_shared<CCMoveBy>(0.2f, CCPoint(0, 50)));
    Frames(3, 0.1);
    EXPECT_EQ(node.Position(), CCPoint(100, 50));
    CCNode fighting;
    fighting.RunAction(std::make_shared<CCMoveTo>(0.2f, CCPoint(100, 0)));
    fighting.RunAction(std::make_shared<CCMoveTo>(0.2f, CCPoint(0, 50)));
    Frames(3, 0.1);
    EXPECT_EQ(fighting.Position(), CCPoint(0, 50));
}

TEST_F(Motion, JumpPeaksTwiceAndLands) {
    auto jump = std::make_shared<CCJumpBy>(1.0f, CCPoint(0, 0), 40.0f, 2u);
    node.RunAction(jump);
    // Two hops in one second take half a second each: peaks of 40 at 0.25 and 0.75, landings at
    // 0.5 and 1.
    const float expected[] = {0, 40, 0, 40, 0};
    Frame(0.1);
    EXPECT_NEAR(node.PositionY(), expected[0], 1e-4f);
    for (int i = 1; i < 5; ++i) {
        Frame(0.25);
        EXPECT_NEAR(node.PositionY(), expected[i], 1e-3f) << "at " << i * 0.25;
    }
}

TEST_F(Motion, RotateToTakesTheDirectWay) {
    // A start beyond one turn is first cut by whole turns: 730 becomes 10, so halfway is 5 and not
    // 365.
    struct Case {
        float start, expectedHalfway;
    };
    // From 350 to 0 turns back through -350 degrees; from -10 through +10.
    for (Case c : {Case{350, 175}, Case{-10, -5}, Case{730, 5}}) {
        CCNode n;
        n.SetRotationZ(c.start);
        n.RunAction(std::make_shared<CCRotateTo>(1.0f, 0.0f, 0.0f, 0.0f));
        Frame(0.1);
        Frame(0.5);
        EXPECT_NEAR(n.RotationZ(), c.expectedHalfway, 1e-3f) << "from " << c.start;
        Frame(0.5);
        EXPECT_NEAR(n.RotationZ(), 0, 1e-4f) << "from " << c.start;
    }
}

TEST_F(Motion, OneAngleRotationsDriveDifferentAxes) {
    CCNode flat, upright;
    // Starting at 10 on all three axes shows that axes without a given angle are turned to 0, not
    // left alone.
    flat.SetRotation(10);
    upright.SetRotation(10);
    flat.RunAction(std::make_shared<CCRotateTo>(0.1f, 30.0f));
    upright.RunAction(std::make_shared<CCRotateTo3D>(0.1f, 30.0f));
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(flat.RotationX(), 30);
    EXPECT_FLOAT_EQ(flat.RotationY(), 30);
    EXPECT_FLOAT_EQ(flat.RotationZ(), 0);
    EXPECT_FLOAT_EQ(upright.RotationX(), 0);
    EXPECT_FLOAT_EQ(upright.RotationY(), 0);
    EXPECT_FLOAT_EQ(upright.RotationZ(), 30);
}

// A restarted move to a point once measured its way from the first start
// twice over and ended elsewhere.
TEST_F(Motion, RestartedBezierAndJumpToEndOnTheirTargets) {
    CCBezierConfig curve{{10, 40}, {40, 40}, {50, 0}};
    std::shared_ptr<CCFiniteTimeAction> makers[] = {
        std::make_shared<CCBezierTo>(0.2f, curve),
        std::make_shared<CCJumpTo>(0.2f, CCPoint(50, 0), 20.0f, 1u)};
    for (auto& action : makers) {
        CCNode n;
        n.SetPosition(20, 10);
        for (int run = 0; run < 3; ++run) {
            n.RunAction(action);
            Frames(3, 0.1);
            EXPECT_NEAR(n.PositionX(), 50, 1e-4f) << "run " << run;
            EXPECT_NEAR(n.PositionY(), 0, 1e-4f) << "run " << run;
            // The same action object runs again from (0, 7) and then (5, 7), so anything kept from
            // the first start would miss (50, 0).
            n.SetPosition(float(5 * run), 7);
        }
    }
}

TEST_F(Motion, SplineSpendsItsLastShareOnTheLastPoint) {
    auto points =
        std::make_shared<std::vector<CCPoint>>(std::vector<CCPoint>{{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    // Four points split the second into four shares of 0.25, so the last point is already reached
    // at 0.75.
    node.RunAction(std::make_shared<CCCardinalSplineTo>(1.0f, points, 0.5f));
    Frame(0.1);
    Frame(0.75);
    EXPECT_NEAR(node.PositionX(), 30, 1e-4f);
    Frame(0.125);
    EXPECT_GT(node.PositionX(), 30);  // the last segment, from the last point back to itself
    Frame(0.125);
    EXPECT_NEAR(node.PositionX(), 30, 1e-4f);
    CCNode empty;  // no points: nothing moves, nothing breaks
    empty.RunAction(std::make_shared<CCCatmullRomBy>(0.2f, std::make_shared<std::vector<CCPoint>>()));
    Frames(3, 0.1);
    EXPECT_EQ(empty.Position(), CCPoint(0, 0));
}

TEST_F(Motion, ReversesUndoTheirAction) {
    CCBezierConfig curve{{10, 40}, {40, 40}, {50, 0}};
    std::shared_ptr<CCFiniteTimeAction> forwards[] = {
        std::make_shared<CCMoveBy>(0.2f, CCPoint(30, 5)), std::make_shared<CCBezierBy>(0.2f, curve),
        std::make_shared<CCJumpBy>(0.2f, CCPoint(-8, 3), 10.0f, 2u),
        std::make_shared<CCCardinalSplineBy>(
            0.2f, std::make_shared<std::vector<CCPoint>>(std::vector<CCPoint>{{0, 0}, {10, 5}, {25, -5}}),
            0.5f)};
    for (auto& forward : forwards) {
        CCNode n;
        n.SetPosition(3, 4);
        n.RunAction(forward);
        Frames(3, 0.1);
        // The reverse is made from an action that has already run. Starting at (3, 4) and not at
        // the origin shows that both ways are relative.
        n.RunAction(forward->Reverse());
        Frames(3, 0.1);
        EXPECT_NEAR(n.PositionX(), 3, 1e-3f);
        EXPECT_NEAR(n.PositionY(), 4, 1e-3f);
    }
}

TEST_F(Motion, ScaleByAndSkewBy) {
    node.SetScale(2);
    // Scaling multiplies, 2 * 3 = 6 and 2 * 0.5 = 1, while the skew below adds to 0.
    node.RunAction(std::make_shared<CCScaleBy>(0.1f, 3.0f, 0.5f));
    node.RunAction(std::make_shared<CCSkewBy>(0.1f, 20.0f, -10.0f));
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(node.ScaleX(), 6);
    EXPECT_FLOAT_EQ(node.ScaleY(), 1);
    EXPECT_FLOAT_EQ(node.SkewX(), 20);
    EXPECT_FLOAT_EQ(node.SkewY(), -10);
}

TEST_F(Motion, QuaternionByTurnsThroughTheRotationAndBack) {
    const float half = std::sqrt(0.5f);  // a quarter turn about z
    auto turn = std::make_shared<CCQuaternionBy>(1.0f, 0.0f, 0.0f, half, half);
    // The four numbers are x, y, z and w; a quarter turn has the sine and cosine of 45 degrees in
    // z and w.
    node.RunAction(turn);
    Frame(0.1);
    Frame(0.5);
    EXPECT_NEAR(node.RotationZ(), 45, 1e-3f);
    Frame(0.5);
    EXPECT_NEAR(node.RotationZ(), 90, 1e-3f);
    // Adding 180 before the remainder and taking it off after makes a full turn read as 0: 360
    // gives fmod(540, 360) - 180 = 0.
    EXPECT_NEAR(std::fmod(node.RotationX() + 180, 360) - 180, 0, 1e-3f);

    auto back = std::dynamic_pointer_cast<CCQuaternionBy>(turn->Reverse());
    ASSERT_NE(back, nullptr);
    node.RunAction(back);
    Frames(3, 0.5);
    EXPECT_NEAR(std::fmod(node.RotationZ() + 180, 360) - 180, 0, 1e-3f) << "the inverse turns it back";
    EXPECT_NE(std::dynamic_pointer_cast<CCQuaternionBy>(turn->Copy()), nullptr);
}

}  // namespace
