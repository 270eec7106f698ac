// The grill's sounds: the night market's murmur under the kitchen while the
// grill stands, and one sizzle a place, also after a revive brings back a
// skewer that burnt waiting for its flip, which its reset silences.

#include "stores/ShaoKao/shao_kao_kitchen.h"
#include "stores/kitchen_sounds.h"

namespace {

using shaokao::ShaoKaoMakeState;

class GrillSounds : public test::ShaoKaoKitchen {
protected:
    test::KitchenSounds sounds{world};
};

TEST_F(GrillSounds, OneSizzleAPlaceThroughABurnAndARevive) {
    Open(785);
    EXPECT_EQ(sounds.Ringing("bbq_bg"), 1) << "the murmur under the kitchen";
    Tap(Find("sources/yu_mi"));
    Wait(3.3 + 6.2);
    ASSERT_EQ(Place(0).State(), ShaoKaoMakeState::Hu);
    Send(gamecore::GameEvent::Revive_No_Kao_Hu);
    ASSERT_EQ(Place(0).State(), ShaoKaoMakeState::Wait_Flip);
    EXPECT_EQ(sounds.Ringing("bbq_working"), 1) << "the revived skewer sizzles once";
    Send(gamecore::GameEvent::Revive_No_Abandon);
    EXPECT_EQ(sounds.Ringing("bbq_working"), 1) << "a second revive starts no second sizzle";
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_EQ(sounds.Ringing("bbq_working"), 0) << "the reset silences it";
    world.DestroyNow(*kitchen);
    kitchen = nullptr;
    Frame();
    EXPECT_EQ(sounds.Ringing("bbq_bg"), 0) << "the murmur goes with the grill";
}

}  // namespace
