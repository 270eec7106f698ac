// The basin pot: three layers start it, its cook time follows the pot's
// grade, a first tap opens the lid and each further tap serves one portion
// to the customer who waits for it; two quick taps serve only one.

#include "stores/ChunJie/chun_jie_kitchen.h"

#include "gameplay/kit/dao_ji_shi.h"

#include "engine/scene/log.h"

#include <string>
#include <vector>

namespace {

using chunjie::MakePenCaiStep;

// Runs the basin pot from empty through its layers and cooking to an open pot that is emptied
// portion by portion. Tests read curStep directly or collect step events with HearSteps, which has
// to be called before the taps it should hear. TimeToDone fills the pot and advances frames until
// it is done, which also makes it the way to get a finished pot.
class BasinPot : public test::ChunJieKitchen {
protected:
    std::vector<MakePenCaiStep>& HearSteps() {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = std::string(gamecore::GameEvent::Make_Pen_Cai_Step_Change);
        record->handler = [this](const gamecore::EventPayload& payload) {
            // The pointer form of any_cast gives null for a payload of another type, so such an
            // event is passed over without throwing.
            if (auto* step = std::any_cast<MakePenCaiStep>(&payload)) steps.push_back(*step);
            return false;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
        records.push_back(record);
        return steps;
    }
    // The handler holds this and writes to steps, so it has to leave the shared driver while the
    // members still exist.
    ~BasinPot() override {
        for (auto& record : records) gamecore::GameDriver::Instance().RemoveHandler(record);
    }
    // Seconds from the third layer until the basin is done.
    double TimeToDone() {
        TapTimes("sources/pen_cai", 3);
        double waited = 0.3;  // the last tap's pause
        // The limit of 20 seconds ends the loop if the pot never finishes, and the result then
        // misses every expected time. For a cook time of 8.0, the 0.3 already waited leaves about
        // 462 frames.
        while (Pot().curStep() != MakePenCaiStep::Done && waited < 20) {
            Frame();
            waited += 1.0 / 60;
        }
        return waited;
    }

    std::vector<MakePenCaiStep> steps;
    std::vector<gamecore::HandlerRecord> records;
};

TEST_F(BasinPot, ThreeLayersStartItAndAFourthTapIsIgnored) {
    Open(351);
    auto& heard = HearSteps();
    TapTimes("sources/pen_cai", 4);
    EXPECT_EQ(Pot().curStep(), MakePenCaiStep::Making);
    EXPECT_EQ(heard, (std::vector<MakePenCaiStep>{MakePenCaiStep::Wait_Src_2, MakePenCaiStep::Wait_Src_3,
                                                  MakePenCaiStep::Making}));
    Wait(8);
    EXPECT_EQ(heard.back(), MakePenCaiStep::Done);
}

TEST_F(BasinPot, TheCookTimeFollowsThePotsGradeAndTheInstantProp) {
    struct Case {
        int grade;
        bool instant;
        double seconds;  // from the third tap
    };
    for (const Case& c : {Case{1, false, 8.0}, Case{3, false, 4.0}, Case{1, true, 1.2}}) {
        SCOPED_TRACE(c.grade * 10 + c.instant);
        grades[352] = c.grade;
        playerdata::UserDataMgr::Instance().isInstantMake = c.instant;
        // The pot of the round before is already done, so three fresh layers need a new kitchen,
        // opened after the grade and the prop are set.
        if (kitchen) world.DestroyNow(*kitchen);
        Open(351);
        EXPECT_NEAR(TimeToDone(), c.seconds, 0.1);
    }
}

TEST_F(BasinPot, AFirstTapOpensTheLidThenEachTapServesOnePortion) {
    Open(351);
    Order("need_pen_cai", {-200, 250});
    Order("need_pen_cai", {0, 250});
    Order("need_pen_cai", {200, 250});
    auto& served = Hear(gamecore::GameEvent::Food_Receive_Finished);
    TimeToDone();
    Tap(Pot().tapArea->object());
    Frame();
    EXPECT_EQ(Pot().curStep(), MakePenCaiStep::Keep_3) << "the lid is off";
    EXPECT_FALSE(Pot().daoJiShi->IsCounting()) << "an open pot does not burn";
    // This pause keeps the tap that opened the lid from pairing up with the next one.
    Wait(0.3);
    // Two quick taps make a double tap: one portion only.
    DoubleTap(Pot().tapArea->object());
    Wait(0.5);
    EXPECT_EQ(Pot().curStep(), MakePenCaiStep::Keep_2);
    Tap(Pot().tapArea->object());
    Wait(0.3);
    Tap(Pot().tapArea->object());
    Wait(1);
    EXPECT_EQ(Pot().curStep(), MakePenCaiStep::Wait_Src_1) << "three portions empty the pot";
    EXPECT_EQ(served.size(), 3u);
    Wait(7);
    EXPECT_EQ(Pot().curState, kit::CommonMakeState::Reset) << "and nothing burns in it";
}

TEST_F(BasinPot, APortionNobodyOrderedStaysInThePot) {
    std::vector<std::string> warnings;
    // The sink writes into warnings, which is declared first so that it outlives the sink;
    // listening starts before the level opens.
    engine::log::SinkScope keep([&warnings](engine::log::Level level, std::string_view text) {
        if (level != engine::log::Level::Info) warnings.emplace_back(text);
    });
    Open(351);
    TimeToDone();
    Tap(Pot().tapArea->object());
    Wait(0.3);
    Tap(Pot().tapArea->object());
    Wait(0.3);
    EXPECT_EQ(Pot().curStep(), MakePenCaiStep::Keep_3);
    EXPECT_EQ(warnings, std::vector<std::string>{}) << "the hidden portion is left alone";
    Order("need_pen_cai");
    Tap(Pot().tapArea->object());
    Wait(0.3);
    EXPECT_EQ(Pot().curStep(), MakePenCaiStep::Keep_2) << "the next tap serves it";
}

}  // namespace
