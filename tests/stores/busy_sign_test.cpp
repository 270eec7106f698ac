// The stations that answer their own taps, and the kit's batch machines, in
// every stall: a tap while one is still chopping, cooking or baking shows the
// busy sign over it and changes nothing else, and the sign goes by itself; a
// tap it refuses while it waits for an ingredient shows none.

#include "stores/kitchen_fixture.h"

#include "stores/ChunJie/stations/la_rou.h"
#include "stores/ChunJie/stations/pen_cai.h"
#include "stores/HuoGuo/stations/huo_guo.h"
#include "stores/KaFei/stations/ka_fei_12.h"
#include "stores/KaFei/stations/pao_fu.h"
#include "stores/RouJiaMo/stations/cai_ban.h"
#include "stores/RouJiaMo/stations/kao_chang.h"
#include "stores/ShanDong/stations/yang_tang.h"
#include "stores/SiChuan/stations/dou_hua.h"
#include "stores/SiChuan/stations/items.h"
#include "stores/XinJiang/stations/items.h"
#include "stores/XinJiang/stations/kao_bao_zi.h"
#include "stores/YunNan/stations/bo_luo_fan.h"

#include "gameplay/kit/busy_sign.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using State = kit::CommonMakeState;

// Declared ahead because the two types need each other: BusyCase's callbacks take the fixture by
// reference, while the fixture derives from WithParamInterface<BusyCase>.
class BusyStations;

// One row of the table: the kitchen to open and callbacks that drive one station in it. The
// callbacks run only after OpenCase, and start or waiting comes before busy, which merely reads
// the state they left. Each callback looks its station up anew through the fixture, so a row holds
// no pointer into a kitchen.
struct BusyCase {
    const char* name;
    const char* store;
    int level;
    // Item number to grade; a row that leaves it out hands the fixture an empty map.
    std::map<int, int> grades = {};
    // Sets the station to work and gives the area the player taps.
    std::function<engine::Object&(BusyStations&)> start;
    // Whether the station is still at its work.
    std::function<bool(BusyStations&)> busy;
    // Brings the station to wait for an ingredient and gives its area; none where it never waits so.
    std::function<engine::Object&(BusyStations&)> waiting = {};
};

// Test names and failures show the station, not the case's bytes.
void PrintTo(const BusyCase& c, std::ostream* out) { *out << c.name; }

// Find, Tap and Wait are made public here because the table's lambdas are not members of the
// fixture and call them from outside.
class BusyStations : public test::KitchenFixture, public testing::WithParamInterface<BusyCase> {
public:
    using KitchenFixture::Find;
    using KitchenFixture::Tap;
    using KitchenFixture::Wait;

    // The path must lead to an object that itself carries a Station component, since the result of
    // Get is dereferenced unchecked.
    template <class Station>
    Station& At(std::string_view path) {
        return *Find(path).Get<Station>();
    }
    // The pause follows the last tap too, so a caller can hand its area straight to the test
    // without waiting kApart: three taps take 0.9 seconds and end 0.3 seconds after the third.
    void TapApart(std::string_view path, int times) {
        for (int i = 0; i < times; ++i) {
            Tap(Find(path));
            Wait(0.3);  // apart, so no two make a double tap
        }
    }
    // Store and grades are set before Open, so that the kitchen is opened with this row's values.
    void OpenCase() {
        store = GetParam().store;
        grades = GetParam().grades;
        Open(GetParam().level);
    }
    // The sign is looked up by name under the tapped area. One already marked for destruction
    // counts as gone, even if the object can still be found.
    static bool Signed(const engine::Object& area) {
        auto* sign = area.Find(kit::BusySign::kName);
        return sign && !sign->destroying();
    }
};

// After the start's last tap, so that the next is not read as the second of a double tap.
constexpr double kApart = 0.3;

// Designated initialisers must keep the order of BusyCase's fields. A row without waiting gets an
// empty function, which ThatWait uses to leave it out. Names become part of the test names, so
// they must be unique and hold only letters, digits or underscores.
const BusyCase kCases[] = {
    {.name = "CuredMeatBoard",
     .store = "ChunJie",
     .level = 380,
     .start = [](BusyStations& t) -> engine::Object& {
         t.Tap(t.Find("la_rou"));
         t.Wait(kApart);
         return t.At<chunjie::MakeLaRou>("la_rou").tapArea->object();
     },
     .busy = [](BusyStations& t) { return t.At<chunjie::MakeLaRou>("la_rou").isInMake; }},
    {.name = "BasinPot",
     .store = "ChunJie",
     .level = 351,
     .start = [](BusyStations& t) -> engine::Object& {
         // Three taps on the source set the pot to Making; the single tap in waiting below leaves
         // it short of that.
         t.TapApart("sources/pen_cai", 3);
         return t.At<chunjie::MakePenCai>("pen_cai").tapArea->object();
     },
     .busy =
         [](BusyStations& t) {
             return t.At<chunjie::MakePenCai>("pen_cai").curStep() == chunjie::MakePenCaiStep::Making;
         },
     .waiting = [](BusyStations& t) -> engine::Object& {
         t.TapApart("sources/pen_cai", 1);
         return t.At<chunjie::MakePenCai>("pen_cai").tapArea->object();
     }},
    {.name = "MeatChoppingBoard",
     .store = "RouJiaMo",
     .level = 326,
     .start = [](BusyStations& t) -> engine::Object& {
         t.Tap(t.Find("sources/board"));
         t.Wait(kApart);
         return t.At<roujiamo::RouXianCaiBan>("sources/board").tapArea->object();
     },
     .busy = [](BusyStations& t) { return t.At<roujiamo::RouXianCaiBan>("sources/board").isInMake; }},
    {.name = "SausageMachine",
     .store = "RouJiaMo",
     .level = 326,
     .start = [](BusyStations& t) -> engine::Object& {
         t.Tap(t.Find("sausages/machine"));
         t.Wait(kApart);
         return t.At<roujiamo::MakeKaoChang>("sausages").tapArea->object();
     },
     .busy = [](BusyStations& t) { return t.At<roujiamo::MakeKaoChang>("sausages").isInMake; }},
    {.name = "MuttonBoard",
     .store = "ShanDong",
     .level = 1533,
     .start = [](BusyStations& t) -> engine::Object& {
         t.Tap(t.Find("board"));
         t.Wait(kApart);
         // The tap goes to the board by its own path, but its area and state are reached through
         // the soup station that refers to it.
         return t.At<shandong::MakeYangTang>("soup").caiBan->tapArea->object();
     },
     .busy = [](BusyStations& t) { return t.At<shandong::MakeYangTang>("soup").caiBan->isInMake; }},
    {.name = "PineappleKnife",
     .store = "YunNan",
     .level = 1632,
     .start = [](BusyStations& t) -> engine::Object& {
         t.Tap(t.Find("rice/knife"));
         t.Wait(kApart);
         return t.At<yunnan::MakeBoLuoFan>("rice").waDao->tapArea->object();
     },
     .busy = [](BusyStations& t) { return t.At<yunnan::MakeBoLuoFan>("rice").waDao->isInMake; }},
    {.name = "PuffOven",
     .store = "KaFei",
     .level = 1241,
     .start = [](BusyStations& t) -> engine::Object& {
         t.Tap(t.Find("sources/dough"));
         t.Wait(kApart);
         return t.At<kafei::MakePaoFu>("puffs").machine->tapArea->object();
     },
     .busy =
         [](BusyStations& t) { return t.At<kafei::MakePaoFu>("puffs").machine->curState == State::Making; }},
    {.name = "CoffeePot",
     .store = "KaFei",
     .level = 1241,
     .start = [](BusyStations& t) -> engine::Object& {
         auto& coffee = t.At<kafei::MakeKaFei12>("coffee");
         // The kettle is what starts the work, yet the area returned is the pot's, because the pot
         // is the machine that is then Making and should show the sign.
         t.Tap(coffee.shuiHu->tapArea->object());
         t.Wait(0.6);  // the kettle's swing onto the pot
         return coffee.lvHu->tapArea->object();
     },
     .busy =
         [](BusyStations& t) { return t.At<kafei::MakeKaFei12>("coffee").lvHu->curState == State::Making; }},
    {.name = "FlatbreadOven",
     .store = "SiChuan",
     .level = 1437,
     .grades = {{sichuan::kDouHuaP2Guo.value, 2}},
     .start = [](BusyStations& t) -> engine::Object& {
         // The oven starts from a tap on the same area that the test taps next, so without the
         // pause the two could be read as one double tap.
         auto& oven = *t.At<sichuan::MakeDouHua>("tofu").guoKuiMachine;
         t.Tap(oven.tapArea->object());
         t.Wait(kApart);
         return oven.tapArea->object();
     },
     .busy =
         [](BusyStations& t) {
             return t.At<sichuan::MakeDouHua>("tofu").guoKuiMachine->curState == State::Making;
         }},
    {.name = "NaanPit",
     .store = "XinJiang",
     .level = 901,
     .start = [](BusyStations& t) -> engine::Object& {
         // A full group of dough starts the baking. The waiting case stops at two pieces, which
         // holds only while kGroupCount is above two.
         t.TapApart("sources/dough", xinjiang::kGroupCount);
         return t.At<xinjiang::MakeKaoBaoZi>("naan").tapArea->object();
     },
     .busy =
         [](BusyStations& t) {
             return t.At<xinjiang::MakeKaoBaoZi>("naan").curState() == xinjiang::MakeKaoBaoZiState::Making;
         },
     .waiting = [](BusyStations& t) -> engine::Object& {
         t.TapApart("sources/dough", 2);
         return t.At<xinjiang::MakeKaoBaoZi>("naan").tapArea->object();
     }},
    {.name = "Hotpot",
     .store = "HuoGuo",
     .level = 628,
     .start = [](BusyStations& t) -> engine::Object& {
         // The first pot needs both the soup base and the vegetables before it reaches Zhu; with
         // the base alone it still waits.
         t.TapApart("sources/soup_base", 1);
         t.TapApart("sources/hotpot_veg", 1);
         return t.At<huoguo::MakeHuoGuo>("hotpots").Pots().at(0)->guoTapItem->object();
     },
     .busy =
         [](BusyStations& t) {
             return t.At<huoguo::MakeHuoGuo>("hotpots").Pots().at(0)->curStep == huoguo::DoneHuoGuoStep::Zhu;
         },
     .waiting = [](BusyStations& t) -> engine::Object& {
         t.TapApart("sources/soup_base", 1);
         return t.At<huoguo::MakeHuoGuo>("hotpots").Pots().at(0)->guoTapItem->object();
     }},
};

// The sign must be absent before the tap, or its presence afterwards would prove nothing. The
// station's work has to outlast the pauses inside start, or the first assertion stops the test.
TEST_P(BusyStations, ATapWhileItWorksShowsTheSignAndChangesNothing) {
    OpenCase();
    engine::Object& area = GetParam().start(*this);
    ASSERT_TRUE(GetParam().busy(*this)) << "the station is at work";
    EXPECT_FALSE(Signed(area));
    Tap(area);
    EXPECT_TRUE(Signed(area)) << "the tap is answered";
    EXPECT_TRUE(GetParam().busy(*this)) << "and the work goes on as it was";
    Wait(0.9);
    EXPECT_FALSE(Signed(area)) << "the sign goes by itself";
}

// A suite of its own, because a TEST_P runs for every parameter of its suite: under BusyStations
// this test would also meet rows whose waiting is empty, and calling an empty std::function
// throws.
class WaitingStations : public BusyStations {};

TEST_P(WaitingStations, ATapWhileItWaitsForAnIngredientShowsNoSign) {
    OpenCase();
    engine::Object& area = GetParam().waiting(*this);
    // Guards against a setup that already started the work, where a sign would be the right
    // answer.
    ASSERT_FALSE(GetParam().busy(*this));
    Tap(area);
    EXPECT_FALSE(Signed(area));
}

// Picks the rows that can wait for an ingredient, at present BasinPot, NaanPit and Hotpot.
std::vector<BusyCase> ThatWait() {
    std::vector<BusyCase> cases;
    for (const BusyCase& c : kCases)
        if (c.waiting) cases.push_back(c);
    return cases;
}

// Replaces the default numeric suffix, giving names such as
// EveryStall/WaitingStations.ATapWhileItWaitsForAnIngredientShowsNoSign/Hotpot.
std::string NameOf(const testing::TestParamInfo<BusyCase>& info) { return info.param.name; }

// Both suites can share the prefix EveryStall because the suite name after it tells them apart.
INSTANTIATE_TEST_SUITE_P(EveryStall, BusyStations, testing::ValuesIn(kCases), NameOf);
INSTANTIATE_TEST_SUITE_P(EveryStall, WaitingStations, testing::ValuesIn(ThatWait()), NameOf);

}  // namespace
