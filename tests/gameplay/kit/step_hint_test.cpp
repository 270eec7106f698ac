// A lesson's pulse that follows a made-up griddle's steps: it pulses at its
// step while the level lets the player cook, and when cooking is allowed
// again it asks whether the griddle still waits there.

#include "gameplay/kit/step_hint.h"

#include "gameplay/kit/running_level.h"

#include "engine/scene/transform.h"

#include <gtest/gtest.h>

namespace {

// The steps the made-up griddle can report. The hint follows WaitsForEgg, and a report of Rolling
// has to stop it.
enum class Griddle { Empty, WaitsForEgg, Rolling };
constexpr std::string_view kStepEvent = "Test_Griddle_Step_Change";

class EggHint : public kit::StepHint {
    COMPONENT(EggHint, kit::StepHint)

public:
    Griddle step = Griddle::WaitsForEgg;
    int lastLevel = 0;
    bool waiting = false;  // what the griddle answers when cooking is allowed again

protected:
    void OnStart() override {
        // Returning before FollowStep leaves the hint without a step to follow, so no event can
        // start it: the tests see a pulse with lastLevel 103 and none with 102.
        if (!InLevelsUpTo(lastLevel)) return;
        // The lambda reads `waiting` when it is called, not here, so a test can change the
        // griddle's answer after the hint has started.
        FollowStep(kStepEvent, step, [this] { return waiting; });
    }
};
DEFINE_COMPONENT(EggHint);

class StepHintTest : public test::RunningLevel {
protected:
    EggHint& Make(int lastLevel) {
        // Created inactive because OnStart reads lastLevel and the hint needs its anim: both are
        // set before SetActive and Step(0) let it start.
        engine::Object& o = world.CreateObject("hint", nullptr, false);
        auto& hint = o.Add<EggHint>();
        hint.anim = engine::Ref<engine::TweenScale>(&o.Add<engine::TweenScale>());
        hint.anim->SetEnabled(false);
        hint.lastLevel = lastLevel;
        o.SetActive(true);
        world.Step(0);
        return hint;
    }
    static void Tell(Griddle step) { gamecore::GameDriver::Instance().ExecHandlers(kStepEvent, step); }
};

TEST_F(StepHintTest, PulsesAtItsStepOnlyWhileCookingIsAllowed) {
    EggHint& hint = Make(103);
    Tell(Griddle::WaitsForEgg);
    EXPECT_TRUE(hint.anim->playing());
    // Stands in for a pulse caught halfway, so that the size check below fails if stopping doesn't
    // restore the scale.
    hint.transform().SetLocalScale(glm::vec3(1.2f));
    Tell(Griddle::Rolling);
    EXPECT_FALSE(hint.anim->playing());
    EXPECT_EQ(hint.transform().localScale(), glm::vec3(1)) << "a stopped hint stands at its own size";

    game->SetIsCanCooking(false);
    Tell(Griddle::WaitsForEgg);
    EXPECT_FALSE(hint.anim->playing()) << "no pulse between rounds of cooking";
}

TEST_F(StepHintTest, WhenCookingResumesThePulseFollowsWhatTheGriddleWaitsFor) {
    EggHint& hint = Make(103);
    // True comes first, so the second round begins with a running pulse and shows that forbidding
    // cooking stops it.
    for (bool waiting : {true, false}) {
        SCOPED_TRACE(waiting);
        hint.waiting = waiting;
        game->SetIsCanCooking(false);
        EXPECT_FALSE(hint.anim->playing());
        game->SetIsCanCooking(true);
        EXPECT_EQ(hint.anim->playing(), waiting);
    }
}

TEST_F(StepHintTest, AHintPastItsLessonsNeverPulses) {
    EggHint& hint = Make(102);
    hint.waiting = true;
    Tell(Griddle::WaitsForEgg);
    game->SetIsCanCooking(true);
    EXPECT_FALSE(hint.anim->playing());
}

}  // namespace
