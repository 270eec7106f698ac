/*
 * Checks how a node keeps its own values in step with the engine object it is tied to, and how it
 * deals with its actions, timers, tags and transforms. CombineGameObject copies the object's
 * values into the node; from then on the node's setters, and the actions that call them, write to
 * both. With no object, or one that is gone, the node's own copy still changes. Actions and timers
 * run through a shared manager and scheduler unless a node is given others. The camera's view
 * matrix and the mapping of blend codes are checked on their own.
 */
#include "action_test_support.h"
#include "actions/action_manager.h"
#include "actions/cc_matrix.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "actions/scheduler.h"
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace {

using namespace actions;

// The object and the node start out apart, so a test can set the transform first and see
// CombineGameObject pick it up.
class NodeTest : public test::ActionWorld {
protected:
    engine::Object& object = world.CreateObject("dish");
    CCNodeRGBA node;
};

TEST_F(NodeTest, MovesWriteThroughAndKeepTheLocalZ) {
    object.transform().SetLocalPosition({10, 20, 5});
    node.CombineGameObject(&object);
    EXPECT_EQ(node.Position(), CCPoint(10, 20));
    node.RunAction(std::make_shared<CCMoveTo>(0.2f, CCPoint(30, 40)));
    Frames(4, 0.1);
    EXPECT_EQ(object.transform().localPosition(), glm::vec3(30, 40, 5));
}

TEST_F(NodeTest, RotationAndScaleWriteThrough) {
    object.transform().SetLocalScale(glm::vec3(2, 2, 3));
    node.CombineGameObject(&object);
    node.SetRotation(90);
    glm::vec3 euler = object.transform().localEulerAngles();
    // With 90 degrees on the middle axis many angle triples name the same rotation, so the
    // expected angles go through a Transform too and both sides are read back the same way. The
    // node's own copy needs no such care and returns 90 as given.
    engine::Transform expected(object);
    expected.SetLocalEulerAngles({90, 90, 90});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(euler, expected.localEulerAngles(), 1e-3f)));
    EXPECT_EQ(node.RotationX(), 90);
    EXPECT_EQ(node.RotationZ(), 90);
    // One scale factor covers x and y; the object's z scale stays 3.
    node.RunAction(std::make_shared<CCScaleTo>(0.1f, 1.0f));
    Frames(3, 0.1);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(1, 1, 3));
}

TEST_F(NodeTest, VisibleTogglesTheObjectOnlyWhenItDiffers) {
    node.CombineGameObject(&object);
    node.SetVisible(false);
    EXPECT_FALSE(object.activeSelf());
    node.RunAction(std::make_shared<CCToggleVisibility>());
    node.RunAction(std::make_shared<CCToggleVisibility>());
    EXPECT_FALSE(object.activeSelf());  // twice leaves it as it was
    // No frame runs in this test: an instant action has done its work by the time RunAction
    // returns.
    node.RunAction(std::make_shared<CCShow>());
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(NodeTest, OpacityGoesToOneCanvasGroup) {
    node.CombineGameObject(&object);
    node.SetOpacity(128);
    auto* group = object.Get<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 128 / 255.0f);
    // Opacity runs from 0 to 255 and alpha from 0 to 1, so 51 becomes 0.2. The second write must
    // land in the group found above, not in another one.
    node.SetOpacity(51);
    EXPECT_EQ(object.GetAll<engine::CanvasGroup>().size(), 1u);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
}

TEST_F(NodeTest, CombineWithNothingResetsTheCacheButKeepsSkew) {
    object.transform().SetLocalPosition({4, 5, 6});
    node.CombineGameObject(&object);
    node.SetSkewX(12);
    // The object stood at (4, 5), so reading (0, 0) afterwards proves the copy was reset and not
    // just cut loose.
    node.CombineGameObject(nullptr);
    EXPECT_EQ(node.Position(), CCPoint(0, 0));
    EXPECT_EQ(node.ScaleX(), 1);
    EXPECT_EQ(node.RotationY(), 0);
    EXPECT_TRUE(node.Visible());
    EXPECT_EQ(node.SkewX(), 12);
}

TEST_F(NodeTest, WritesToADestroyedObjectOnlyChangeTheCache) {
    node.CombineGameObject(&object);
    node.RunAction(std::make_shared<CCMoveBy>(0.2f, CCPoint(10, 0)));
    // The fixture's reference must not be used after this, so the checks below ask the node alone.
    // The move goes on without the object: one frame starts it, two carry it to 10, and then it is
    // dropped.
    world.DestroyNow(object);
    Frames(4, 0.1);
    EXPECT_FLOAT_EQ(node.PositionX(), 10);
    node.SetOpacity(10);
    node.SetVisible(false);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

TEST_F(NodeTest, CompareOrdersByZThenArrival) {
    CCNode a, b;
    EXPECT_EQ(a.Compare(&a, &a), 0);
    // Two fresh nodes tie on both counts, and a tie between different nodes gives 1 whichever is
    // named first.
    EXPECT_EQ(a.Compare(&a, &b), 1);
    EXPECT_EQ(a.Compare(&b, &a), 1);
    // A z of -1 puts b before a, whose z is 0.
    a.ReorderChild(&b, -1);
    EXPECT_EQ(a.Compare(&b, &a), -1);
}

TEST_F(NodeTest, FlipNeedsASprite) {
    CCSprite sprite;
    sprite.RunAction(std::make_shared<CCFlipX>(true));
    EXPECT_TRUE(sprite.FlipX());
    CCNode plain;
    // The refusal comes out of RunAction itself. The two flips differ in what they throw, and
    // bad_cast is no logic_error, so a caller that catches one does not catch the other.
    EXPECT_THROW(plain.RunAction(std::make_shared<CCFlipX>(true)), std::logic_error);
    EXPECT_THROW(plain.RunAction(std::make_shared<CCFlipY>(true)), std::bad_cast);
    EXPECT_EQ(plain.NumberOfRunningActions(), 0);  // a refused action is not kept
}

// Reads the transform bookkeeping that nothing else shows.
struct InspectedNode : CCNode {
    using CCNode::m_bAdditionalTransformDirty;
    using CCNode::m_bTransformDirty;
    using CCNode::m_sTransform;
};

TEST_F(NodeTest, TagsOrderAndTransformsAreKeptForTheNode) {
    CCNode parent, child;
    // The arguments are the old tag and the new one. An invalid old tag means there is no entry to
    // drop, an invalid new one that none is added.
    parent.ChangedChildTag(&child, CCNode::kCCNodeTagInvalid, 5);
    EXPECT_EQ(parent.GetChildByTag(5), &child);
    parent.ChangedChildTag(&child, 5, 7);
    EXPECT_EQ(parent.GetChildByTag(5), nullptr);
    EXPECT_EQ(parent.GetChildByTag(7), &child);
    parent.ChangedChildTag(&child, 7, CCNode::kCCNodeTagInvalid);
    EXPECT_EQ(parent.GetChildByTag(7), nullptr) << "an invalid tag is not listed";

    child.SetZOrder(3);
    EXPECT_EQ(child.ZOrder(), 3);

    InspectedNode inspected;
    inspected.SetAdditionalTransform(CCAffineTransform::Identity);
    EXPECT_TRUE(inspected.m_bTransformDirty);
    EXPECT_TRUE(inspected.m_bAdditionalTransformDirty);
    CCAffineTransform moved = CCAffineTransform::Identity;
    moved.SetTranslation(4, 5);
    // Setting a matrix directly stores it and clears the dirty mark that SetAdditionalTransform
    // has just set.
    inspected.SetTransform(moved);
    EXPECT_FALSE(inspected.m_bTransformDirty);
    EXPECT_EQ(inspected.m_sTransform, moved);
}

TEST_F(NodeTest, SwitchingManagersOrCleaningUpDropsWhatRanBefore) {
    test::Probe::Log log;
    int fired = 0;
    CCNode moved;
    moved.RunAction(std::make_shared<test::Probe>(1.0f, log));
    CCActionManager own;
    moved.SetActionManager(&own);
    EXPECT_EQ(ZuvActionBehaviour::GetActionManagerInstance()->NumberOfRunningActionsInTarget(&moved), 0)
        << "the old manager's actions are dropped first";
    EXPECT_EQ(moved.ActionManager(), &own);
    moved.RunAction(std::make_shared<test::Probe>(1.0f, log));
    EXPECT_EQ(own.NumberOfRunningActionsInTarget(&moved), 1);
    // Locals die in reverse order, so own goes before moved. Handing back the shared manager first
    // keeps the node from pointing at one that is gone; the scheduler below gets the same
    // treatment.
    moved.SetActionManager(ZuvActionBehaviour::GetActionManagerInstance());

    moved.Schedule(Selector([&](float) { ++fired; }), 0.1f);
    CCScheduler ownScheduler;
    moved.SetScheduler(&ownScheduler);
    // One update to start and two of 0.2 would be ample for an interval of 0.1, had the timer
    // survived.
    Frames(3, 0.2);
    EXPECT_EQ(fired, 0) << "the old scheduler's timers are gone";
    moved.SetScheduler(ZuvActionBehaviour::GetSchedulerInstance());

    moved.Schedule(Selector([&](float) { ++fired; }), 0.1f);
    moved.RunAction(std::make_shared<test::Probe>(1.0f, log));
    moved.Cleanup();
    Frames(3, 0.2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(moved.NumberOfRunningActions(), 0);
}

TEST(Camera, KeepsItsVectorsAndLooksAtTheCentreWhenDirty) {
    CCCamera camera;
    float x = -1, y = -1, z = -1;
    camera.GetEyeXyz(x, y, z);
    EXPECT_EQ(z, CCCamera::GetZEye());
    camera.GetUpXyz(x, y, z);
    EXPECT_EQ(y, 1);
    EXPECT_FALSE(camera.Dirty());

    camera.SetEyeXyz(0, 0, 1);
    camera.SetCenterXyz(0, 0, 0);
    camera.SetUpXyz(0, 1, 0);
    EXPECT_TRUE(camera.Dirty());
    camera.Locate();
    EXPECT_FALSE(camera.Dirty());
    // Seen from (0, 0, 1) towards the origin with y up, the axes are not turned; the world just
    // shifts by -1 along z, which sits in M43.
    Matrix want = Matrix::Identity;
    want.M43 = -1;
    EXPECT_EQ(camera.LookupMatrix(), want);
    camera.SetCenterXyz(1, 2, 3);
    camera.GetCenterXyz(x, y, z);
    EXPECT_EQ(CCPoint(x, y), CCPoint(1, 2));
    EXPECT_EQ(camera.ToString(), "<CCCamera | center = (1,2,3)>");
    camera.Restore();
    camera.GetCenterXyz(x, y, z);
    EXPECT_EQ(x + y + z, 0);
    EXPECT_EQ(camera.LookupMatrix(), Matrix::Identity);
}

// An unknown code gives the same result as GL_ONE, so a caller cannot tell the two apart.
TEST(BlendFactors, MapTheGraphicsCodesAndDefaultToOne) {
    const std::pair<int, Blend> cases[] = {
        {CCOGLES::GL_ZERO, Blend::Zero},
        {CCOGLES::GL_SRC_COLOR, Blend::SourceColor},
        {CCOGLES::GL_ONE_MINUS_SRC_COLOR, Blend::InverseSourceColor},
        {CCOGLES::GL_SRC_ALPHA, Blend::SourceAlpha},
        {CCOGLES::GL_ONE_MINUS_SRC_ALPHA, Blend::InverseSourceAlpha},
        {CCOGLES::GL_DST_ALPHA, Blend::DestinationAlpha},
        {CCOGLES::GL_ONE_MINUS_DST_ALPHA, Blend::InverseDestinationAlpha},
        {CCOGLES::GL_DST_COLOR, Blend::DestinationColor},
        {CCOGLES::GL_ONE_MINUS_DST_COLOR, Blend::InverseDestinationColor},
        {CCOGLES::GL_SRC_ALPHA_SATURATE, Blend::SourceAlphaSaturation},
        {CCOGLES::GL_ONE, Blend::One},
        {12345, Blend::One},
    };
    for (auto [code, blend] : cases) EXPECT_EQ(CCOGLES::GetBlendFactor(code), blend) << code;
}

}  // namespace
