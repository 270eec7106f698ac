// A source configured by its scene alone: it stands where the running level
// opens its dish and turns on its flag, a tap fires its event only while the
// level lets the player cook, and a hint event makes it pulse. A source that
// holds one kind carries it to the first free cooker of its station.

#include "gameplay/kit/effects.h"
#include "gameplay/kit/running_level.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Plain is below zero on purpose: the kind sources must send -1 like any other kind, not treat it
// as no data.
enum class Tea { Plain = -1, Green = 1, Red = 2 };
// Both sources fire the event the fixture listens to and ask for no dish, so only the flag can
// tell them apart: an empty one here, one that is off in this level below.
KIT_KIND_SOURCE(SrcRedTea, "Tap_Src_BaoZi", Tea::Red, gamecore::FoodType::None, "");
KIT_KIND_SOURCE(SrcFlaggedTea, "Tap_Src_BaoZi", Tea::Plain, gamecore::FoodType::None, "noSuchFlagIsOpen");
DEFINE_COMPONENT(SrcRedTea);
DEFINE_COMPONENT(SrcFlaggedTea);

// A pot that stays busy once started, remembering the kind it cooks.
class TeaPot : public kit::Cooker {
    COMPONENT(TeaPot, kit::Cooker)

public:
    kit::Recipe Describe() const override { return {}; }

protected:
    engine::Routine Making() override {
        // Nothing after BeginMaking finishes the dish, so a started pot stays in Making and the
        // next tap has to pass it by.
        BeginMaking();
        co_return;
    }
    engine::Routine DoMakeInstant() override { return Making(); }
};
DEFINE_COMPONENT(TeaPot);

class TeaRow : public kit::Station {
    COMPONENT(TeaRow, kit::Station)

public:
    // Static so that a test can choose the dish before a row exists. The value outlives the test,
    // so each test that makes a row sets it first.
    static inline gamecore::FoodType dish = gamecore::FoodType::None;
    std::vector<engine::Ref<engine::Object>> slots;

    kit::StationPlan Describe() const override {
        // Describe reads the static dish at each call, and kindTapEvent names the event through
        // which the tests send a kind to the row.
        return {.dish = dish, .order = kit::SlotOrder::All, .kindTapEvent = "Tap_Src_Test_Tea"};
    }

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return slots; }
};
DEFINE_COMPONENT(TeaRow);

class TapSourceTest : public test::RunningLevel {
protected:
    TapSourceTest() {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = "Tap_Src_BaoZi";
        // Counts each event and keeps a copy of its payload. Returning true reports the tap as
        // answered.
        record->handler = [this](const gamecore::EventPayload& payload) {
            ++fired;
            sent = payload;
            return true;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
    }

    kit::SrcTapEvent& Make(gamecore::FoodType dish, std::string flag) {
        // The source is configured while inactive, because it decides whether to stand from its
        // dish and flag once it is activated and stepped.
        engine::Object& o = world.CreateObject("source", nullptr, false);
        auto& source = o.Add<kit::SrcTapEvent>();
        source.tapEvent = "Tap_Src_BaoZi";
        source.dish = dish;
        source.flag = std::move(flag);
        o.SetActive(true);
        world.Step(0);
        return source;
    }
    // Calls the pointer handler directly, with no hit test in between, so whether a tap counts is
    // decided by the source alone.
    static void Press(kit::SrcTapEvent& source) {
        engine::PointerEvent event;
        source.OnPointerDown(event);
    }

    int fired = 0;
    gamecore::EventPayload sent;  // what the last event carried
};

TEST_F(TapSourceTest, ASourceStandsOnlyWhereTheLevelOpensItsDishAndFlag) {
    // Taken from the running level, so the test doesn't depend on which dishes that level opens.
    // at(0) throws if it opens none.
    gamecore::FoodType open = game->gameLevel->openFoodTypes.at(0);
    struct Case {
        gamecore::FoodType dish;
        std::string flag;
        bool shown;
    };
    // None asks for no dish and an empty flag asks for no flag. The last case pairs an open dish
    // with a closed flag: one condition met isn't enough.
    for (const Case& c :
         {Case{gamecore::FoodType::None, "", true}, Case{open, "", true},
          Case{gamecore::FoodType::KaoChuan, "", false}, Case{open, "noSuchFlagIsOpen", false}}) {
        SCOPED_TRACE(int(c.dish));
        kit::SrcTapEvent& source = Make(c.dish, c.flag);
        EXPECT_EQ(source.object().activeSelf(), c.shown);
        // Removes the source at once, so the next case starts without it.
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
    // Cooking is allowed again before isCanTap is cleared, so the shut source is the one reason
    // left for the third press to fire nothing.
    game->SetIsCanCooking(true);
    source.isCanTap = false;
    Press(source);
    EXPECT_EQ(fired, 1) << "a source the store has shut takes no tap";
}

TEST_F(TapSourceTest, ASourceSendsItsDataWithItsEventWhenItHasAny) {
    kit::SrcTapEvent& source = Make(gamecore::FoodType::None, "");
    Press(source);
    EXPECT_FALSE(sent.has_value());
    // Until this line the source has no data and its event carries an empty payload. Once set, the
    // data travels as an int.
    source.tapData = 2;
    Press(source);
    // The pointer form of any_cast gives null for an empty or differently typed payload, so the
    // test stops here instead of throwing on the next line.
    ASSERT_NE(std::any_cast<int>(&sent), nullptr);
    EXPECT_EQ(std::any_cast<int>(sent), 2);
}

TEST_F(TapSourceTest, AKindSourceCarriesItsKindAndShowsByItsFlag) {
    engine::Object& red = world.CreateObject("red", nullptr, false);
    auto& redTea = red.Add<SrcRedTea>();
    engine::Object& plain = world.CreateObject("plain", nullptr, false);
    auto& plainTea = plain.Add<SrcFlaggedTea>();
    for (engine::Object* o : {&red, &plain}) o->SetActive(true);
    world.Step(0);
    EXPECT_TRUE(red.activeSelf());
    EXPECT_FALSE(plain.activeSelf()) << "its flag is off in this level";
    // The plain source is pressed although it is hidden: its handler is called directly and it
    // still sends its kind, which lets one loop check both.
    for (auto [source, kind] :
         {std::pair<kit::SrcKindTap*, Tea>{&redTea, Tea::Red}, {&plainTea, Tea::Plain}}) {
        SCOPED_TRACE(int(kind));
        // Clears the payload of the round before, so a source that sends nothing can't pass on old
        // data.
        sent.reset();
        Press(*source);
        ASSERT_NE(std::any_cast<int>(&sent), nullptr) << "a kind below zero is sent too";
        EXPECT_EQ(std::any_cast<int>(sent), int(kind));
    }
}

// Each kind's tap starts the first free pot on its kind; with every pot busy,
// or carrying no kind, the tap is used up and nothing starts.
TEST_F(TapSourceTest, AKindTapStartsTheFirstFreeCookerOnItsKind) {
    TeaRow::dish = game->gameLevel->openFoodTypes.at(0);
    // The root stays inactive until both slots and their pots are in place, so the row finds them
    // when it starts.
    engine::Object& root = world.CreateObject("row", nullptr, false);
    auto& row = root.Add<TeaRow>();
    std::vector<TeaPot*> pots;
    for (int i = 0; i < 2; ++i) {
        row.slots.emplace_back(&world.CreateObject("slot", &root));
        pots.push_back(&world.CreateObject("pot", row.slots.back().get()).Add<TeaPot>());
    }
    root.SetActive(true);
    world.Step(0);
    ASSERT_EQ(row.Cookers().size(), 2u);
    // Without a kind the event goes out with no payload at all, which differs from sending Plain
    // as -1.
    auto tap = [](std::optional<Tea> kind) {
        auto& bus = gamecore::GameDriver::Instance();
        return kind ? bus.ExecHandlers("Tap_Src_Test_Tea", int(*kind)) : bus.ExecHandlers("Tap_Src_Test_Tea");
    };
    EXPECT_TRUE(tap(std::nullopt));
    EXPECT_TRUE(pots[0]->isCanFill) << "a tap without a kind starts nothing";
    EXPECT_TRUE(tap(Tea::Red));
    // Red has taken pots[0], which never finishes, so Green must go on to pots[1]. The third tap
    // finds no free pot and must change neither kind.
    EXPECT_TRUE(tap(Tea::Green));
    EXPECT_EQ(pots[0]->curState, kit::CommonMakeState::Making);
    EXPECT_EQ(pots[0]->kind, int(Tea::Red));
    EXPECT_EQ(pots[1]->kind, int(Tea::Green));
    EXPECT_TRUE(tap(Tea::Red)) << "the tap is used up with every pot busy";
    EXPECT_EQ(pots[0]->kind, int(Tea::Red));
    EXPECT_EQ(pots[1]->kind, int(Tea::Green));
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
    // The silent case has to run first: it expects the scale to be 1 still, and the pulse of the
    // second round changes it.
    for (bool autoSend : {true, false}) {
        SCOPED_TRACE(autoSend);
        game->isAutoSend = autoSend;
        EXPECT_TRUE(gamecore::GameDriver::Instance().ExecHandlers("Hint_Test_Source"))
            << "the hint is answered";
        // No frame is stepped after the event, so the pulse must set its first scale, scaleX1,
        // within the handler.
        EXPECT_EQ(o.transform().localScale().x, autoSend ? 1.0f : pulse.scaleX1);
    }
}

}  // namespace
