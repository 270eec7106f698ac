#include "progress_fixture.h"

#include "support/disk_full.h"
#include "support/expect_errors.h"

namespace {

using playerdata::EnergyMgr;
using playerdata::UserDefaults;
using Progress = test::Progress;

using test::DiskFullForTheNextCount;

constexpr int64_t kNow = 1794614400;

// What the game stored when it was closed, and how long it stayed closed.
struct Closed {
    int energy;
    int progress;
    int infinite;
    int64_t elapsed;  // negative: the clock went back
};

struct Expected {
    int energy;
    bool restoring;
    int progress;
    int infinite;
};

class EnergyCatchUp : public Progress {
protected:
    void Open(const Closed& closed) {
        Close(closed);
        run->Enter(kNow);
    }
    void Close(const Closed& closed) {
        data.SetUserEnergy(closed.energy);
        UserDefaults::SetInt(UserDefaults::Last_Energy_Restore_Process, closed.progress);
        UserDefaults::SetInt(UserDefaults::Infinite_Energy_Left_Time, closed.infinite);
        UserDefaults::SetInt64(UserDefaults::Last_Close_Time, kNow - closed.elapsed);
    }
    void Expect(const Expected& want) {
        EnergyMgr& energy = run->energy;
        EXPECT_EQ(data.GetUserEnergy(), want.energy);
        EXPECT_EQ(energy.restoreProcess, want.restoring);
        EXPECT_EQ(energy.curTimeProcess, want.progress);
        EXPECT_EQ(energy.infiniteLeftTime, want.infinite);
    }
};

TEST_F(EnergyCatchUp, PointsComeBackForTheTimeTheGameWasClosed) {
    struct Case {
        const char* what;
        Closed closed;
        Expected want;
    } cases[] = {
        {"two points and the rest toward a third", {2, 300, 0, 4000}, {4, true, 1100, 0}},
        {"full, the clock stops", {4, 0, 0, 4000}, {5, false, 0, 0}},
        {"infinite energy goes on", {3, 0, 1000, 400}, {5, false, 0, 600}},
        {"infinite energy ran out exactly", {2, 0, 1000, 1000}, {2, true, 1000, 0}},
        {"a clock that went back counts forward", {2, 1100, 0, -600}, {3, true, 100, 0}},
        {"a long absence fills at most five", {0, 0, 0, int64_t{1600} * 40}, {5, false, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Open(c.closed);
        Expect(c.want);
    }
}

TEST_F(EnergyCatchUp, AGameKilledRightAfterItsStartPaysTheClosedTimeOnce) {
    Open({2, 300, 0, 4000});
    Restart();  // killed before the clock's first save
    run->Enter(kNow);
    Expect({4, true, 1100, 0});
}

// The points for the closed time fail to store: nothing of the catch-up is
// written, and the clock, carrying the whole time, pays it on its next tick.
TEST_F(EnergyCatchUp, APointForTheClosedTimeThatFailsToStoreComesOnTheNextTick) {
    Close({2, 300, 0, 4000});
    {
        DiskFullForTheNextCount disk;
        run->Enter(kNow);
        EXPECT_EQ(disk.failures(), 1u);
    }
    EXPECT_EQ(data.GetUserEnergy(), 2);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Last_Energy_Restore_Process), 300);
    EXPECT_EQ(UserDefaults::GetInt64(UserDefaults::Last_Close_Time), kNow - 4000);
    EXPECT_TRUE(run->energy.restoreProcess);
    run->Run(1);
    Expect({4, true, 1101, 0});
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Last_Energy_Restore_Process), 1101);
}

TEST_F(EnergyCatchUp, AStoredInfiniteTimeAboveAnHourIsCutToAnHour) {
    test::ExpectErrors errors;
    Open({3, 0, 5000, 0});
    EXPECT_EQ(run->energy.infiniteLeftTime, 3600);
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(EnergyCatchUp, OfflineCountsNoClosedTime) {
    data.SetUserEnergy(1);
    UserDefaults::SetInt64(UserDefaults::Last_Close_Time, kNow - 5000);
    run->Enter(std::nullopt);
    Expect({1, true, 0, 0});
}

TEST_F(Progress, SpendingRestartsTheClockOnlyFromFull) {
    run->Enter(kNow);
    data.UpdateUserEnergy(-1);  // a level starts at full energy
    EXPECT_TRUE(run->energy.restoreProcess);
    run->Run(1000);
    EXPECT_EQ(run->energy.curTimeProcess, 1000);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Last_Energy_Restore_Process), 1000);

    data.UpdateUserEnergy(-1);  // another level keeps the progress
    EXPECT_EQ(run->energy.curTimeProcess, 1000);
    run->Run(600);
    EXPECT_EQ(data.GetUserEnergy(), 4);
    EXPECT_EQ(run->energy.curTimeProcess, 0);
    run->Run(1600);
    EXPECT_EQ(data.GetUserEnergy(), 5);
    EXPECT_FALSE(run->energy.restoreProcess);
}

// The point fails to store as it comes back: the count and the progress stay
// as stored, and the clock goes on from where it stood, so the point comes
// with the disk back and no second of the progress is lost.
TEST_F(Progress, APointThatFailsToStoreComesBackOnTheNextTick) {
    run->Enter(kNow);
    data.SetUserEnergy(2);
    run->Run(1599);
    {
        DiskFullForTheNextCount disk;
        run->Run(1);
        EXPECT_EQ(disk.failures(), 1u);
    }
    EXPECT_EQ(data.GetUserEnergy(), 2);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Last_Energy_Restore_Process), 1599);
    EXPECT_TRUE(run->energy.restoreProcess);
    EXPECT_EQ(run->energy.curTimeProcess, 1599);
    run->Run(11);
    EXPECT_EQ(data.GetUserEnergy(), 3);
    EXPECT_EQ(run->energy.curTimeProcess, 11);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Last_Energy_Restore_Process), 11);
}

TEST_F(Progress, ALongFrameRestoresSeveralPointsAtOnce) {
    run->Enter(kNow);
    data.SetUserEnergy(1);
    run->Run(1600 * 2 + 5, 1600 * 2 + 5);  // the device slept
    EXPECT_EQ(data.GetUserEnergy(), 3);
    EXPECT_EQ(run->energy.curTimeProcess, 5);
}

TEST_F(Progress, InfiniteEnergyIsStoredWhenGrantedAndCappedAtAnHour) {
    run->Enter(kNow);
    data.SetUserEnergy(2);
    run->energy.GrantInfiniteEnergy(900);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Infinite_Energy_Left_Time), 900);
    EXPECT_EQ(data.GetUserEnergy(), 5);
    EXPECT_FALSE(run->energy.restoreProcess);

    run->Run(100);
    run->energy.GrantInfiniteEnergy(3000);
    EXPECT_EQ(run->energy.infiniteLeftTime, 3600);

    // Killed right after: the next start still has it, less the time closed.
    Restart();
    UserDefaults::SetInt64(UserDefaults::Last_Close_Time, kNow + 100);
    run->Enter(kNow + 160);
    EXPECT_EQ(run->energy.infiniteLeftTime, 3540);
}

// Infinite energy granted with other writes that fail to store: nothing of it
// runs, so no countdown stores its seconds later, and the clock toward the
// next point goes on from where it stood.
TEST_F(Progress, InfiniteEnergyGrantedInAFailedTransactionIsNotGranted) {
    run->Enter(kNow);
    data.SetUserEnergy(2);
    run->Run(700);
    {
        DiskFullForTheNextCount disk;
        EXPECT_FALSE(UserDefaults::WriteTogether([&] {
            data.SetUserCoin(300);
            run->energy.GrantInfiniteEnergy(900);
        }));
        EXPECT_EQ(disk.failures(), 1u);
    }
    run->Run(3);
    EXPECT_EQ(run->energy.infiniteLeftTime, 0);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Infinite_Energy_Left_Time), 0);
    EXPECT_EQ(data.GetUserEnergy(), 2);
    EXPECT_TRUE(run->energy.restoreProcess);
    EXPECT_EQ(run->energy.curTimeProcess, 703);

    ASSERT_TRUE(UserDefaults::WriteTogether([&] { run->energy.GrantInfiniteEnergy(900); }));
    run->Run(3, 0.25);
    EXPECT_EQ(run->energy.infiniteLeftTime, 897);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Infinite_Energy_Left_Time), 897);
}

TEST_F(Progress, InfiniteEnergyStopsWhilePausedAndEndsAtZero) {
    run->Enter(kNow);
    run->energy.GrantInfiniteEnergy(10);
    run->world->clock().timeScale = 0;
    run->Run(30);
    EXPECT_EQ(run->energy.infiniteLeftTime, 10);
    // The paused time is not charged at the next start either.
    EXPECT_EQ(UserDefaults::GetInt64(UserDefaults::Last_Close_Time), kNow + 30);

    run->world->clock().timeScale = 1;
    run->Run(12, 0.25);
    EXPECT_EQ(run->energy.infiniteLeftTime, 0);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Infinite_Energy_Left_Time), 0);
    EXPECT_EQ(data.GetUserEnergy(), 5);
}

TEST_F(Progress, LogOutForgetsProgressAndKeepsTheGivenCount) {
    run->Enter(kNow);
    run->energy.GrantInfiniteEnergy(500);
    data.SetUserCoin(7);
    data.ResetLocalData();
    EXPECT_EQ(run->energy.infiniteLeftTime, 0);
    EXPECT_EQ(data.GetUserEnergy(), 5);

    data.SetUserEnergy(3);
    run->Run(200);
    data.ResetLocalData();
    EXPECT_EQ(data.GetUserEnergy(), 3);
    EXPECT_TRUE(run->energy.restoreProcess);
    EXPECT_EQ(run->energy.curTimeProcess, 0);
    EXPECT_EQ(UserDefaults::GetInt64(UserDefaults::Last_Open_Time), kNow + 200);
}

}  // namespace
