// A station of a dish the running level does not open: one that hides when
// closed, and every batch machine, is put away before it starts and never
// hears the level; one that stays shown starts closed, so what it adds in its
// start must ask whether it is open.

#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/station.h"

#include "gameplay/kit/running_level.h"

#include <gtest/gtest.h>

namespace {

class ClosedRow : public kit::Station {
    COMPONENT(ClosedRow, kit::Station)

public:
    static inline bool hides = false;
    std::vector<engine::Ref<engine::Object>> slots;
    int starts = 0;

    kit::StationPlan Describe() const override {
        return {.dish = gamecore::FoodType::None, .hideWhenClosed = hides};
    }

protected:
    void OnStart() override {
        Station::OnStart();
        ++starts;
    }
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return slots; }
};
DEFINE_COMPONENT(ClosedRow);

class ClosedMachine : public kit::BatchStation {
    COMPONENT(ClosedMachine, kit::BatchStation)

public:
    int starts = 0;

    kit::BatchPlan Describe() const override { return {.dish = gamecore::FoodType::None}; }

protected:
    void OnStart() override {
        BatchStation::OnStart();
        ++starts;
    }
    engine::Routine Making() override { co_return; }
    engine::Routine DoMakeInstant() override { co_return; }
};
DEFINE_COMPONENT(ClosedMachine);

class ClosedStationTest : public test::RunningLevel {
protected:
    template <class Kind>
    Kind& Make() {
        auto& kind = world.CreateObject("station").Add<Kind>();
        for (int frame = 0; frame < 3; ++frame) world.Step(0.01);
        return kind;
    }
};

TEST_F(ClosedStationTest, AStationHiddenWhenClosedNeverStarts) {
    for (bool hides : {true, false}) {
        SCOPED_TRACE(hides ? "hidden when closed" : "shown when closed");
        ClosedRow::hides = hides;
        ClosedRow& row = Make<ClosedRow>();
        EXPECT_FALSE(row.isOpen());
        EXPECT_EQ(row.object().activeSelf(), !hides);
        EXPECT_EQ(row.starts, hides ? 0 : 1);
    }
}

TEST_F(ClosedStationTest, AClosedBatchMachineIsHiddenAndNeverStarts) {
    ClosedMachine& machine = Make<ClosedMachine>();
    EXPECT_FALSE(machine.isOpen());
    EXPECT_FALSE(machine.object().activeSelf());
    EXPECT_EQ(machine.starts, 0);
}

}  // namespace
