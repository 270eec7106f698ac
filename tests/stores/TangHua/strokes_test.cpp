// The slab's patterns as a player draws them: each pattern drawn with a
// mouse's ordinary care, in either direction, from any point of a loop,
// turned a little and stretched, is taken as its shape at least 19 times in
// 20 and almost never as another; scribbles are taken as nothing. On the
// real slab: the shapes a level takes, the surface's corners clear of the help
// button, and a shape's lesson.

#include "stores/TangHua/tang_hua_kitchen.h"

#include "playerdata/localization/localization.h"

#include "engine/input/raycast.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

namespace {

using framework::ui::ResampleStroke;
using tanghua::MakeTangHua;
using Line = std::vector<glm::vec2>;

// A hand-drawn copy of a pattern: a few degrees turned, stretched, wavering slowly and trembling a little.
Line Drawn(const framework::ui::DrawnPattern& pattern, std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0, 1);
    std::normal_distribution<float> tremble(0, 1);
    Line line = pattern.points;
    if (pattern.closed) {
        std::rotate(line.begin(), line.begin() + long(unit(random) * float(line.size())), line.end());
        line.push_back(line.front());
    }
    Line dense = ResampleStroke(line, 80);
    if (unit(random) < 0.5f) std::reverse(dense.begin(), dense.end());
    float turn = (unit(random) - 0.5f) * 24 * 3.14159f / 180;
    glm::vec2 stretch{0.7f + 0.6f * unit(random), 0};
    stretch.y = stretch.x * (0.85f + 0.3f * unit(random));
    float phaseX = unit(random) * 6.28f, phaseY = unit(random) * 6.28f;
    constexpr float kWaver = 0.06f * 160, kTremble = 0.03f * 160;
    glm::vec2 shake{0};
    Line out;
    for (size_t i = 0; i < dense.size(); ++i) {
        float t = float(i) / float(dense.size());
        shake = shake * 0.7f + glm::vec2(tremble(random), tremble(random)) * kTremble;
        glm::vec2 p = dense[i] + shake +
                      kWaver * glm::vec2(std::sin(t * 9.42f + phaseX), std::sin(t * 12.57f + phaseY));
        p = {p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)};
        out.push_back(p * stretch);
    }
    return out;
}

class SugarArtStrokes : public test::TangHuaKitchen {};

TEST_F(SugarArtStrokes, EachPatternDrawnWithOrdinaryCareIsItsShapeAndNoOther) {
    Open(482);
    auto& pad = *Painting().drawDetector;
    const auto& matcher = pad.matcher();
    std::mt19937 random(20261231);
    constexpr int kTries = 200;
    for (auto& pattern : pad.patterns) {
        auto shape = MakeTangHua::RecognizeShape(pattern.id);
        int taken = 0, wrong = 0;
        for (int i = 0; i < kTries; ++i) {
            auto match = matcher.Recognize(Drawn(pattern, random));
            if (!match) continue;
            (MakeTangHua::RecognizeShape(match.id) == shape ? taken : wrong)++;
        }
        std::cout << fmt::format("{:<7} taken {:5.1f}%  wrong {:4.1f}%\n", pattern.id, 100.0 * taken / kTries,
                                 100.0 * wrong / kTries);
        EXPECT_GE(taken, kTries * 19 / 20) << pattern.id;
        EXPECT_LE(wrong, kTries / 100) << pattern.id;
    }
    int scribbles = 0;
    std::uniform_real_distribution<float> anywhere(-120, 120);
    for (int i = 0; i < kTries; ++i) {
        Line scribble;
        for (int k = 0; k < 7; ++k) scribble.push_back({anywhere(random), anywhere(random)});
        if (matcher.Recognize(scribble)) ++scribbles;
    }
    std::cout << fmt::format("scribbles taken {:.1f}%\n", 100.0 * scribbles / kTries);
    EXPECT_LE(scribbles, kTries / 10);
}

// A shape drawn on the real slab by a drag through the hit test is poured;
// one the level does not open, or a U before the first circle of the first
// lesson, is refused with a tip and the slab waits for the next stroke.
TEST_F(SugarArtStrokes, TheSlabPoursOnlyTheShapesTheLevelTakesNow) {
    playerdata::Localization texts(playerdata::Localization::Read(library));  // for the refusal's tip
    texts.SetLanguage("en");
    texts.MakeActive();
    Open(452);
    Draw("M");
    EXPECT_EQ(Painting().curMakeConfig.shape, tanghua::TangHuaShape::None) << "no M in this level";
    EXPECT_TRUE(Painting().drawDetector->object().activeSelf());
    Draw("U1");
    EXPECT_EQ(Painting().curMakeConfig.shape, tanghua::TangHuaShape::U);
    EXPECT_FALSE(Painting().drawDetector->object().activeSelf());
    EXPECT_TRUE(Painting().tapArea->object().activeSelf());
}

// A stroke may begin anywhere on the drawing surface, in its corners too: the
// help button beside it never takes the press.
TEST_F(SugarArtStrokes, EveryCornerOfTheSurfaceTakesTheStrokeNotTheHelpButton) {
    Open(487);
    engine::Object& pad = Painting().drawDetector->object();
    ASSERT_TRUE(pad.activeInHierarchy());
    const glm::vec2 inset = pad.rect()->size() / 2.0f - glm::vec2(2);
    for (glm::vec2 corner : {inset, -inset, glm::vec2(inset.x, -inset.y), glm::vec2(-inset.x, inset.y)}) {
        engine::RaycastHit top = engine::RaycastTop(world, ScreenOf(pad, corner));
        EXPECT_EQ(top.object, &pad) << "a press at the corner " << corner.x << ", " << corner.y << " reaches "
                                    << (top.object ? top.object->Path() : "nothing");
    }
}

// A shape's lesson traces it over its outline once the visitor orders; each
// taken stroke hides the hand, which comes back once the painting has left
// the slab, until the shape has been drawn twice.
TEST_F(SugarArtStrokes, AShapesLessonTracesItUntilItHasBeenDrawnTwice) {
    Open(455);
    engine::Object& guide = Painting().tangHuaGuide->object();
    EXPECT_FALSE(guide.activeSelf());
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::NPC_Dian_Can);
    Frame();
    ASSERT_TRUE(guide.activeSelf()) << "the visitor's order starts the lesson";
    for (int drawn = 1; drawn <= 2; ++drawn) {
        SCOPED_TRACE("drawing " + std::to_string(drawn));
        Draw("Z");
        ASSERT_EQ(Painting().curMakeConfig.shape, tanghua::TangHuaShape::Z);
        EXPECT_FALSE(guide.activeSelf()) << "a taken stroke hides the hand";
        Tap(*Painting().srcGun);  // the stick, then the painting off the slab into the basket
        Wait(2);
        ASSERT_TRUE(Painting().doneTangHua);
        Tap(Painting().tapArea->object());
        Wait(1);
        EXPECT_FALSE(Painting().doneTangHua) << "the slab is free again";
        EXPECT_EQ(guide.activeSelf(), drawn < 2) << "the hand comes back only while a drawing is still owed";
    }
}

}  // namespace
