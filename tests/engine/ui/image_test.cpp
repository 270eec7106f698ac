/*
 * Checks the geometry and pixels an Image produces for its filled, sliced and tiled types, and
 * when its mesh is made anew. Some tests ask for the mesh directly and measure its area and
 * centre, which needs no drawing. Others draw a frame and read single pixels, with the canvas
 * centre as the origin and y pointing up. The last two count mesh builds or add a modifier, to
 * show that kept results follow later changes.
 */
#include "engine/ui/image.h"

#include "engine/ui/image_mesh.h"
#include "ui_fixture.h"

namespace {

using namespace engine;

// Area and centre of a mesh's triangles.
std::pair<float, glm::vec2> AreaAndCentre(const MeshBuilder& mesh) {
    float area = 0;
    glm::vec2 weighted(0);
    // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap round to a huge
    // number for an empty mesh.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::vec2 a(mesh.vertices[mesh.indices[i]].position), b(mesh.vertices[mesh.indices[i + 1]].position),
            c(mesh.vertices[mesh.indices[i + 2]].position);
        // Half the cross product of two sides; abs makes the winding irrelevant. Overlapping
        // triangles count twice, so a wrong total also reveals overlap. A 100 x 100 quad gives two
        // parts of 5000.
        float part = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        area += part;
        weighted += part * (a + b + c) / 3.0f;
    }
    // An empty mesh has no area to divide by, so its centre is reported as the origin.
    return {area, area > 0 ? weighted / area : glm::vec2(0)};
}

class ImageTest : public test::UiTest {};

// Moves the mesh it is given by a fixed step.
class Shift : public Component, public MeshModifier {
    COMPONENT(Shift, Component)

public:
    void ModifyMesh(const Graphic&, MeshBuilder& mesh) override {
        // Moves the centre by 10 and leaves the area alone, so one look at the centre's x tells
        // whether the modifier ran.
        for (UiVertex& v : mesh.vertices) v.position.x += 10;
    }
};
DEFINE_COMPONENT(Shift);

struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    glm::vec2 centre;  // of the filled part, on a 100 x 100 rectangle centred at the origin
};

TEST_F(ImageTest, FillsCoverTheirShareFromTheirOrigin) {
    // Area alone can't tell which side was filled, so each case also gives a centre. Horizontal
    // from origin 0 at 0.25 covers x from -50 to -25, centre -37.5. Radial90 from origin 0,
    // anticlockwise at 0.5, leaves the triangle (-50, -50), (50, -50), (50, 50), whose centre is
    // (50/3, -50/3).
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0, true, 0.25f, {-37.5f, 0}},
        {FillMethod::Horizontal, 1, true, 0.25f, {37.5f, 0}},
        {FillMethod::Vertical, 1, true, 0.5f, {0, 25}},
        // From the bottom, clockwise goes left first.
        {FillMethod::Radial360, 0, true, 0.5f, {-25, 0}},
        {FillMethod::Radial360, 0, false, 0.5f, {25, 0}},
        {FillMethod::Radial360, 2, true, 0.25f, {25, 25}},
        {FillMethod::Radial180, 0, true, 0.5f, {-25, 0}},
        {FillMethod::Radial90, 0, false, 0.5f, {50.0f / 3, -50.0f / 3}},
        {FillMethod::Radial90, 0, true, 0.5f, {-50.0f / 3, 50.0f / 3}},
    };
    Object& canvas = MakeCanvas();
    for (const FillCase& c : cases) {
        // The boxes of all cases pile up on one canvas, which does no harm because each mesh is
        // measured by itself and nothing is drawn.
        Image& image = Box(canvas, {0, 0}, {100, 100});
        image.type = ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        auto [area, centre] = AreaAndCentre(image.Mesh());
        SCOPED_TRACE(std::string(EnumName(c.method)) + " origin " + std::to_string(c.origin));
        EXPECT_NEAR(area, 10000 * c.amount, 1);
        EXPECT_NEAR(centre.x, c.centre.x, 0.5f);
        EXPECT_NEAR(centre.y, c.centre.y, 0.5f);
    }
}

TEST_F(ImageTest, EmptyAndFullFills) {
    Object& canvas = MakeCanvas();
    Image& image = Box(canvas, {0, 0}, {100, 100});
    image.type = ImageType::Filled;
    // Amounts outside 0 to 1 are held to that range: -1 gives no triangles at all, and 3 gives the
    // full 10000 and not three times as much.
    image.SetFillAmount(-1);
    EXPECT_TRUE(image.Mesh().indices.empty());
    image.SetFillAmount(3);
    EXPECT_NEAR(AreaAndCentre(image.Mesh()).first, 10000, 0.01f);
}

TEST_F(ImageTest, RadialFillAtHalfDrawsHalf) {
    Object& canvas = MakeCanvas();
    Image& image = Box(canvas, {0, 0}, {80, 80}, 0xff0000ff);
    image.type = ImageType::Filled;
    image.fillAmount = 0.5f;
    DrawFrame();
    // One point in each quarter, 20 units from the centre both ways: the left half is red and the
    // right half shows the black background.
    EXPECT_EQ(At(-20, 20), 0xff0000ffu);
    EXPECT_EQ(At(-20, -20), 0xff0000ffu);
    EXPECT_EQ(At(20, 20), 0x000000ffu);
    EXPECT_EQ(At(20, -20), 0x000000ffu);
}

// A 9 x 9 picture with 3-pixel borders: corners red, edges green, middle blue.
std::shared_ptr<Sprite> NineSlice() {
    std::vector<uint32_t> rgba;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Counts on how many axes the pixel lies in a border: (0, 0) gives 2 and is a corner,
            // (4, 0) gives 1 and is an edge, (4, 4) gives 0 and is the middle.
            int edges = (x < 3 || x >= 6) + (y < 3 || y >= 6);
            rgba.push_back(edges == 2 ? 0xff0000ff : edges == 1 ? 0x00ff00ff : 0x0000ffff);
        }
    }
    return test::MakeSprite(9, 9, rgba, {9, 9}, {3, 3, 3, 3});
}

TEST_F(ImageTest, SlicedCornersKeepTheirSize) {
    Object& canvas = MakeCanvas();
    Image& image = Box(canvas, {0, 0}, {120, 60});
    image.SetSprite(NineSlice());
    image.type = ImageType::Sliced;
    DrawFrame();
    Keep("sliced");
    // The rectangle runs from (-60, -30) to (60, 30); pixel centres sit half a unit in.
    for (glm::vec2 corner :
         {glm::vec2(-60, 30), glm::vec2(57, 30), glm::vec2(-60, -27), glm::vec2(57, -27)}) {
        // Each listed point is the upper left of a 3 x 3 corner block. The two samples hit its
        // first and last pixel on the diagonal, so a corner stretched or shrunk by the slicing
        // would show.
        EXPECT_EQ(At(corner.x + 0.5f, corner.y - 0.5f), 0xff0000ffu);
        EXPECT_EQ(At(corner.x + 2.5f, corner.y - 2.5f), 0xff0000ffu);
    }
    EXPECT_EQ(At(-56.5f, 29.5f), 0x00ff00ffu) << "the top edge starts right after the corner";
    EXPECT_EQ(At(0, 0), 0x0000ffffu);

    image.fillCenter = false;
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0x000000ffu);
    EXPECT_EQ(At(-59.5f, 0), 0x00ff00ffu);
}

// Along an axis drawn at the sprite's own size the slices map it at one scale: one quad draws them,
// with the same pixels. A hollow middle keeps its cells apart, to be left out.
TEST_F(ImageTest, SlicesAtTheSpritesOwnScaleDrawAsOneQuad) {
    Object& canvas = MakeCanvas();
    Image& image = Box(canvas, {0, 0.5f}, {120, 9});  // rows of whole pixels, -4 to 5
    image.SetSprite(NineSlice());
    image.type = ImageType::Sliced;
    // The height of 9 equals the sprite's, so the three rows merge into one. The width of 120
    // stretches the middle column, so the columns stay apart; a quad takes six indices.
    EXPECT_EQ(image.Mesh().indices.size(), 3u * 6u) << "three columns of one row";
    DrawFrame();
    for (float x : {-59.5f, -57.5f, -56.5f, 0.0f, 56.5f, 59.5f}) {
        SCOPED_TRACE(x);
        bool corner = x < -57 || x > 57;
        EXPECT_EQ(At(x, 4.5f), corner ? 0xff0000ffu : 0x00ff00ffu);
        EXPECT_EQ(At(x, -3.5f), corner ? 0xff0000ffu : 0x00ff00ffu);
        EXPECT_EQ(At(x, 0.5f), corner ? 0x00ff00ffu : 0x0000ffffu);
    }
    image.fillCenter = false;
    // Nine cells less the hollow middle.
    EXPECT_EQ(image.Mesh().indices.size(), 8u * 6u);
}

TEST_F(ImageTest, SlicesSmallerThanTheirBordersShrinkTheBordersInsteadOfOverlapping) {
    Object& canvas = MakeCanvas();
    Image& image = Box(canvas, {0, 0}, {4, 30});
    image.SetSprite(NineSlice());
    image.type = ImageType::Sliced;
    // Borders of 3 + 3 don't fit into a width of 4. Kept at full size they would run from -2 to 1
    // and from -1 to 2, and the shared strip would push the area above 120.
    for (const UiVertex& v : image.Mesh().vertices) {
        EXPECT_GE(v.position.x, -2);
        EXPECT_LE(v.position.x, 2);
    }
    EXPECT_NEAR(AreaAndCentre(image.Mesh()).first, 4 * 30, 0.01f);
}

TEST_F(ImageTest, TilesRepeatTheMiddleAtItsNaturalSize) {
    Object& canvas = MakeCanvas();
    Image& image = Box(canvas, {0, 0}, {30, 9});
    image.SetSprite(test::MakeSprite(2, 1, {0xff0000ff, 0x00ff00ff}, {10, 9}));
    image.type = ImageType::Tiled;
    // Each tile is 10 x 9 units, so a 30 x 9 box takes three in one row. The first spans -15 to
    // -5, red up to -10 and green after it.
    EXPECT_EQ(image.Mesh().indices.size(), 3u * 6u);
    DrawFrame();
    EXPECT_EQ(At(-14.5f, 0), 0xff0000ffu);
    EXPECT_EQ(At(-5.5f, 0), 0x00ff00ffu);
    EXPECT_EQ(At(-4.5f, 0), 0xff0000ffu) << "the second tile starts at 10 units";
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAndNativeSizeTakesItsSize) {
    Object& canvas = MakeCanvas();
    Image& image = Box(canvas, {0, 0}, {100, 100});
    image.SetSprite(test::SolidSprite(0xffffffff, {40, 20}));
    image.preserveAspect = true;
    auto [area, centre] = AreaAndCentre(image.Mesh());
    // A 40 x 20 sprite can grow 2.5 times before its width fills the box, which makes it 100 x 50.
    EXPECT_NEAR(area, 100 * 50, 0.01f);
    EXPECT_NEAR(centre.y, 0, 0.01f);
    image.SetNativeSize();
    EXPECT_EQ(image.rect()->size(), glm::vec2(40, 20));
    EXPECT_EQ(image.preferredWidth(), 40);
}

TEST_F(ImageTest, MeshesAreRebuiltOnlyWhenSomethingChanged) {
    Object& canvas = MakeCanvas();
    Image& image = Box(canvas, {0, 0}, {100, 100});
    image.type = ImageType::Filled;
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(image.meshBuilds(), 1u);
    image.object().transform().SetLocalPosition({5, 5, 0});  // the mesh is local: moving needs no rebuild
    DrawFrame();
    EXPECT_EQ(image.meshBuilds(), 1u);
    image.fillAmount = 0.5f;  // written directly, as a tween would
    DrawFrame();
    EXPECT_EQ(image.meshBuilds(), 2u);
    // Colour and size both change before the next frame, yet they cost a single rebuild.
    image.color = Color::Black();
    image.rect()->SetSizeDelta({50, 50});
    DrawFrame();
    EXPECT_EQ(image.meshBuilds(), 3u);
}

// Modifiers are found once and kept, so one added or taken away later must still count.
TEST_F(ImageTest, AModifierAddedOrTakenAwayLaterReworksTheMesh) {
    Object& canvas = MakeCanvas();
    Image& image = Box(canvas, {0, 0}, {100, 100});
    // Asking for the mesh before the modifier exists matters: it makes the image settle on having
    // none, which Add must then undo.
    EXPECT_NEAR(AreaAndCentre(image.Mesh()).second.x, 0, 0.01f);
    Shift& shift = image.object().Add<Shift>();
    EXPECT_NEAR(AreaAndCentre(image.Mesh()).second.x, 10, 0.01f);
    shift.SetEnabled(false);
    EXPECT_NEAR(AreaAndCentre(image.Mesh()).second.x, 0, 0.01f) << "a disabled modifier does nothing";
    shift.SetEnabled(true);
    EXPECT_NEAR(AreaAndCentre(image.Mesh()).second.x, 10, 0.01f);
    // Destroys the component and leaves its object alive; the shift reference must not be used
    // afterwards.
    world.DestroyNow(shift);
    EXPECT_NEAR(AreaAndCentre(image.Mesh()).second.x, 0, 0.01f);
}

}  // namespace
