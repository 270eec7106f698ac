// A tap on a finished dish that no customer wants: whatever the store does
// after its failed send, the dish shakes once and says "deny" when the tap has
// been answered, unless the store put the dish elsewhere meanwhile; a send
// that no press asked for (a prop's tries) stays silent.

#include "gameplay/kit/done_base.h"

#include "gamecore/bus/game_driver.h"
#include "stores/kitchen_sounds.h"
#include "support/ui_fixture.h"

#include "actions/action_ticker.h"
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// What a store's dish does when its own send finds no one.
enum class AfterMiss { Stays, Shelved, Hidden, Thrown };

class UnwantedDish : public kit::DoneBase {
    COMPONENT(UnwantedDish, kit::DoneBase)

public:
    AfterMiss then = AfterMiss::Stays;
    int taps = 0;
    std::string GetSendFoodNotifyID() const override { return "Request_Send_Test_Dish"; }
    // As the stores that call the send themselves write it.
    void OnTap() override {
        ++taps;
        if (!CanTap() || TrySendFood()) return;
        switch (then) {
            case AfterMiss::Stays: break;
            case AfterMiss::Shelved: SetCanTap(false); break;
            case AfterMiss::Hidden: object().SetActive(false); break;
            case AfterMiss::Thrown: world().Destroy(object()); break;
        }
    }
};
DEFINE_COMPONENT(UnwantedDish);

class Refusal : public test::UiFixture {
protected:
    Refusal() { world.CreateObject("actions").Add<actions::ZuvActionBehaviour>(); }
    ~Refusal() override { gamecore::GameDriver::Instance().Clear(); }

    UnwantedDish& Make(AfterMiss then) {
        engine::Object& o = Box("dish", {0, 0}, {120, 120});
        auto& tap = o.Add<kit::TapItem>();
        auto& dish = o.Add<UnwantedDish>();
        dish.tapItem = engine::Ref<kit::TapItem>(&tap);
        dish.then = then;
        Frame();
        return dish;
    }
    // A few frames after a press: a refusal is under way.
    void MidShake() {
        for (int i = 0; i < 4; ++i) Frame();
    }
    static float Turn(const UnwantedDish& dish) { return dish.transform().localEulerAngles().z; }

    test::KitchenSounds sounds{world};
};

TEST_F(Refusal, AnUnwantedDishShakesAndSaysNotNowUnlessTheStorePutItElsewhere) {
    struct Case {
        AfterMiss then;
        bool refused;
    };
    for (auto [then, refused] : {Case{AfterMiss::Stays, true}, Case{AfterMiss::Shelved, false},
                                 Case{AfterMiss::Hidden, false}, Case{AfterMiss::Thrown, false}}) {
        SCOPED_TRACE(int(then));
        int before = sounds.Ringing("deny");
        UnwantedDish& dish = Make(then);
        engine::Ref<UnwantedDish> kept(&dish);
        Tap(dish.object());
        ASSERT_TRUE(!kept || kept->taps == 1) << "the press reached the dish";
        MidShake();
        EXPECT_EQ(sounds.Ringing("deny") - before, refused ? 1 : 0);
        if (kept) EXPECT_EQ(std::abs(Turn(*kept)) > 1, refused) << "the dish turns its head mid-shake";
        Frame(0.3);
        if (kept) EXPECT_NEAR(Turn(*kept), 0, 0.01) << "and ends as it stood";
        if (kept) world.DestroyNow(kept->object());
    }
}

TEST_F(Refusal, QuickTapsShakeOnceAndASendNoPressAskedForIsSilent) {
    UnwantedDish& dish = Make(AfterMiss::Stays);
    dish.tapItem->isCanDoubleTap = false;
    Tap(dish.object());
    Frame(0.05);
    Tap(dish.object());
    Frame();
    EXPECT_EQ(dish.taps, 2);
    EXPECT_EQ(sounds.Ringing("deny"), 1) << "a second tap within the shake shakes nothing more";

    Frame(0.5);
    EXPECT_FALSE(dish.TrySendFood());
    Frame(0.05);
    EXPECT_EQ(sounds.Ringing("deny"), 1) << "no press, no refusal";
    EXPECT_NEAR(Turn(dish), 0, 0.01);
}

TEST_F(Refusal, AResetMidShakeLeavesTheDishStandingAsItStood) {
    UnwantedDish& dish = Make(AfterMiss::Stays);
    dish.transform().SetLocalEulerAngles({0, 0, 30});
    Tap(dish.object());
    MidShake();
    ASSERT_GT(std::abs(Turn(dish) - 30), 1);
    dish.Reset();
    EXPECT_NEAR(Turn(dish), 30, 0.01);
    Frame(0.3);
    EXPECT_NEAR(Turn(dish), 30, 0.01) << "the shake no longer turns it";
}

}  // namespace
