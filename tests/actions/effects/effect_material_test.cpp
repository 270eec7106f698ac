/*
 * Draws and steps effects driven by EffectMaterialScript and checks what reaches the screen, the
 * material and the script's own counters. The fixture sets up a camera with a red background and
 * builds each effect as a quad that fills the view. Effect() fills in the script while its object
 * is inactive, then activates it and refreshes its textures and parameters. A test then draws a
 * frame and reads pixels, or steps the world and reads the material. Steps last 0.1 s, so the
 * expected frames and offsets follow from the number of steps.
 */
#include "actions/effects/effect_material.h"
#include "actions/effects/shader_sources.h"

#include "engine/render/camera.h"
#include "engine/render/draw_fixture.h"
#include "engine/render/mesh_renderer.h"

namespace {

using namespace engine;
using effects::EffectMaterialScript;

// The camera's half height of 50 shows 100 units and the quad spans 200 by 100 around the origin,
// so on the 200 x 100 test screen one unit is one pixel.
class EffectMaterialTest : public test::DrawTest {
protected:
    EffectMaterialTest() {
        // Loaded before any effect exists, since Effect() makes its material from kEffectShader
        // without loading anything itself.
        test::LoadEffectShader("effect");
        auto& cam = world.CreateObject("camera").Add<Camera>();
        cam.orthographicSize = 50;
        cam.clearColor = {1, 0, 0, 1};
        camera = &cam;
    }
    // A quad over the whole view drawn with the effect shader; the script's
    // fields are set by `setUp` before it is created, as a template does.
    EffectMaterialScript& Effect(const std::function<void(EffectMaterialScript&)>& setUp) {
        Object& o = world.CreateObject("effect");
        // Inactive while it is put together, so the script starts with the fields from setUp and
        // not with its defaults.
        o.SetActive(false);
        auto& mesh = o.Add<MeshRenderer>();
        // v is 0 at the upper corners and 1 at the lower ones, so the first row of a sheet appears
        // at the top of the screen.
        mesh.mesh.vertices = {{{-100, -50, 0}, {0, 1}},
                              {{-100, 50, 0}, {0, 0}},
                              {{100, 50, 0}, {1, 0}},
                              {{100, -50, 0}, {1, 1}}};
        mesh.mesh.indices = {0, 1, 2, 0, 2, 3};
        // Assigned before setUp runs, so a test can still put a marked material in its place.
        mesh.material = Material::Make(effects::kEffectShader);
        auto& script = o.Add<EffectMaterialScript>();
        setUp(script);
        o.SetActive(true);
        script.RefreshTexture();
        script.RefreshParameter();
        return script;
    }
    void Run(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    // x and y hold the frame's offset from the lower left of the sheet, z and w its size. Frame 1
    // of a sheet with 4 columns and 2 rows gives (1/4, 1/2, 1/4, 1/2).
    glm::vec4 Tile(const EffectMaterialScript& s) const { return s.material->vectors.at("_UVTile"); }

    // Red, green over blue, white: four frames of a 2 x 2 sheet.
    std::shared_ptr<Sprite> sheet =
        test::MakeSprite(2, 2, {0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff}, {2, 2});
    Camera* camera = nullptr;
};

TEST_F(EffectMaterialTest, DrawsTheFrameOfASheetWithMaskAndBlend) {
    auto& script = Effect([&](EffectMaterialScript& s) {
        s.mainTex = sheet;
        s.tileCol = s.tileRow = 2;
        s.seqType = effects::SeqType::FixedFrame;
        // With FixedFrame this is a frame number; in the tests that leave seqType alone it is the
        // time in seconds that a frame lasts.
        s.seqValue = 1;
    });
    DrawFrame();
    EXPECT_EQ(Pixel(20, 20), 0x00ff00ffu) << "frame 1: the top row's second picture";
    EXPECT_EQ(Pixel(180, 80), 0x00ff00ffu);
    script.seqValue = 2;
    DrawFrame();
    EXPECT_EQ(Pixel(100, 50), 0x0000ffffu) << "frame 2 begins the bottom row";

    // The left pixel is opaque and the right one clear, so the two halves of the view must differ.
    script.maskTex = test::MakeSprite(2, 1, {0xffffffff, 0x00000000}, {2, 1});
    script.blend = effects::EffectBlend::Additive;
    script.SetBrightness(0.5f);  // rebuilds the material for the new blend
    script.RefreshTexture();
    script.RefreshParameter();
    DrawFrame();
    Keep("effect_material");
    // Pixels read as 0xRRGGBBAA. Blue is masked out of the exact comparison and checked with a
    // tolerance, because 0.5 of 255 does not fall on a whole number.
    uint32_t added = Pixel(50, 50);
    EXPECT_EQ(added & 0xffff00ffu, 0xff0000ffu) << "the red background stays";
    EXPECT_NEAR(int(added >> 8 & 0xff), 128, 2) << "half-bright blue added on the mask's opaque half";
    EXPECT_EQ(Pixel(150, 50), 0xff0000ffu) << "the mask's clear half adds nothing";

    script.flowTex = sheet;
    script.flowuspeed = 1;
    script.RefreshTexture();
    script.RefreshParameter();
    DrawFrame();  // the flowing variant compiles and draws
    EXPECT_TRUE(script.material->keywords.contains("_FLOW_ON"));
}

TEST_F(EffectMaterialTest, SequencePlaysOnceAndKeepsItsLastFrame) {
    auto& script = Effect([](EffectMaterialScript& s) {
        s.tileCol = 4;
        s.tileRow = 2;
        s.seqValue = 0.09f;  // a frame every step of 0.1 s
        s.once = true;
    });
    std::vector<int> frames;
    for (int i = 0; i < 12; ++i) {
        world.Step(0.1);
        // Only changes are recorded, so a frame held over several steps gives one entry and the
        // list shows the order alone.
        if (frames.empty() || frames.back() != script.tile) frames.push_back(script.tile);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_TRUE(script.bUvAnimEnd);
    // The counter has gone back to 0 but the material keeps frame 7, which is column 3 of the
    // lower row: offset (3/4, 0). A check of the counter alone would miss a jump back to the first
    // picture.
    EXPECT_EQ(Tile(script), glm::vec4(0.75f, 0, 0.25f, 0.5f)) << "frame 7 stays on screen";

    auto& fixed = Effect([](EffectMaterialScript& s) {
        s.tileCol = 4;
        s.tileRow = 2;
        s.seqType = effects::SeqType::FixedFrame;
        // The fraction is dropped and the number wraps at the 8 frames of the sheet: 9.7 gives 9,
        // and 9 - 8 is frame 1.
        s.seqValue = 9.7f;
        s.layer = effects::EffectLayer::BackOffset;
    });
    Run(1);
    EXPECT_EQ(fixed.tile, 1);
    EXPECT_EQ(Tile(fixed), glm::vec4(0.25f, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(fixed.renderQueue(), 2401);
    fixed.seqValue = 5;
    Run(1);
    // 5 is one full row of 4 plus 1, so column 1 of the lower row.
    EXPECT_EQ(Tile(fixed), glm::vec4(0.25f, 0, 0.25f, 0.5f)) << "frame 5";
}

TEST_F(EffectMaterialTest, DelayKeepsTheEffectTransparentThenShowsIt) {
    auto& script = Effect([](EffectMaterialScript& s) {
        s.tileCol = 2;
        s.seqValue = 0.1f;
        s.delay = 0.5f;
        s.color = {1, 1, 1, 0.8f};
    });
    Run(1);
    EXPECT_EQ(script.material->vectors.at("_Color").a, 0);
    // Five steps in all, which brings the time to the 0.5 s delay itself; the effect must still be
    // clear there.
    Run(4);
    EXPECT_EQ(script.material->vectors.at("_Color").a, 0);
    // At 0.7 s the delay is over and the alpha is the 0.8 of the script's colour, not a full 1.
    Run(2);
    EXPECT_FLOAT_EQ(script.material->vectors.at("_Color").a, 0.8f);
}

TEST_F(EffectMaterialTest, FlowStopsAfterItsTimeAndKeepsItsLastParameter) {
    auto& script = Effect([](EffectMaterialScript& s) {
        s.flowuspeed = 1;
        s.flowDelayTime = 0.2f;
        s.flowStopTime = 0.5f;
        s.flowStrengthCurve = {{0, 0}, {1, 1}};
    });
    Run(4);
    EXPECT_GT(script.flowParam.x, 0);
    Run(10);
    glm::vec4 last = script.flowParam;
    // Speed 1 over the 0.5 s of flow gives 0.5. The tolerance leaves room for one step of 0.1 more
    // or less, as the stop need not fall exactly on a step.
    EXPECT_NEAR(last.x, 0.5f, 0.11f);
    Run(5);
    // Five more steps must change nothing, neither in the script nor in the copy held by the
    // material.
    EXPECT_EQ(script.flowParam, last);
    EXPECT_EQ(script.material->vectors.at("_FlowUVParam"), last);
    EXPECT_FLOAT_EQ(last.w, -0.5f);

    // No tiles, delay or flow are set, so one step is enough for the script to switch itself off.
    auto& idle = Effect([](EffectMaterialScript&) {});
    Run(1);
    EXPECT_FALSE(idle.enabled()) << "nothing to animate";
}

TEST_F(EffectMaterialTest, EqualSettingsNameTheSamePreparedMaterial) {
    auto& a = Effect([&](EffectMaterialScript& s) { s.mainTex = sheet; });
    auto& b = Effect([&](EffectMaterialScript& s) {
        // A copy at another address, so the key must come from what the sprite holds and not from
        // its pointer.
        auto other = std::make_shared<Sprite>(*sheet);  // another picture of the same name
        s.mainTex = other;
    });
    std::string key = a.PreparedMaterialKey();
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(key.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(key, b.PreparedMaterialKey());
    b.blend = effects::EffectBlend::Additive;
    EXPECT_NE(key, b.PreparedMaterialKey());
    // The blend is put back first, so that the mask alone accounts for the next difference.
    b.blend = effects::EffectBlend::AlphaBlend;
    b.maskTex = sheet;
    EXPECT_NE(key, b.PreparedMaterialKey());
}

TEST_F(EffectMaterialTest, PauseHoldsTheFramesAndResetStartsThemAgain) {
    auto& script = Effect([](EffectMaterialScript& s) {
        s.tileCol = 4;
        s.seqValue = 0.25f;
    });
    // Stops at the very step on which frame 1 appears, so its 0.25 s have only just begun. The
    // limit of 10 keeps the loop finite if no frame ever changes.
    for (int i = 0; i < 10 && script.tile == 0; ++i) Run(1);
    int before = script.tile;
    ASSERT_EQ(before, 1);
    script.Pause(true);
    // One second, four times the length of a frame, so a pause that did not hold would show.
    Run(10);
    EXPECT_EQ(script.tile, before) << "no frame changes while paused";
    script.Pause(false);
    Run(1);
    EXPECT_EQ(script.tile, before) << "the paused time does not count towards the next frame";
    // With the step before, 0.4 s have run since the pause ended, which is past the 0.25 s of a
    // frame.
    Run(3);
    EXPECT_NE(script.tile, before);

    script.ResetEffectMaterialScript();
    EXPECT_EQ(script.tile, 0);
    EXPECT_FALSE(script.bUvAnimEnd);
    script.SetRenderQueue(2999);
    EXPECT_EQ(script.renderQueue(), 2999);
}

}  // namespace

TEST_F(EffectMaterialTest, AuthoringStartsFromTheBlendAndRunsBothAnimations) {
    // The same steps run in both modes, so the two expectations differ through authoringMode
    // alone.
    for (bool authoring : {false, true}) {
        auto& script = Effect([&](EffectMaterialScript& s) {
            s.authoringMode = authoring;
            s.blend = effects::EffectBlend::Additive;
            s.AdditiveShader = "shaders/effect";  // the same shader under the blend's own name
            s.tileCol = 2;                        // the tile animation keeps the component running
            // A mark on the material the drawable came with.
            auto marked = Material::Make(effects::kEffectShader);
            marked->floats["_Mark"] = 1;
            s.object().Get<MeshRenderer>()->material = marked;
        });
        // In the game the script works on from the drawable's material, so the mark is still
        // there; in authoring it is gone.
        EXPECT_EQ(script.material->floats.contains("_Mark"), !authoring)
            << "an authored effect starts from a material of its own";
        // The script gets one step without any flow, so that the speed set next comes after its
        // start.
        Run(1);
        script.flowuspeed = 1;  // switched on after the start, as an author would
        Run(5);
        // Five steps of 0.1 s at speed 1 move the flow by 0.5 when it runs at all.
        float u = script.material->vectors.at("_FlowUVParam").x;
        if (authoring)
            EXPECT_NEAR(u, 0.5f, 1e-4f) << "authoring flows without a restart";
        else
            EXPECT_EQ(u, 0) << "in the game the flow waits for a reset";
    }
}
