#include "gameplay/results/result_effects.h"

#include "engine/scene/ref.h"
#include "engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace {

// The screen is 200 x 100 design units round the origin; a piece is 10 units square.
class Confetti : public test::UiTest {
protected:
    engine::Ref<engine::Object> Piece(engine::Object& canvas, glm::vec2 at, glm::vec2 speed) {
        engine::Object& node = world.CreateObject("piece", &canvas, true);
        node.rect()->SetSizeDelta({10, 10});
        node.rect()->SetAnchoredPosition(at);
        auto& piece = node.Add<gameplay::CaiDaiItem>();
        // Past its slowdown, at a steady speed.
        piece.slowdownRate = 1;
        piece.slowdownTimeLeft = 0;
        piece.xMoveOri = speed.x;
        piece.yMoveOri = speed.y;
        return engine::Ref<engine::Object>(&node);
    }
};

TEST_F(Confetti, APieceGoesOnceItHasLeftTheScreenForGoodAndNotBefore) {
    struct Case {
        const char* what;
        glm::vec2 at, speed;
        bool keptAfterHalfASecond;
    };
    const Case cases[] = {
        {"out through the right", {60, 0}, {300, 0}, false},
        {"out through the bottom", {0, -20}, {0, -300}, false},
        {"off the left edge but coming in", {-130, 0}, {40, 0}, true},
        {"below the screen but rising into it", {0, -70}, {0, 30}, true},
        {"drifting slowly on the screen", {0, 0}, {10, 10}, true},
        {"wholly off the right, moving along the edge", {130, 0}, {0, 40}, true},
    };
    engine::Object& canvas = MakeCanvas();
    canvas.Get<engine::Canvas>()->FitScreen();
    std::vector<engine::Ref<engine::Object>> pieces;
    for (const Case& c : cases) pieces.push_back(Piece(canvas, c.at, c.speed));
    StepUndrawn(30);
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(bool(pieces[i]), cases[i].keptAfterHalfASecond) << cases[i].what;
}

}  // namespace
