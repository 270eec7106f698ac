// The hotpot bowl on the real kitchen: portions go in by kind in the order
// their pots are tapped, a full bowl leaves a done pot as it is, and an order
// takes a bowl holding the same portions the same number of times, in any
// order; the noodles have a bowl of their own; the price of a bowl is the
// sum of its portions by their kinds' grades. The hotpot bowls and noodles
// count towards the stall's dish achievement, the other dishes towards none.

#include "stores/MaLaTang/ma_la_tang_kitchen.h"

#include "stores/MaLaTang/stations/items.h"

#include "gameplay/running/game_logic.h"

#include <map>

namespace {

using kit::CommonMakeState;
using malatang::MaLaTangType;

class MaLaTangDishes : public test::MaLaTangKitchen {
protected:
    // Cooks one portion of each source in turn and pours them all into the bowl.
    void Fill(std::initializer_list<const char*> sources) {
        for (const char* source : sources) Tap(Find(source));
        Wait(7.2);
        for (kit::Cooker* pot : Hotpot().Cookers())
            if (pot->curState == CommonMakeState::Done) Tap(pot->tapArea->object());
    }
    std::vector<MaLaTangType> InBowl() { return Hotpot().Bowl()->GetConfig().types; }
    engine::Object& Ordered(const std::string& order) {
        engine::Object& need = Order("need_ma_la_tang");
        need.Get<malatang::NeedMaLaTang>()->InitUI(level->ParseFoodConfig(order).config.get());
        return need;
    }
};

TEST_F(MaLaTangDishes, ABowlTakesThreePortionsAndMatchesOrdersAsAMultiset) {
    grades = {{1011, 3}};
    Open(1031);
    Fill({"sources/meatball", "sources/kelp", "sources/meatball"});
    EXPECT_EQ(InBowl(), (std::vector{MaLaTangType::Type2, MaLaTangType::Type1, MaLaTangType::Type2}));

    Tap(Find("sources/shrimp"));
    Wait(3.2);
    kit::Cooker* shrimp = nullptr;
    for (kit::Cooker* pot : Hotpot().Cookers())
        if (pot->curState == CommonMakeState::Done) shrimp = pot;
    ASSERT_NE(shrimp, nullptr);
    Tap(shrimp->tapArea->object());
    EXPECT_EQ(shrimp->curState, CommonMakeState::Done) << "a full bowl leaves the portion in its pot";

    struct Case {
        const char* order;
        bool takes;
    };
    for (const Case& c : {Case{"102*212", true}, Case{"102*122", true}, Case{"102*120", false},
                          Case{"102*222", false}, Case{"102*211", false}}) {
        engine::Object& need = Ordered(c.order);
        EXPECT_EQ(need.Get<malatang::NeedMaLaTang>()->Matches(Hotpot().Bowl()->object()), c.takes) << c.order;
        world.DestroyNow(need);
    }
}

TEST_F(MaLaTangDishes, OrdersReadTheirPortionsAndPriceThemByTheKindsGrades) {
    grades = {{1013, 2}, {1015, 3}};
    Open(1031);
    struct Case {
        const char* order;
        std::vector<MaLaTangType> portions;
        int price;
    };
    const Case cases[] = {
        {"102*100", {MaLaTangType::Type1}, 5},
        {"102*111", {MaLaTangType::Type1, MaLaTangType::Type1, MaLaTangType::Type1}, 15},
        {"102*340", {MaLaTangType::Type3, MaLaTangType::Type4}, 12 + 3},
        {"102*023", {MaLaTangType::Type2, MaLaTangType::Type3}, 2 + 12},
        {"102*000", {}, 0},
    };
    for (const Case& c : cases) {
        engine::Object& need = Ordered(c.order);
        auto* ordered = need.Get<malatang::NeedMaLaTang>();
        EXPECT_EQ(ordered->GetConfig().types, c.portions) << c.order;
        EXPECT_EQ(ordered->GetFoodPrice(), c.price) << c.order;
        world.DestroyNow(need);
    }
    for (const char* plain : {"101", "103", "104", "105"})
        EXPECT_FALSE(level->ParseFoodConfig(plain).config) << plain;
}

TEST_F(MaLaTangDishes, NoodlesGoToTheirOwnBowlOnlyWhileItIsEmpty) {
    Open(1016);
    Tap(Find("sources/noodles"));
    Tap(Find("sources/noodles"));
    Wait(7.2);
    auto pots = Hotpot().Cookers();
    Tap(pots[0]->tapArea->object());
    Tap(pots[1]->tapArea->object());
    EXPECT_TRUE(Hotpot().NoodleBowl()->HasFood());
    EXPECT_EQ(pots[0]->curState, CommonMakeState::Reset);
    EXPECT_EQ(pots[1]->curState, CommonMakeState::Done) << "the noodle bowl holds one serving";
    EXPECT_FALSE(Hotpot().Bowl()->HasFood()) << "noodles never go into the hotpot bowl";
}

TEST_F(MaLaTangDishes, TheNoodleSourceAndBowlStandOnlyWithTheirFlag) {
    Open(1002);
    EXPECT_FALSE(Find("sources/noodles").activeInHierarchy());
    EXPECT_FALSE(Find("hotpot/noodle_bowl").activeInHierarchy());
    EXPECT_TRUE(Find("hotpot/bowl").activeInHierarchy());
    EXPECT_FALSE(Find("sources/mushroom").activeInHierarchy());
    Open(1021);
    EXPECT_TRUE(Find("sources/mushroom").activeInHierarchy());
    EXPECT_FALSE(Find("sources/shrimp").activeInHierarchy());
}

TEST_F(MaLaTangDishes, OnlyTheHotpotBowlsAndNoodlesCountTowardsTheStallsAchievement) {
    auto installed = gameplay::GameLogic::hooks();
    std::map<std::string, int> counts;
    gameplay::GameLogic::hooks().addCount = [&counts](std::string_view name, int amount) {
        counts[std::string(name)] += amount;
    };
    Open(1016);
    Fill({"sources/kelp"});
    Ordered("102*100").Get<malatang::NeedMaLaTang>()->DoReceive(Hotpot().Bowl()->object());
    for (const char* dish : {"need_ma_la_tang_mian", "need_ice_soda", "need_kao_dou_fu", "need_da_bing"}) {
        engine::Object& need = Order(dish, {300, 250});
        need.Get<kit::NeedBase>()->DoReceive(Box(dish, {0, 0}, {40, 40}));
    }
    gameplay::GameLogic::hooks() = installed;
    EXPECT_EQ(counts, (std::map<std::string, int>{{"Make_Many_MaLaTang", 2}}));
}

}  // namespace
