// The win screen's confetti bursts out, slows to a drift, and after a while
// fades away and switches itself off, so that the screen comes to rest.

#include "gameplay/results/result_effects.h"

#include "support/ui_fixture.h"

#include "engine/ui/image.h"

#include <gtest/gtest.h>

namespace {

class Confetti : public test::UiFixture {
protected:
    // A piece that bursts up at 400 units a second and slows to a tenth of it.
    gameplay::CaiDaiItem& Piece(float alpha) {
        engine::Object& piece = world.CreateObject("piece", canvasObject, false);
        piece.Add<engine::Image>().color.a = alpha;
        auto& item = piece.Add<gameplay::CaiDaiItem>();  // drew its speeds as it was made
        item.slowdownTime = item.slowdownTimeLeft = 0.5f;
        item.xMoveOri = item.xMove = item.xMoveOffset = 0;
        item.yMoveOri = item.yMove = 400;
        item.yMoveOffset = (item.slowdownRate - 1) * 400;
        piece.SetActive(true);
        return item;
    }
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
    }
};

TEST_F(Confetti, APieceDriftsThenFadesFromItsOwnAlphaAndGoes) {
    gameplay::CaiDaiItem& item = Piece(0.8f);
    engine::Image& image = *item.object().Get<engine::Image>();
    Wait(0.5);  // the burst, slowing
    float afterBurst = item.transform().localPosition().y;
    EXPECT_GT(afterBurst, 100);
    Wait(1);
    EXPECT_NEAR(item.transform().localPosition().y - afterBurst, 40, 2) << "drifts at a tenth of its speed";
    EXPECT_FLOAT_EQ(image.color.a, 0.8f) << "no fade before the drift's end";
    Wait(gameplay::CaiDaiItem::kDriftSeconds - 1 - gameplay::CaiDaiItem::kFadeSeconds / 2);
    EXPECT_NEAR(image.color.a, 0.4f, 0.05f) << "halfway through the fade";
    EXPECT_TRUE(item.object().activeSelf());
    Wait(gameplay::CaiDaiItem::kFadeSeconds / 2 + 0.05);
    EXPECT_FALSE(item.object().activeSelf()) << "a faded piece keeps the screen moving no longer";
}

}  // namespace
