/*
 * Covers components that change what is drawn: a gradient over a graphic's vertices, a clip
 * rectangle written to materials, and the merging of child meshes. Each test builds a small scene
 * with numbers chosen so that the result can be worked out by hand, then reads the mesh or
 * material back instead of comparing pictures. The clip and merge components first do their work
 * during Frame(), so their results are read after it. The gradient is read straight from the
 * image's mesh.
 */
#include "framework/plugins/visual_components.h"

#include "actions/effects/particle_clip_masks.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/ui_fixture.h"

namespace framework::plugins {
namespace {

class VisualComponents : public test::UiFixture {};

TEST_F(VisualComponents, AGradientRepaintsItsGraphicFromBottomToTop) {
    engine::Object& bar = Box("bar", {0, 0}, {100, 40}, nullptr, false);
    auto& image = bar.Add<engine::Image>();
    image.color = {1, 0, 0, 0.5f};  // replaced, not multiplied
    auto& gradient = bar.Add<Gradient>();
    // Asks the image for its mesh on each call, so every loop below sees the colours as they are
    // after the latest change.
    auto corners = [&] {
        std::vector<std::pair<float, engine::Color>> out;
        for (const engine::UiVertex& v : image.Mesh().vertices) out.emplace_back(v.position.y, v.color);
        return out;
    };
    for (auto& [y, color] : corners()) {
        // The bar is centred on 0 and 40 high, so its corners lie at y = 20 and y = -20 and the
        // sign tells top from bottom. White above black is what a gradient gives before any colour
        // is set.
        EXPECT_EQ(color, y > 0 ? engine::Color::White() : engine::Color::Black()) << y;
    }

    gradient.SetTopColor({0, 0, 1, 1});
    // The alpha of 0 shows that transparency comes from the gradient too, not from the image's
    // 0.5.
    gradient.SetBottomColor({1, 1, 1, 0});
    for (auto& [y, color] : corners()) {
        EXPECT_EQ(color, (y > 0 ? engine::Color{0, 0, 1, 1} : engine::Color{1, 1, 1, 0})) << y;
    }

    gradient.SetEnabled(false);
    for (auto& [y, color] : corners()) EXPECT_EQ(color, image.color) << "off, the graphic's own colour";
}

TEST_F(VisualComponents, ClipRectsGoToTheSharedMaterialsBelow) {
    // The window spans x from -667 to 0 and y from -187.5 to 187.5. Divided by half the 1334 by
    // 750 canvas, 667 and 375, that is -1 to 0 and -0.5 to 0.5. The vector holds the lower x and
    // y, then the upper x and y.
    engine::Object& window = Box("window", {-333.5f, 0}, {667, 375}, nullptr, false);
    engine::Object& smoke = world.CreateObject("smoke", &window);
    auto& puff = smoke.Add<engine::MeshRenderer>();
    auto shared = engine::Material::Make("effect");
    puff.material = shared;
    engine::Object& other = world.CreateObject("other", &window);
    auto& bare = other.Add<engine::MeshRenderer>();  // no material: nothing to set
    // Elsewhere, with the same material: it clips to the window too.
    auto& outside = world.CreateObject("outside", canvasObject).Add<engine::MeshRenderer>();
    outside.material = shared;
    auto& clip = window.Add<SetClipRect>();
    Frame();
    ASSERT_TRUE(shared->vectors.contains("_ClipRect"));
    glm::vec4 rect = shared->vectors.at("_ClipRect");
    EXPECT_NEAR(rect.x, -1, 1e-4);
    EXPECT_NEAR(rect.y, -0.5f, 1e-4);
    EXPECT_NEAR(rect.z, 0, 1e-4);
    EXPECT_NEAR(rect.w, 0.5f, 1e-4);
    EXPECT_EQ(puff.material, shared) << "set on the shared material, not on a copy";
    EXPECT_EQ(outside.material, shared);
    EXPECT_EQ(bare.material, nullptr);

    // Only the given drawables; components that are not drawables are skipped.
    window.rect()->SetSizeDelta({1334, 750});
    window.rect()->SetAnchoredPosition({0, 0});
    auto own = engine::Material::Make("effect");
    // A material of its own separates the two cases: the explicit call must write to `own` and
    // leave `shared`, which `outside` still uses, at its old rectangle.
    puff.material = own;
    std::vector<engine::Component*> given{&puff, &clip};
    clip.SetRectInChildren(&given);
    // The window now covers the whole canvas, so each side lies at -1 or 1.
    EXPECT_EQ(own->vectors.at("_ClipRect"), glm::vec4(-1, -1, 1, 1));
    EXPECT_EQ(shared->vectors.at("_ClipRect"), rect) << "not given, left as it was";
}

TEST_F(VisualComponents, ThroughAPerspectiveCameraTheClipRectIsScaledByTheCanvasDistance) {
    auto& camera = world.CreateObject("camera").Add<engine::Camera>();
    camera.orthographic = false;
    // The camera stands 500 in front of the canvas plane, and that distance is the factor expected
    // below.
    camera.transform().SetPosition({0, 0, -500});
    canvas->camera = &camera;
    engine::Object& window = Box("window", {0, 0}, {1334, 750}, nullptr, false);
    auto& puff = world.CreateObject("smoke", &window).Add<engine::MeshRenderer>();
    auto material = engine::Material::Make("effect");
    puff.material = material;
    window.Add<SetClipRect>();
    Frame();
    glm::vec4 onScreen = effects::ScreenClipRect(window);
    // Guards the comparison: if the rectangle were all zeros, scaling it by any factor would
    // match.
    ASSERT_GT(onScreen.z, 0);
    glm::vec4 rect = material->vectors.at("_ClipRect");
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rect[i], onScreen[i] * 500, 1e-2) << i;
}

TEST_F(VisualComponents, ChildMeshesMergeIntoOneObjectInWorldSpace) {
    engine::Object& stall = world.CreateObject("stall");
    // An offset on the parent, so vertices that were merged in local coordinates would show up as
    // wrong positions.
    stall.transform().SetPosition({100, 0, 0});
    auto triangle = [&](std::string name, glm::vec3 at, engine::Color tint) -> engine::MeshRenderer& {
        engine::Object& part = world.CreateObject(std::move(name), &stall);
        part.transform().SetLocalPosition(at);
        auto& mesh = part.Add<engine::MeshRenderer>();
        mesh.mesh.vertices = {{{0, 0, 0}}, {{10, 0, 0}}, {{0, 10, 0}}};
        mesh.mesh.indices = {0, 1, 2};
        mesh.color = tint;
        return mesh;
    };
    // The roof has no material, so the merged object has to take the one from the sign, the second
    // part.
    engine::MeshRenderer& roof = triangle("roof", {0, 50, 0}, {1, 0, 0, 1});
    engine::MeshRenderer& sign = triangle("sign", {20, 0, 0}, engine::Color::White());
    auto tiles = engine::Material::Make("effect");
    sign.material = tiles;
    auto& combine = stall.Add<CombineChildrenMeshes>();
    Frame();

    engine::Object* merged = combine.combined();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->name(), "combineGameObj");
    // Without a parent the merged object adds no offset of its own to vertices that are already in
    // world space.
    EXPECT_EQ(merged->parent(), nullptr);
    EXPECT_FALSE(roof.object().activeSelf());
    EXPECT_FALSE(sign.object().activeSelf());
    auto* renderer = merged->Get<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->material, tiles) << "the first material found";
    ASSERT_EQ(renderer->mesh.vertices.size(), 6u);
    EXPECT_EQ(renderer->mesh.vertices[0].position, glm::vec3(100, 50, 0));
    EXPECT_EQ(renderer->mesh.vertices[0].color, (engine::Color{1, 0, 0, 1})) << "each part keeps its tint";
    // Vertex 4 is the sign's second corner: 100 from the stall, 20 from the sign and 10 within the
    // triangle make 130.
    EXPECT_EQ(renderer->mesh.vertices[4].position, glm::vec3(130, 0, 0));
    // The second part's indices 0, 1, 2 are moved up by the three vertices before them, to 3, 4,
    // 5.
    EXPECT_EQ(renderer->mesh.indices, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace framework::plugins
