/*
 * A two-bone puppet is built from JSON and checked for how its slots get their pictures: Images
 * when it stands on a canvas, SpriteRenderers when it stands in the world. Puppet installs the
 * asset resolver first, then adds the Skeleton and hands it the rig and the clips. The tests draw
 * a frame or step the world before they look at a slot's component.
 */
#include "engine/anim/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "ui_fixture.h"

#include <nlohmann/json.hpp>

namespace {

using namespace engine;

// Pictures by name: a red and a blue square, 20 units across, pivot at the bottom middle.
class TwoPictures : public AssetResolver {
public:
    std::shared_ptr<const Asset> Find(std::string_view kind, std::string_view name,
                                      std::string_view) override {
        if (kind != Sprite::kKind) return nullptr;
        // Zero stands for an unknown name, which works because both known colours are nonzero.
        // Each successful call makes a new sprite, so changing its pivot touches no other.
        uint32_t rgba = name == "puppet/red" ? 0xff0000ffu : name == "puppet/blue" ? 0x0000ffffu : 0;
        if (!rgba) return nullptr;
        auto sprite = test::SolidSprite(rgba, {20, 20});
        sprite->pivot = {0.5f, 0};
        return sprite;
    }
};

// The head bone sits 30 right of and 10 above the root, so its picture covers x 20 to 40 and y 10
// to 30. Its slot colour has alpha 0x80, which is 128 of 255.
const char* kPuppet = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "at": [30, 10]}],
  "slots": [{"name": "body", "bone": "root", "picture": "puppet/red"},
            {"name": "head", "bone": "head", "picture": "puppet/blue", "color": "#ffffff80"}]
})";

// The body is blue from 0 and red from 0.5 of a clip that lasts 1.
const char* kSwaps = R"({
  "clips": {"swap": {"length": 1, "slots": {"body": {"picture": [[0, "puppet/blue"], [0.5, "puppet/red"]]}}}}
})";

class SkeletonPainterTest : public test::UiTest {
protected:
    Skeleton& Puppet(Object* parent, bool rect) {
        world.SetAssets(&pictures);
        Object& puppet = world.CreateObject("puppet", parent, rect);
        auto& skeleton = puppet.Add<Skeleton>();
        skeleton.SetRig(Rig::FromJson("puppet", Json::parse(kPuppet)),
                        ClipSet::FromJson("puppet", Json::parse(kSwaps)));
        return skeleton;
    }
    // The world is given this object's address, so it is a member that lasts through the test
    // body, not a local of Puppet.
    TwoPictures pictures;
};

TEST_F(SkeletonPainterTest, ARigOnACanvasDrawsEachSlotsPictureAtItsPivotInItsColour) {
    Object& canvas = MakeCanvas();
    Skeleton& puppet = Puppet(&canvas, true);
    DrawFrame();
    EXPECT_EQ(At(0, 15), 0xff0000ffu) << "the body stands on the root: 20 tall from its pivot up";
    EXPECT_EQ(At(0, -5), 0x000000ffu) << "nothing below the pivot";
    // The head is half transparent blue over black, 10 wide either side of x 30, from y 10 up.
    uint32_t head = At(30, 20);
    // Red is in the top byte and blue in bits 8 to 15. Full blue at alpha 128 / 255 over black
    // gives about 128, with 2 allowed for rounding.
    EXPECT_EQ(head >> 24, 0u);
    EXPECT_NEAR(double((head >> 8) & 0xff), 128, 2);
    EXPECT_EQ(puppet.Slot("body")->Get<Image>()->raycastTarget, false) << "slots take no taps";
}

TEST_F(SkeletonPainterTest, ARigInTheWorldGetsSpriteRenderers) {
    Skeleton& puppet = Puppet(nullptr, false);
    world.Step(1.0 / 60);
    auto* body = puppet.Slot("body")->Get<SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sprite->texture->PixelAt(0, 0), 0xff0000ffu);
    EXPECT_EQ(puppet.Slot("head")->Get<SpriteRenderer>()->color.a, 128.f / 255);
}

// The painter is handed the picture a clip swaps in, frame by frame, and the first one again.
TEST_F(SkeletonPainterTest, ASlotShowsEachPictureAClipSwapsIn) {
    Skeleton& puppet = Puppet(nullptr, false);
    puppet.Play("swap");
    auto bodyPixel = [&] {
        // The first call reaches 0.3, where the clip is blue, and the second 0.6, where it is red.
        // Playing the clip again starts it from 0, so the third call is back at 0.3 and blue;
        // without the restart it would be at 0.9 and still red.
        world.Step(0.3);
        return puppet.Slot("body")->Get<SpriteRenderer>()->sprite->texture->PixelAt(0, 0);
    };
    EXPECT_EQ(bodyPixel(), 0x0000ffffu);
    EXPECT_EQ(bodyPixel(), 0xff0000ffu);
    puppet.Play("swap");
    EXPECT_EQ(bodyPixel(), 0x0000ffffu);
}

}  // namespace
