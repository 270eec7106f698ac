/*
 * Hands the coffee stall's upgrade items and their grade tables to the shared kit while the
 * program starts, so no other code has to call anything here.
 */
#include "stores/KaFei/stations/items.h"

namespace kafei {
namespace {

// The call runs as the initializer of this constant, and its result is not read. Items are listed
// with a text name, while a price, time, count or speed table needs none, since each table already
// carries the item whose grade picks its value.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"KaFei12_Ji", kKaFei12Ji},
               {"KaFei12_T1", kKaFei12T1},
               {"KaFei12_T2", kKaFei12T2},
               {"KaFei12_NiuNai", kKaFei12NiuNai},
               {"KaFei12_NingMeng", kKaFei12NingMeng},
               {"KaFei12_P1", kKaFei12P1},
               {"PaoFu_Ji", kPaoFuJi},
               {"PaoFu_T1", kPaoFuT1},
               {"PaoFu_T2", kPaoFuT2},
               {"PaoFu_P1", kPaoFuP1},
               {"PaoFu_P2", kPaoFuP2},
               {"ZhouBian_T1", kZhouBianT1},
               {"ZhouBian_T2", kZhouBianT2},
               {"ZhouBian_P1", kZhouBianP1},
               {"ZhouBian_P2", kZhouBianP2}},
     .prices = {kCup1Price, kCup2Price, kMilkPrice, kLemonPrice, kCoffeeToppingPrice, kCustardPrice,
                kChocolatePrice, kPuffTopping1Price, kPuffTopping2Price, kMugT1Price, kMugT2Price,
                kMugTopping1Price, kMugTopping2Price},
     .cookSeconds = {kBrewSeconds, kBakeSeconds},
     .counts = {kServingCount, kShellCount},
     .speeds = {kPuffSpeed}});

}  // namespace
}  // namespace kafei
