// The stall's sounds that must stop at their moment: each griddle's burn
// warning, which only its own reset or the level's end silences, and the
// board's chopping, cut when the meat is chopped.

#include "stores/RouJiaMo/rou_jia_mo_kitchen.h"
#include "stores/kitchen_sounds.h"

#include "framework/config/app_context.h"

namespace {

using kit::CommonMakeState;

class StallSounds : public test::RouJiaMoKitchen {
protected:
    test::KitchenSounds sounds{world};
};

TEST_F(StallSounds, AGriddlesBurnWarningStopsWithItsOwnResetAndAtTheLevelsEnd) {
    grades[311] = 2;  // two griddles
    Open(326);
    Tap(Find("sources/dough"));
    Frame();
    Tap(Find("sources/dough"));
    Wait(8.867 + 9 + 0.3);
    kit::Cooker& first = *Buns().Cookers().at(0);
    kit::Cooker& second = *Buns().Cookers().at(1);
    ASSERT_EQ(first.curState, CommonMakeState::Hu);
    ASSERT_EQ(second.curState, CommonMakeState::Hu);
    ASSERT_EQ(sounds.Ringing("bbq_burnt"), 2);
    kit::SoundId secondWarning = second.makeBurntAudioIdx;

    DoubleTap(first.tapArea->object());  // into the bin
    Frame();
    ASSERT_EQ(first.curState, CommonMakeState::Reset);
    EXPECT_FALSE(sounds.IsOn(first.makeBurntAudioIdx));
    EXPECT_TRUE(sounds.IsOn(secondWarning)) << "the other griddle still warns";

    Send(gamecore::GameEvent::Game_End);
    Frame();
    EXPECT_EQ(second.curState, CommonMakeState::Hu) << "the level's end leaves it as it is";
    EXPECT_EQ(sounds.Ringing("bbq_burnt"), 0) << "but silent";
}

// Whatever the frame rate, also where the chopping has played its last
// sound a frame before the meat is chopped: that sound is cut too.
TEST_F(StallSounds, TheChoppingIsCutWhenTheMeatIsChopped) {
    struct Case {
        bool firstChop;
        int boardGrade;
        double frame;    // seconds a frame
        double chopped;  // seconds to the chopped meat
    };
    const Case cases[] = {
        {true, 1, 1.0 / 60, 3},    {false, 1, 1.0 / 60, 7},     {false, 1, 0.07, 7},
        {false, 2, 0.0123, 4.667}, {false, 3, 1.0 / 60, 2.333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.firstChop ? "first chop" : "later chop") << ", grade "
                                        << c.boardGrade << ", frames of " << c.frame << " s");
        ASSERT_TRUE(framework::Preferences()->SetInt("Is_First_Use_Cai_Ban", c.firstChop ? 1 : 0));
        grades[315] = c.boardGrade;
        if (kitchen) world.DestroyNow(*kitchen);
        Open(326);
        Tap(Find("sources/board"));
        for (double t = c.frame; t < c.chopped - 0.15; t += c.frame) Frame(c.frame);
        EXPECT_GT(sounds.Ringing("qie_cai"), 0);
        for (double t = 0; t < 0.5; t += c.frame) Frame(c.frame);
        EXPECT_EQ(sounds.Ringing("qie_cai"), 0) << "every chop still heard is cut";
    }
}

}  // namespace
