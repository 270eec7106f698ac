// The conditions tutorial rows may name, on the real kitchen.

#include "stores/kitchen_fixture.h"

#include "stores/JianBing/stations/make_jian_bing.h"
#include "stores/JianBing/stations/yu_mi.h"

namespace {

class StepConditions : public test::KitchenFixture {
protected:
    // Looks the condition up by name and runs it on the station, with null as the second argument.
    // An unknown name fails the test and gives false, so an EXPECT_FALSE on a misspelt name cannot
    // pass unnoticed.
    bool Holds(std::string_view name, engine::Component* station) {
        const gamecore::StepCondition* test = gamecore::FindStepCondition(name);
        EXPECT_TRUE(test) << name;
        return test && (*test)(station, nullptr);
    }
};

TEST_F(StepConditions, AFreeCookerIsOneNotInUseAndAutoServeRulesOutServingSteps) {
    Open(116);
    auto* corn = Find("corn").Get<jianbing::MakeYuMi>();
    EXPECT_TRUE(Holds("freeCooker", corn));
    Tap(Find("corn/source"));  // grade 1 has one pot
    EXPECT_FALSE(Holds("freeCooker", corn));
    EXPECT_FALSE(Holds("freeCooker", Find("griddle_station/griddle").Get<jianbing::MakeJianBing>()))
        << "the griddle is no row of cookers";

    EXPECT_TRUE(Holds("noAutoServe", corn));
    // Only the game's flag changes here, not the station, so the opposite answer below shows that
    // the condition reads the game at each call.
    game->isAutoSend = true;
    EXPECT_FALSE(Holds("noAutoServe", corn));
}

}  // namespace
