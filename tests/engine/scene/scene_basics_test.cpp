/*
 * Checks that a world puts new objects in its active scene and that parent links, lookup by name
 * and paths agree.
 */
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

using engine::Object;
using engine::World;

TEST(SceneBasics, CreatesObjectsInTheActiveScene) {
    World world;
    Object& a = world.CreateObject("a");
    Object& b = world.CreateObject("b", &a);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(a.scene(), &world.activeScene());
    EXPECT_TRUE(b.activeInHierarchy());
    EXPECT_EQ(a.Find("b"), &b);
    EXPECT_EQ(b.Path(), "a/b");
}

}  // namespace
