// The petals over the street swell while a story visitor stands at the front
// and settle back when it steps away, leaving the other listeners the event.

#include "stores/MaLaTang/ma_la_tang_kitchen.h"

#include "stores/MaLaTang/panel/game_ma_la_tang.h"

#include "gamecore/bus/game_event.h"

#include "actions/action_manager.h"

namespace {

namespace GameEvent = gamecore::GameEvent;

// Drives the petals with visitor events alone and reads the x scale of their transform as time
// passes. Each test makes its own petals on the canvas, sends an event, then waits part of the
// half-second change or all of it. The last test looks at the action manager behind the scale,
// which must hold nothing for the petals once they are destroyed.
class MaLaTangPetals : public test::MaLaTangKitchen {
protected:
    malatang::PetalParticle& Petals() {
        auto& petals = world.CreateObject("petals", canvasObject).Add<malatang::PetalParticle>();
        Frame();
        return petals;
    }
    static float Scale(const malatang::PetalParticle& petals) {
        return petals.object().transform().localScale().x;
    }
};

TEST_F(MaLaTangPetals, SwellWhileTheVisitorIsAtTheFrontAndSettleAfter) {
    auto& petals = Petals();
    auto& others = Hear(GameEvent::NPC_Go_Front);
    Send(GameEvent::NPC_Go_Front, &petals.object());
    EXPECT_EQ(others.size(), 1u) << "the petals leave the event to the other listeners";
    // Half of the growth time: an even growth from 1 to 1.5 would stand at 1.25 here, inside both
    // bounds, while a jump straight to 1.5 would fail the upper one.
    Wait(0.25);
    EXPECT_GT(Scale(petals), 1.1f);
    EXPECT_LT(Scale(petals), 1.4f) << "the petals grow over half a second";
    Wait(0.3);
    EXPECT_FLOAT_EQ(Scale(petals), 1.5f);
    EXPECT_FLOAT_EQ(petals.object().transform().localScale().y, 1.5f);

    Send(GameEvent::NPC_Go_Back);
    Wait(0.6);
    EXPECT_FLOAT_EQ(Scale(petals), 1);
}

TEST_F(MaLaTangPetals, LeaveNoScaleRunningWhenTakenAwayMidway) {
    auto& petals = Petals();
    Send(GameEvent::NPC_Go_Front);
    Wait(0.2);
    // The node and its manager are fetched while the petals still exist, because the count after
    // DestroyNow can no longer be asked through them.
    actions::CCNode* node = petals.actionNode.get();
    ASSERT_NE(node, nullptr);
    actions::CCActionManager* manager = node->ActionManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->NumberOfRunningActionsInTarget(node), 1);
    world.DestroyNow(petals.object());
    EXPECT_EQ(manager->NumberOfRunningActionsInTarget(node), 0);
    // Runs past the moment the growth would have ended, 0.7 seconds in all, so an action left
    // behind would be stepped with its target gone.
    Wait(0.5);
}

}  // namespace
