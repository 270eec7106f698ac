// A tap area bound to its owner's operations: a tap and a double tap reach
// them while the owner lives and nothing once it is gone; an area the scene
// left out binds nothing, and an owner without a double tap leaves it unset.

#include "gameplay/kit/tap_item.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

class Pan : public engine::Component {
    COMPONENT(Pan, engine::Component)

public:
    int taps = 0, doubleTaps = 0;
    void OnTap() { ++taps; }
    void OnDoubleTap() { ++doubleTaps; }
};
DEFINE_COMPONENT(Pan);

TEST(BindTaps, TheAreaReachesItsOwnerWhileTheOwnerLives) {
    engine::World world;
    auto& area = world.CreateObject("area").Add<kit::TapItem>();
    engine::Object& panObject = world.CreateObject("pan");
    auto& pan = panObject.Add<Pan>();
    kit::BindTaps(engine::Ref<kit::TapItem>(&area), pan, &Pan::OnTap, &Pan::OnDoubleTap);

    area.tapCallBack();
    area.doubleTapCallBack();
    area.tapCallBack();
    EXPECT_EQ(pan.taps, 2);
    EXPECT_EQ(pan.doubleTaps, 1);

    world.DestroyNow(panObject);
    area.tapCallBack();  // the owner is gone: nothing to reach, nothing to crash
    area.doubleTapCallBack();
}

TEST(BindTaps, AMissingAreaBindsNothingAndASingleTapLeavesTheDoubleUnset) {
    engine::World world;
    auto& pan = world.CreateObject("pan").Add<Pan>();
    kit::BindTaps(engine::Ref<kit::TapItem>(), pan, &Pan::OnTap);

    auto& area = world.CreateObject("area").Add<kit::TapItem>();
    kit::BindTaps(engine::Ref<kit::TapItem>(&area), pan, &Pan::OnTap);
    EXPECT_TRUE(area.tapCallBack);
    EXPECT_FALSE(area.doubleTapCallBack);
}

}  // namespace
