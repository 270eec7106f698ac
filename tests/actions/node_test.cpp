#include "action_test_support.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace {

using namespace actions;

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
    engine::Transform expected(object);
    expected.SetLocalEulerAngles({90, 90, 90});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(euler, expected.localEulerAngles(), 1e-3f)));
    EXPECT_EQ(node.RotationX(), 90);
    EXPECT_EQ(node.RotationZ(), 90);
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
    node.RunAction(std::make_shared<CCShow>());
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(NodeTest, OpacityGoesToOneCanvasGroup) {
    node.CombineGameObject(&object);
    node.SetOpacity(128);
    auto* group = object.Get<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 128 / 255.0f);
    node.SetOpacity(51);
    EXPECT_EQ(object.GetAll<engine::CanvasGroup>().size(), 1u);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
}

TEST_F(NodeTest, CombineWithNothingResetsTheCacheButKeepsSkew) {
    object.transform().SetLocalPosition({4, 5, 6});
    node.CombineGameObject(&object);
    node.SetSkewX(12);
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
    EXPECT_EQ(a.Compare(&a, &b), 1);
    EXPECT_EQ(a.Compare(&b, &a), 1);
    a.ReorderChild(&b, -1);
    EXPECT_EQ(a.Compare(&b, &a), -1);
}

TEST_F(NodeTest, FlipNeedsASprite) {
    CCSprite sprite;
    sprite.RunAction(std::make_shared<CCFlipX>(true));
    EXPECT_TRUE(sprite.FlipX());
    CCNode plain;
    EXPECT_THROW(plain.RunAction(std::make_shared<CCFlipX>(true)), std::logic_error);
    EXPECT_THROW(plain.RunAction(std::make_shared<CCFlipY>(true)), std::bad_cast);
    EXPECT_EQ(plain.NumberOfRunningActions(), 0);  // a refused action is not kept
}

}  // namespace
