// Every tip of the stall's lessons points at what its step asks to be tapped,
// in the player's own words (a widened board is the one that strays over its
// target), on every screen shape the game meets: the tail ends over the
// target, the board leaves it in sight and stays on the screen.

#include "stores/JianBing/guided_griddle.h"

#include "gamecore/level/store_level.h"
#include "playerdata/localization/localization.h"

#include <functional>

namespace {

class LessonTips : public test::GuidedGriddle {
protected:
    LessonTips() : texts(playerdata::Localization::Read(library)) { texts.MakeActive(); }

    void Hook(std::string_view name) {
        static_cast<gamecore::StoreLevel*>(level)->OnStationHook(name, &griddle());
    }
    void ExpectBoardOnScreen() const {
        auto [low, high] = WorldBox(overlay->Get<gameplay::Guide>()->tipsBoard->object());
        auto [screenLow, screenHigh] = WorldBox(*canvasObject);
        EXPECT_TRUE(low.x >= screenLow.x && low.y >= screenLow.y && high.x <= screenHigh.x &&
                    high.y <= screenHigh.y)
            << "the board (" << low.x << ", " << low.y << ") to (" << high.x << ", " << high.y
            << ") runs off the screen";
    }

    playerdata::Localization texts;
};

TEST_F(LessonTips, EachTailEndsOverItsTarget) {
    struct Case {
        int level;
        int step;
        std::function<void()> bringUp;
    };
    auto hook = [this](std::string_view name) { return [this, name] { Hook(name); }; };
    const Case cases[] = {
        {101, 101001, [this] { VisitorOrders(); }},
        {101, 101002, hook("OnTanMianFinished")},
        {101, 101003, hook("OnTanJiDan1Finished")},
        {101, 101004, hook("OnJianBingDone")},
        {101, 101005, hook("OnJianBingHu")},
        {101, 101006, hook("GuideDiuQi")},
        {102, 102001, hook("OnTanJiDan1Finished")},
        // The fold is asked for once the dough stick lies on the cooked egg.
        {102, 102002,
         [this] {
             Tap(Find("sources/batter"));
             Wait(1.6);
             Tap(Find("sources/eggs"));
             Wait(3.1);
             Tap(Find("sources/youtiao"));
         }},
        // The soy milk's step waits for the first full cup.
        {104, 104001,
         [this] {
             VisitorOrders();
             Send(gamecore::GameEvent::Rush_Time_Started);
             Wait(7.3);
         }},
    };
    // In design units: a 4:3 window (1024x768) fits the kitchen's width, the
    // others its height (1334x750, 1750x750, and 2400x750 or 1600x500).
    for (glm::vec2 screen :
         {glm::vec2(1334, 1000), glm::vec2(1334, 750), glm::vec2(1750, 750), glm::vec2(2400, 750)}) {
        canvasObject->rect()->SetSizeDelta(screen);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "step " << c.step << " on " << screen.x << " x " << screen.y);
            Play(c.level);
            c.bringUp();
            ASSERT_EQ(Shown(), c.step);
            ExpectTipPointsAtTarget();
            ExpectBoardOnScreen();
        }
    }
}

}  // namespace
