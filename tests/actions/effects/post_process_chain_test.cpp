/*
 * Draws a half red, half blue scene through the effect chain and checks pixels, draw call counts
 * and the chain's textures and material. The scene camera carries the chain and renders into its
 * texture; a second camera, which draws no objects itself, puts the result on the screen. The
 * fixture's constructor sets up both, and each test then changes settings and draws a frame before
 * it looks at the outcome.
 */
#include "actions/effects/post_process_chain.h"
#include "actions/effects/main_camera.h"
#include "actions/effects/shader_sources.h"

#include "engine/render/camera.h"
#include "engine/render/draw_fixture.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace engine;
using effects::PostProcessChain;

class PostProcessTest : public test::DrawTest {
protected:
    PostProcessTest() {
        test::LoadEffectShader("post_process_chain");
        Object& sceneCamera = world.CreateObject("camera");
        sceneCamera.SetTag(effects::kMainCameraTag);
        auto& camera = sceneCamera.Add<Camera>();
        // Half the visible height, so 100 units fill the 100 pixels of the screen and one unit is
        // one pixel.
        camera.orthographicSize = 50;
        camera.clearColor = {0, 0, 1, 1};
        chain = &sceneCamera.Add<PostProcessChain>();
        auto& composer = world.CreateObject("composer").Add<Camera>();
        // A higher depth makes this camera run after the scene camera, when the scene picture is
        // ready. It clears nothing and its empty mask shows no object, so all it adds is the
        // composition.
        composer.depth = 1;
        composer.clear = ClearMode::Nothing;
        composer.cullingMask = 0;
        composer.object().Add<effects::PostProcessChainInternal>();
        Object& left = world.CreateObject("left");
        // Spans x from -100 to 0, the left half of the view; the right half keeps the blue clear
        // colour.
        left.transform().SetLocalPosition({-50, 0, 0});
        left.Add<SpriteRenderer>().sprite = test::SolidSprite(0xff0000ff, {100, 100});
    }
    // Settings that leave the picture as it is.
    void Neutral() {
        // Bloom and tone mapping would shift the colours, and a factor of 1 leaves each channel as
        // it is. Tests that compare exact pixels need this first.
        chain->fastBloom = chain->toneMapping = false;
        chain->satRed = chain->satGreen = chain->satBlue = 1;
        chain->conRed = chain->conGreen = chain->conBlue = 1;
    }
    PostProcessChain* chain = nullptr;
};

TEST_F(PostProcessTest, ComposesTheScenePictureToTheScreen) {
    Neutral();
    DrawFrame();
    EXPECT_EQ(Pixel(50, 50), 0xff0000ffu) << "the scene, as the scene camera drew it";
    EXPECT_EQ(Pixel(150, 50), 0x0000ffffu);
    ASSERT_TRUE(chain->sceneTexture());
    EXPECT_EQ(chain->sceneTexture()->width(), 200);

    chain->saturationAmount = 0;  // grey
    DrawFrame();
    uint32_t grey = Pixel(50, 50);
    EXPECT_EQ(grey >> 24, grey >> 16 & 0xff) << "red and green alike";
    // Pixels are packed with red in the top byte. Pure red turns into its luminance weight, 0.299
    // * 255 = 76.
    EXPECT_NEAR(int(grey >> 24), 76, 2);
}

TEST_F(PostProcessTest, BloomRunsTwoBlurPassesPerIterationOnAQuarterSizedPicture) {
    SetScreen(1280, 720);
    DrawFrame();
    Keep("post_process_chain");
    ASSERT_TRUE(chain->bloomTexture());
    // A quarter of each side: 1280 / 4 = 320 and 720 / 4 = 180.
    EXPECT_EQ(chain->bloomTexture()->width(), 320);
    EXPECT_EQ(chain->bloomTexture()->height(), 180);
    // The sprite, the bright pass, six blur passes and the composition.
    EXPECT_EQ(Stats().drawCalls, 9);
    EXPECT_NE(Pixel(320, 360), 0xff0000ffu) << "tone mapped";
    EXPECT_GT(Pixel(320, 360) >> 24, Pixel(320, 360) >> 8 & 0xff) << "still red";
    // Derived from the settings in use: 0.5 * 3.18 + 2.5 = 4.09.
    EXPECT_FLOAT_EQ(chain->material()->vectors.at("_bloomParameter").x, 0.5f * 3.18f + 2.5f);

    chain->bloomBlurIterations = 0;
    DrawFrame();
    // The six blur passes drop out of the nine calls; the sprite, the bright pass and the
    // composition remain. Turning bloom off below removes the bright pass too.
    EXPECT_EQ(Stats().drawCalls, 3);
    // The entry from the earlier frame has to be removed from the material, or the old bloom would
    // still be mixed in.
    EXPECT_EQ(chain->material()->textures.count("_BloomTex"), 0u) << "no bloom texture without blur";
    chain->fastBloom = false;
    DrawFrame();
    EXPECT_EQ(Stats().drawCalls, 2);
    EXPECT_TRUE(chain->material()->keywords.contains("BLOOM_OFF"));
}

TEST_F(PostProcessTest, TheDistortionCameraSeesAsTheSceneCameraDoesIntoItsOwnPicture) {
    Camera& scene = *chain->object().Get<Camera>();
    // Everything set here differs from the constructor's camera, so the values found on the other
    // camera can only come from copying.
    scene.orthographic = false;
    scene.fieldOfView = 40;
    scene.nearClipPlane = 2;
    scene.farClipPlane = 500;
    scene.rect = {0.25f, 0, 0.5f, 1};
    scene.aspect = 2;
    scene.transform().SetPosition({10, 20, -300});
    DrawFrame();
    Object* holder = nullptr;
    // The chain creates this camera's object itself as a scene root, so the test can find it only
    // by name.
    for (auto& root : world.activeScene().roots())
        if (root->name() == "ShaderCamera") holder = root.get();
    ASSERT_TRUE(holder);
    const Camera& distort = *holder->Get<Camera>();
    EXPECT_FALSE(distort.orthographic);
    EXPECT_EQ(distort.fieldOfView, 40);
    EXPECT_EQ(distort.nearClipPlane, 2);
    EXPECT_EQ(distort.farClipPlane, 500);
    EXPECT_EQ(distort.rect, glm::vec4(0.25f, 0, 0.5f, 1));
    EXPECT_EQ(distort.aspect, 2);
    EXPECT_EQ(distort.transform().position(), glm::vec3(10, 20, -300));
    // Covers whatever else shapes the view; any size would do as long as both cameras get the same
    // one.
    EXPECT_EQ(distort.ViewProjection({400, 236}), scene.ViewProjection({400, 236}));
    EXPECT_EQ(distort.cullingMask, 1 << effects::kDistortLayer) << "but only the distortion layer";
    EXPECT_EQ(distort.clearColor, Color(0, 0, 0, 0));
    EXPECT_NE(distort.targetTexture, scene.targetTexture) << "and into its own picture";
    EXPECT_FALSE(distort.enabled());
}

TEST_F(PostProcessTest, DisablingGivesEverythingBackAndEnablingMakesItAgain) {
    Neutral();
    DrawFrame();
    chain->SetEnabled(false);
    EXPECT_FALSE(chain->material());
    // "left" was the last object the constructor made. Finding it at the end again, before any
    // frame has run, shows that the chain's own objects were removed at once.
    EXPECT_EQ(world.activeScene().roots().back()->name(), "left");
    DrawFrame();
    // The composing camera is still there in this frame and must leave the picture alone while the
    // chain is off.
    EXPECT_EQ(Pixel(50, 50), 0xff0000ffu) << "the camera draws straight to the screen";
    chain->SetEnabled(true);
    DrawFrame();
    ASSERT_TRUE(chain->material());
    EXPECT_EQ(Pixel(150, 50), 0x0000ffffu);
    EXPECT_TRUE(chain->sceneTexture());
}

}  // namespace
