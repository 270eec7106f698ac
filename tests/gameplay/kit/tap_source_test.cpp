// A source configured by its scene alone: it stands where the running level
// opens its dish and turns on its flag, a tap fires its event only while the
// level lets the player cook, and a hint event makes it pulse.

#include "gameplay/kit/effects.h"
#include "gameplay/kit/running_level.h"
#include "gameplay/kit/src_base.h"

#include "engine/scene/transform.h"

#include <gtest/gtest.h>

namespace {

class TapSourceTest : public test::RunningLevel {
protected:
    TapSourceTest() {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = "Tap_Src_BaoZi";
        record->handler = [this](const gamecore::EventPayload& payload) {
            ++fired;
            sent = payload;
            return true;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
    }

    kit::SrcTapEvent& Make(gamecore::FoodType dish, std::string flag) {
        engine::Object& o = world.CreateObject("source", nullptr, false);
        auto& source = o.Add<kit::SrcTapEvent>();
        source.tapEvent = "Tap_Src_BaoZi";
        source.dish = dish;
        source.flag = std::move(flag);
        o.SetActive(true);
        world.Step(0);
        return source;
    }
    static void Press(kit::SrcTapEvent& source) {
        engine::PointerEvent event;
        source.OnPointerDown(event);
    }

    int fired = 0;
    gamecore::EventPayload sent;  // what the last event carried
};

TEST_F(TapSourceTest, ASourceStandsOnlyWhereTheLevelOpensItsDishAndFlag) {
    gamecore::FoodType open = game->gameLevel->openFoodTypes.at(0);
    struct Case {
        gamecore::FoodType dish;
        std::string flag;
        bool shown;
    };
    for (const Case& c :
         {Case{gamecore::FoodType::None, "", true}, Case{open, "", true},
          Case{gamecore::FoodType::KaoChuan, "", false}, Case{open, "noSuchFlagIsOpen", false}}) {
        SCOPED_TRACE(int(c.dish));
        kit::SrcTapEvent& source = Make(c.dish, c.flag);
        EXPECT_EQ(source.object().activeSelf(), c.shown);
        world.DestroyNow(source.object());
    }
}

TEST_F(TapSourceTest, ATapFiresTheEventOnlyWhileCookingIsAllowed) {
    kit::SrcTapEvent& source = Make(gamecore::FoodType::None, "");
    Press(source);
    EXPECT_EQ(fired, 1);
    game->SetIsCanCooking(false);
    Press(source);
    EXPECT_EQ(fired, 1) << "no tap between rounds of cooking";
    game->SetIsCanCooking(true);
    source.isCanTap = false;
    Press(source);
    EXPECT_EQ(fired, 1) << "a source the store has shut takes no tap";
}

TEST_F(TapSourceTest, ASourceSendsItsDataWithItsEventWhenItHasAny) {
    kit::SrcTapEvent& source = Make(gamecore::FoodType::None, "");
    Press(source);
    EXPECT_FALSE(sent.has_value());
    source.tapData = 2;
    Press(source);
    ASSERT_NE(std::any_cast<int>(&sent), nullptr);
    EXPECT_EQ(std::any_cast<int>(sent), 2);
}

TEST_F(TapSourceTest, AHintEventMakesTheSourcePulseUnlessThePropServesByItself) {
    engine::Object& o = world.CreateObject("source", nullptr, false);
    auto& source = o.Add<kit::SrcTapEvent>();
    source.tapEvent = "Tap_Src_BaoZi";
    source.hintEvent = "Hint_Test_Source";
    auto& pulse = o.Add<kit::ScaleHintAnim>();
    source.hintTapAnim = engine::Ref<kit::ScaleHintAnim>(&pulse);
    o.SetActive(true);
    world.Step(0);
    for (bool autoSend : {true, false}) {
        SCOPED_TRACE(autoSend);
        game->isAutoSend = autoSend;
        EXPECT_TRUE(gamecore::GameDriver::Instance().ExecHandlers("Hint_Test_Source"))
            << "the hint is answered";
        EXPECT_EQ(o.transform().localScale().x, autoSend ? 1.0f : pulse.scaleX1);
    }
}

}  // namespace
