// The stores' upgrade prices against their levels. A player walks the
// levels in order, earning what each level's three-star goal pays; before a
// money level they buy the cheapest price upgrades that its orders use until
// the best takings of its customers clear two stars. Every purchase must be
// affordable on the way, and by the end most of the kitchen must be bought.

#include "upgrade_fixture.h"

#include "playerdata/data/upgrade_items.h"

#include "meta/upgrades/upgrade_table.h"

#include "gamecore/level/stores.h"

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>

namespace {

using gamecore::LevelConditionType;
using meta::upgrades::UpgradeTable;

// What a store's dish is priced by: the dish's item (or its items, joined by
// '+'; or, for a dish whose price grows with no item, that price), then one
// item per option digit; or, for a dish that comes in kinds, no item of its
// own and one item per kind, chosen by its digit; or, for a dish whose every
// digit is a portion of the kind it names (0 for none), "*" and one item per
// kind. An item marked with a leading "+" adds its share to every portion.
using PricedBy = std::map<int, std::vector<std::string>>;
const PricedBy kPancakeStall = {
    {11, {"Jian_Bing_Dan", "You_Tiao", "Sheng_Cai", "Xiao_Cong"}},
    {12, {"Dou_Jiang"}},
    {13, {"Yu_Mi"}},
    {14, {"Bao_Zi"}},
};
const PricedBy kNoodleStall = {
    {21, {"Mi_Xian_Jiao_Tou", "Mi_Xian_Qing_Cai", "Mi_Xian_Ji_Dan"}},
    {22, {"Zhou"}},
    {23, {"Jian_Jiao", "Jian_Jiao_Jiang"}},
    {24, {"Ba_Ba"}},
};
const PricedBy kBunStall = {
    {31, {"Mo_Mo_Rou_Xian", "Mo_Mo_Dian_Cai"}},
    {32, {"Yin_Liao"}},
    {33, {"Chao_Fan", "Chao_Fan_Ji_Tui", "Chao_Fan_Cai"}},
    {34, {"Kao_Chang"}},
};
const PricedBy kCakeShop = {
    {41, {"Mian_Bao", "Mian_Bao_Jian_Dan", "Mian_Bao_Pei_Gen"}},
    {42, {"Ka_Fei"}},
    {43, {"Dan_Gao", "Dan_Gao_Nai_You", "Dan_Gao_Shui_Guo"}},
    {44, {"Sha_La"}},
};
// A dirty bun is only its parts; a waffle and a grass jelly keep one price at every grade.
const PricedBy kDessertStall = {
    {71, {"0", "ZZB_Nai_You_Bao", "ZZB_Qiao_Ke_Li_Bao", "ZZB_Qu_Qi", "ZZB_Tian_Tian_Quan"}},
    {72, {"Nai_Cha"}},
    {73, {"6", "Dan_Zai_Shui_Guo", "Dan_Zai_Bing_Qi_Lin"}},
    {74, {"5", "Shao_Xian_Chao_Zhen_Zhu", "Shao_Xian_Chao_Dou_Dou"}},
};
const PricedBy kSugarArtStall = {
    {45, {"O=Tang_Hua_1", "U=Tang_Hua_2", "Z=Tang_Hua_3", "M=Tang_Hua_4", "W=Tang_Hua_5", "S=Tang_Hua_6"}},
    {46, {"Tang_Hu_Lu_Shan_Zha", "Tang_Hu_Lu_Shui_Guo"}},
    {47, {"Mian_Hua_Tang_Tang", "Mian_Hua_Tang_Pei_Liao", "Mian_Hua_Tang_Bao_Zhuang"}},
};
// A stir-fry is its rice and its portions (the digits name the ribs before the celery).
const PricedBy kStirFryStall = {
    {81, {"3", "Chao_Cai_Dou_Fu", "Chao_Cai_Yu", "Chao_Cai_Pai_Gu", "Chao_Cai_Qing"}},
    {82, {"Cheng_Zhi", "Cheng_Zhi_Nai_Gai"}},
    {83, {"Chao_Shou", "Chao_Shou_You", "Chao_Shou_Cai"}},
    {84, {"Zheng_Dan"}},
};

// A hotpot bowl's three digits are its portions, each priced by its kind.
const PricedBy kHotpotBowlStall = {
    {101, {"Ma_La_Tang_Mian"}}, {102, {"*", "Ma_La_Tang_1", "Ma_La_Tang_2", "Ma_La_Tang_3", "Ma_La_Tang_4"}},
    {103, {"Ice_Soda"}},        {104, {"Kao_Dou_Fu+Kao_Dou_Fu_Jiang"}},
    {105, {"Da_Bing_Dan"}},
};

// The dumplings' chili oil adds the same at every grade.
const PricedBy kSnailNoodleStall = {
    {1, {"Luo_Si_Fen", "Luo_Si_Fen_P1", "Luo_Si_Fen_P2"}},
    {2, {"Fen_Jiao", "2"}},
    {3, {"Xia_Bing", "Xia_Bing_P1", "Xia_Bing_P2"}},
    {4, {"Guo_Cha", "Guo_Cha_P1"}},
};

const PricedBy kBarbecueStall = {
    {75, {"", "Kao_Dou_Jin", "Kao_Yu_Mi", "Kao_La_Jiao", "Kao_Ji_Rou", "Kao_Xia"}},
    {76, {"Pi_Jiu"}},
    {77, {"", "Tie_Ban_You_Yu", "Tie_Ban_Niu_Pai", "Tie_Ban_Sheng_Hao"}},
    {78, {"Mao_Dou"}},
};

// The hotpot and the claypot rice are priced by two parts each before their options.
const PricedBy kHotpotStall = {
    {61, {"Huo_Guo_Di_Liao+Huo_Guo_Cai", "Huo_Guo_You_Die", "Huo_Guo_Mian"}},
    {62, {"Bao_Zai_Rou+Bao_Zai_Cai", "Bao_Zai_Tang", "Bao_Zai_Dan"}},
    {63, {"Soda"}},
    {64, {"Bo_Zai_Gao"}},
};

const PricedBy kColdNoodleStall = {
    {51, {"Leng_Mian_Yang_Cong", "Leng_Mian_Qing_Cai", "Leng_Mian_Fan_Qie", "+Leng_Mian_Chang"}},
    {52, {"Suan_Mei_Tang"}},
    {53, {"Tu_Dou", "Tu_Dou_Cong", "Tu_Dou_La_Jiao"}},
    {54, {"Zao_Gao"}},
};

// A tray of buns costs the same at every grade before its toppings; the
// soup's chilli adds a price of its own.
const PricedBy kGrillStall = {
    {91, {"6", "Kao_Bao_Zi_Cai", "Kao_Bao_Zi_Rou"}},
    {92, {"Jiang_Nai_Cha"}},
    {93, {"Chao_Mian", "Chao_Mian_Cai", "Chao_Mian_Rou"}},
    {94, {"Kao_Chuan"}},
    {95, {"Wan_Zi_Tang", "2"}},
};

// Painted and river lanterns are priced by their type alone; a river
// lantern's second digit names its topping, which is free.
const PricedBy kLanternStall = {
    {1, {"", "Hua_Deng_T1", "Hua_Deng_T2", "Hua_Deng_T3"}},
    {2, {"Tang_Yuan", "Tang_Yuan_P1", "Tang_Yuan_P2"}},
    {3, {"Zha_Tang_Yuan", "Zha_Tang_Yuan_P1"}},
    {4, {"", "He_Deng_T1", "He_Deng_T2", "He_Deng_T3"}},
};

// A lolly is priced by its colour's item only for the first colour (the
// digit 2 names no item), and shaved ice adds its mango to the plain price
// it replaces: the walk reckons the chocolate lollies low and the mango ice high.
const PricedBy kIceLollyStall = {
    {106, {"Xue_Gao", "0", "Xue_Gao_P1"}},
    {107, {"Shuang_Pi_Nai", "Shuang_Pi_Nai_P1"}},
    {108, {"6", "Bao_Bing_P1", "Bao_Bing_P2"}},
    {109, {"Tian_Tong", "Tian_Tong_P1"}},
};

// The coffee stall prices each dish by its parts alone: a coffee's cup and
// kind and its biscuit, a puff's filling and toppings, a cup to take home
// with its one topping.
const PricedBy kCoffeeStall = {
    {1, {"0", "1=KaFei12_T1|2=KaFei12_T2", "2=KaFei12_NiuNai|3=KaFei12_NingMeng", "KaFei12_P1"}},
    {2, {"0", "1=PaoFu_T1|2=PaoFu_T2", "PaoFu_P1", "PaoFu_P2"}},
    {3, {"0", "1=ZhouBian_T1|2=ZhouBian_T2", "1=ZhouBian_P1|2=ZhouBian_P2"}},
};

// Popcorn is its cup and its corn; a cake roll its sponge and cream before
// its topping; the mixed balloon is priced as both balloons.
const PricedBy kFunfairStall = {
    {1, {"", "Bao_Mi_Hua_Bei_1", "Bao_Mi_Hua_Bei_2", "+Bao_Mi_Hua_Src"}},
    {2, {"Dan_Gao_S4_Pan+Dan_Gao_S4_Nai_You", "Dan_Gao_S4_P1", "Dan_Gao_S4_P2"}},
    {3, {"", "Qi_Qiu_1", "Qi_Qiu_2", "Qi_Qiu_1+Qi_Qiu_2"}},
    {4, {"", "Yin_Liao_S4_T1", "Yin_Liao_S4_T2"}},
};

// A wheel cake is priced by its filling. Tofu pudding always comes topped in
// the stall's orders, so the topping's price stands for the bowl, and the
// flatbread adds its own. Plain ice jelly and egg rolls keep one price; with
// their topping they cost the topping's price instead, which the walk counts
// as the plain price, on the low side.
const PricedBy kSichuanStall = {
    {1, {"", "Dan_Hong_Gao_1", "Dan_Hong_Gao_2", "Dan_Hong_Gao_3", "Dan_Hong_Gao_4", "Dan_Hong_Gao_5"}},
    {2, {"0", "Dou_Hua_P1", "Dou_Hua_P2"}},
    {3, {"3"}},
    {4, {"8"}},
};

// A wrap is its pancake and sauce, then its skewers and scallions by their
// digits; a second-kind skewer ("2") is left out, so the walk counts low.
const PricedBy kShandongStall = {
    {1, {"Zi_Bo_Bing+Zi_Bo_Bing_Jiang", "Zi_Bo_Bing_Chuan_1", "Zi_Bo_Bing_Chuan_1", "Zi_Bo_Bing_P1"}},
    {2, {"Yang_Tang_Rou", "Yang_Tang_P1", "Yang_Tang_P2"}},
    {3, {"Pa_Ji"}},
    {4, {"Cai_Jian_Bing"}},
};

// A bowl of noodles is its soup, by kind, and its meat and egg in every bowl.
const PricedBy kYunnanStall = {
    {1, {"", "Guo_Qiao_Mi_Xian_Tang_1", "Guo_Qiao_Mi_Xian_Tang_2", "+Guo_Qiao_Mi_Xian_P1"}},
    {2, {"", "Bo_Luo_Fan_1", "Bo_Luo_Fan_2", "Bo_Luo_Fan_3"}},
    {3, {"Qi_Guo_Ji_Jun", "Qi_Guo_Ji_P1"}},
    {4, {"Kao_Yu", "Kao_Yu_P1"}},
};

// A ball is priced by its fruit; a bowl, after its base, and a fountain plate,
// after its syrup, by each fruit; a drink's topping adds its own price.
const PricedBy kFruitStall = {
    {1, {"", "Nuo_Mi_Zi_T1", "Nuo_Mi_Zi_T2", "Nuo_Mi_Zi_T3", "Nuo_Mi_Zi_T4"}},
    {2,
     {"4", "1=Shui_Guo_Lao_T1|2=Shui_Guo_Lao_T2|3=Shui_Guo_Lao_T3|4=Shui_Guo_Lao_T4",
      "1=Shui_Guo_Lao_T1|2=Shui_Guo_Lao_T2|3=Shui_Guo_Lao_T3|4=Shui_Guo_Lao_T4"}},
    {3, {"Pen_Quan_Tang", "1=3|2=3|3=3", "1=3|2=3|3=3"}},
    {4, {"Yin_Liao_S5", "2"}},
};

// A cake is priced by its stamp, whichever the shape digit picks, and its
// extra; its topping adds nothing. Any digit but 0 asks for a roll's topping.
const PricedBy kTeaStall = {
    {1, {"0", "0", "1=Lv_Dou_Gao_Shape1|2=Lv_Dou_Gao_Shape2", "Lv_Dou_Gao_P1"}},
    {2, {"Lv_Da_Gun_Dou_Sha", "1=Lv_Da_Gun_P1|2=Lv_Da_Gun_P1", "1=Lv_Da_Gun_P2|2=Lv_Da_Gun_P2"}},
    {3, {"", "Zhu_Cha_T1", "Zhu_Cha_T2"}},
    {4, {"Tao_Pian_Src"}},
};

struct Kitchen {
    PricedBy pricedBy;
    std::map<std::string, int> grades;
    std::set<std::string> open;
    int Grade(const std::string& item) const {
        auto it = grades.find(item);
        return it == grades.end() ? 1 : it->second;
    }
    int Price(const std::string& item) const {
        if (!item.empty() && std::isdigit(static_cast<unsigned char>(item[0]))) return std::stoi(item);
        auto named = kit::UpgradeItemNamed(item);
        if (!named) {
            ADD_FAILURE() << "no upgrade item is named " << item;
            return 0;
        }
        auto values = kit::GradeValuesOf(kit::ValueKind::Price, *named);
        return values ? int(values->At(Grade(item))) : 0;
    }
};

// The item an option digit adds: the option's item when the digit is 1, or,
// for an option whose digit picks one of several ("1=Cup_1|2=Cup_2"), the
// item listed under that digit.
std::vector<std::string> OptionItems(const std::string& option, char digit) {
    if (option.find('=') == std::string::npos)
        return digit == '1' ? std::vector{option} : std::vector<std::string>{};
    for (size_t from = 0, bar = 0; bar != std::string::npos; from = bar + 1) {
        bar = option.find('|', from);
        std::string choice = option.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (choice.size() > 2 && choice[0] == digit && choice[1] == '=') return {choice.substr(2)};
    }
    return {};
}

// The items an order string is priced by, once per dish and option asked for.
std::vector<std::string> PricedItems(const PricedBy& pricedBy, const std::string& order) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= order.size()) {
        size_t end = order.find(';', start);
        std::string dish = order.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t star = dish.find('*');
        const auto& by = pricedBy.at(std::stoi(dish.substr(0, star)));
        // A dish named by a word after the '*' ("45*U") is priced by the item
        // listed under that word ("U=Tang_Hua_2"); a dish whose first item is
        // empty is priced by the kind its digit names.
        std::string word = star == std::string::npos ? std::string() : dish.substr(star + 1) + "=";
        auto named = std::find_if(by.begin(), by.end(), [&](const std::string& item) {
            return !word.empty() && item.starts_with(word);
        });
        bool byKind = named == by.end() && by[0].empty();
        bool byPortions = named == by.end() && by[0] == "*";
        if (byPortions) {
            for (size_t i = star + 1; i < dish.size(); ++i)
                if (dish[i] > '0') items.push_back(by.at(size_t(dish[i] - '0')));
        } else if (named != by.end()) {
            items.push_back(named->substr(word.size()));
        } else {
            const std::string& parts = byKind ? by.at(size_t(dish.at(star + 1) - '0')) : by[0];
            for (size_t from = 0, plus = 0; plus != std::string::npos; from = plus + 1) {
                plus = parts.find('+', from);
                items.push_back(
                    parts.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
            }
        }
        if (star != std::string::npos && named == by.end() && !byKind && !byPortions)
            for (size_t i = star + 1; i < dish.size() && i - star < by.size(); ++i)
                for (const auto& item : OptionItems(by[i - star], dish[i])) items.push_back(item);
        for (const auto& share : by)
            if (share.starts_with('+')) items.push_back(share.substr(1));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return items;
}

int OrderPrice(const std::string& order, const Kitchen& kitchen) {
    int price = 0;
    for (const auto& item : PricedItems(kitchen.pricedBy, order)) price += kitchen.Price(item);
    return price;
}

int DishCount(const std::string& order) { return int(std::count(order.begin(), order.end(), ';')) + 1; }

// Every customer served the order they come with.
int BestTakings(const gamecore::LevelRow& row, const Kitchen& kitchen) {
    int takings = 0;
    for (int k = 0; k < row.fields.customerLimit; ++k)
        takings += OrderPrice(row.orders[size_t(k) % row.orders.size()], kitchen);
    return takings;
}

// What a three-star play pays: the money goal, or its likes or dishes at the level's average prices.
int ThreeStarPay(const gamecore::LevelRow& row, const Kitchen& kitchen) {
    double orders = 0, dishes = 0;
    for (const auto& order : row.orders) {
        orders += OrderPrice(order, kitchen);
        dishes += DishCount(order);
    }
    switch (row.fields.countConditionType) {
        case LevelConditionType::Money: return row.fields.star3Count;
        case LevelConditionType::Zan_Count:
            return int(row.fields.star3Count * orders / double(row.orders.size()));
        case LevelConditionType::Food_Count: return int(row.fields.star3Count * orders / dishes);
        default: return 0;
    }
}

class UpgradePrices : public test::KitchenScreens {
protected:
    std::shared_ptr<const UpgradeTable> table;
    std::shared_ptr<const gamecore::LevelTable> levels;
    Kitchen kitchen;
    int coins = 0, stepsBought = 0;

    // The store whose kitchen is bought into.
    void Use(const std::string& store, const PricedBy& pricedBy) {
        table = library.Load<UpgradeTable>("stores/" + store + "/upgrades");
        levels = gamecore::LevelFactory::TableOf(*gamecore::StoreByKey(store));
        ASSERT_TRUE(table && levels);
        kitchen = Kitchen{pricedBy, {}, {}};
    }
    const gamecore::LevelRow& Row(int level) { return *levels->Find(gamecore::LevelNumber{level}); }
    // The coins a level's pass recommends for the next step; a failure when it recommends none.
    int Recommended(int level) {
        const std::optional<int>& recommended = Row(level).onPass.recommendCoins;
        if (!recommended) {
            ADD_FAILURE() << "level " << level << " recommends no step";
            return -1;
        }
        return *recommended;
    }

    bool Buy(const std::string& item, int level) {
        int price = table->StepPrice(kitchen.Grade(item));
        EXPECT_GE(coins, price) << "before level " << level << " the player cannot afford " << item;
        if (coins < price) return false;
        coins -= price;
        kitchen.grades[item] = kitchen.Grade(item) + 1;
        ++stepsBought;
        return true;
    }
    // The cheapest open step among `items`, first in the table on a tie; empty when none is left.
    std::string Cheapest(const std::set<std::string>& items) {
        std::string best;
        for (const auto& row : table->items) {
            if (!items.contains(row.item) || !kitchen.open.contains(row.item)) continue;
            if (kitchen.Grade(row.item) >= UpgradeTable::kTopGrade) continue;
            if (best.empty() ||
                table->StepPrice(kitchen.Grade(row.item)) < table->StepPrice(kitchen.Grade(best)))
                best = row.item;
        }
        return best;
    }

    // Plays levels `first` to `last` with three stars, buying before each money
    // level the cheapest steps that let its orders reach two stars (and what
    // `before` names before its level), then spends what is left as the panel
    // recommends; the story of the purchases.
    std::string Walk(int first, int last, const std::map<int, std::string>& before) {
        std::string log;
        for (int level = first; level <= last; ++level) {
            const gamecore::LevelRow& row = Row(level);
            int had = coins;
            std::string bought;
            if (auto it = before.find(level); it != before.end()) {
                EXPECT_TRUE(Buy(it->second, level)) << it->second << " pays from the coins at hand";
                bought += " " + it->second;
            }
            if (row.fields.countConditionType == LevelConditionType::Money && row.fields.customerLimit > 0) {
                std::set<std::string> used;
                for (const auto& order : row.orders)
                    for (const auto& item : PricedItems(kitchen.pricedBy, order)) used.insert(item);
                while (BestTakings(row, kitchen) < row.fields.star2Count) {
                    std::string next = Cheapest(used);
                    EXPECT_FALSE(next.empty())
                        << "level " << level << " cannot reach two stars with its whole kitchen";
                    if (next.empty() || !Buy(next, level)) return log;
                    bought += " " + next;
                }
                EXPECT_GE(BestTakings(row, kitchen), row.fields.star1Count) << level;
            }
            coins += ThreeStarPay(row, kitchen);
            for (gamecore::UpgradeItem item : row.onPass.open)
                kitchen.open.emplace(playerdata::FindUpgradeItem(item)->name);
            log += fmt::format("{}: {} coins,{} bought, {} after the level\n", level, had, bought, coins);
        }
        std::set<std::string> every;
        for (const auto& row : table->items) every.insert(row.item);
        while (true) {
            std::string next = Cheapest(every);
            if (next.empty() || coins < table->StepPrice(kitchen.Grade(next))) break;
            Buy(next, last + 1);
        }
        const int allSteps = int(table->items.size()) * (UpgradeTable::kTopGrade - 1);
        log += fmt::format("before the endless level: {} of {} steps bought, {} coins left\n", stepsBought,
                           allSteps, coins);
        EXPECT_GT(stepsBought * 3, allSteps * 2) << "most of the kitchen by the store's end\n" << log;
        return log;
    }
};

TEST_F(UpgradePrices, TheFirstStoreIsAffordableLevelByLevelAndEndsMostlyUpgraded) {
    Use("JianBing", kPancakeStall);
    coins = data.GetUserCoin();
    EXPECT_EQ(coins, 1000);
    EXPECT_EQ(table->StepPrice(1), Recommended(101)) << "the first level recommends the first step";
    // The griddle tutorial pays from the starting coins.
    std::cout << Walk(101, 124, {{103, "Jian_Bing_Guo"}});
}

// A player who starts the second store with an empty purse earns each step
// its money levels need, from the recommended noodle pot on.
TEST_F(UpgradePrices, TheSecondStoreIsAffordableFromNothing) {
    Use("MiXian", kNoodleStall);
    EXPECT_EQ(table->StepPrice(1), Recommended(201));
    coins = 0;
    std::cout << Walk(201, 232, {});
}

// The same for the third store, from its recommended griddle on.
TEST_F(UpgradePrices, TheThirdStoreIsAffordableFromNothing) {
    Use("RouJiaMo", kBunStall);
    EXPECT_EQ(table->StepPrice(1), Recommended(301));
    coins = 0;
    std::cout << Walk(301, 336, {});
}

// The cake shop too, from the recommended griddle on.
TEST_F(UpgradePrices, TheCakeShopIsAffordableFromNothing) {
    Use("DanGao", kCakeShop);
    EXPECT_EQ(table->StepPrice(1), Recommended(401));
    coins = 0;
    std::cout << Walk(401, 436, {});
}

// The cold-noodle stall too, from the recommended griddle on; its first
// level hints at an upgrade once the purse holds more than a first step.
TEST_F(UpgradePrices, TheColdNoodleStallIsAffordableFromNothing) {
    Use("LengMian", kColdNoodleStall);
    EXPECT_LE(table->StepPrice(1), Recommended(501));
    coins = 0;
    std::cout << Walk(501, 540, {});
}

// The dessert stall too; its first level recommends the steamers once the
// player holds more than the first step costs.
TEST_F(UpgradePrices, TheDessertStallIsAffordableFromNothing) {
    Use("DanZai", kDessertStall);
    EXPECT_LE(table->StepPrice(1), Recommended(701));
    coins = 0;
    std::cout << Walk(701, 745, {});
}

// The secret sugar-art stall opens past the cake shop, whose walk leaves
// thousands of coins; a player who arrives with a thousand affords each step
// its money levels need, from the recommended circle on.
TEST_F(UpgradePrices, TheSugarArtStallIsAffordableFromWhatTheCakeShopLeaves) {
    Use("TangHua", kSugarArtStall);
    EXPECT_EQ(table->StepPrice(1), Recommended(451));
    coins = 1000;
    std::cout << Walk(451, 490, {});
}

// The barbecue stall too; a player holding the coins its first level asks
// for before it recommends the grill can buy that step.
TEST_F(UpgradePrices, TheBarbecueStallIsAffordableFromNothing) {
    Use("ShaoKao", kBarbecueStall);
    EXPECT_LE(table->StepPrice(1), Recommended(751));
    coins = 0;
    std::cout << Walk(751, 795, {});
}

// The hotpot stall too; its first level recommends what a second step costs.
TEST_F(UpgradePrices, TheHotpotStallIsAffordableFromNothing) {
    Use("HuoGuo", kHotpotStall);
    EXPECT_EQ(table->StepPrice(2), Recommended(601));
    coins = 0;
    std::cout << Walk(601, 640, {});
}

// The stir-fry stall too; its first level recommends the woks.
TEST_F(UpgradePrices, TheStirFryStallIsAffordableFromNothing) {
    Use("ChaoCai", kStirFryStall);
    EXPECT_LE(table->StepPrice(1), Recommended(801));
    coins = 0;
    std::cout << Walk(801, 845, {});
}

// The grill stall too; its first level recommends what a second step costs.
TEST_F(UpgradePrices, TheGrillStallIsAffordableFromNothing) {
    Use("XinJiang", kGrillStall);
    EXPECT_EQ(table->StepPrice(2), Recommended(901));
    coins = 0;
    std::cout << Walk(901, 945, {});
}

// The lantern stall too; its first level recommends the dumpling pots once
// the purse holds more than a first step.
TEST_F(UpgradePrices, TheLanternStallIsAffordableFromNothing) {
    Use("N2", kLanternStall);
    EXPECT_LE(table->StepPrice(1), Recommended(851));
    coins = 0;
    std::cout << Walk(851, 886, {});
}

// The hotpot-bowl stall too, from the recommended pots on.
TEST_F(UpgradePrices, TheHotpotBowlStallIsAffordableFromNothing) {
    Use("MaLaTang", kHotpotBowlStall);
    EXPECT_LE(table->StepPrice(1), Recommended(1001));
    coins = 0;
    std::cout << Walk(1001, 1045, {});
}

// The secret ice-lolly stall is called up by the stir-fry stall's levels; a
// player who arrives with a thousand coins affords each step its money
// levels need, from the recommended moulds on.
TEST_F(UpgradePrices, TheIceLollyStallIsAffordableFromWhatTheStallsBeforeLeave) {
    Use("XueGao", kIceLollyStall);
    EXPECT_EQ(table->StepPrice(1), Recommended(1051));
    coins = 1000;
    std::cout << Walk(1051, 1095, {});
}

// The coffee stall too; its first level recommends the drip pot once the
// purse holds more than the first step costs.
TEST_F(UpgradePrices, TheCoffeeStallIsAffordableFromNothing) {
    Use("KaFei", kCoffeeStall);
    EXPECT_LE(table->StepPrice(1), Recommended(1201));
    coins = 0;
    std::cout << Walk(1201, 1245, {});
}

// The snail-noodle stall too; its first level recommends the pots.
TEST_F(UpgradePrices, TheSnailNoodleStallIsAffordableFromNothing) {
    Use("LuoSiFen", kSnailNoodleStall);
    EXPECT_LE(table->StepPrice(1), Recommended(1101));
    coins = 0;
    std::cout << Walk(1101, 1145, {});
}

// The funfair stall too; its first level recommends what a second step costs.
TEST_F(UpgradePrices, TheFunfairStallIsAffordableFromNothing) {
    Use("YouLeYuan", kFunfairStall);
    EXPECT_EQ(table->StepPrice(2), Recommended(1351));
    coins = 0;
    std::cout << Walk(1351, 1395, {});
}

// The Sichuan stall too.
TEST_F(UpgradePrices, TheSichuanStallIsAffordableFromNothing) {
    Use("SiChuan", kSichuanStall);
    EXPECT_EQ(table->StepPrice(2), Recommended(1401));
    coins = 0;
    std::cout << Walk(1401, 1445, {});
}

// The Shandong stall too; its first level recommends more than the first step costs.
TEST_F(UpgradePrices, TheShandongStallIsAffordableFromNothing) {
    Use("ShanDong", kShandongStall);
    EXPECT_LE(table->StepPrice(1), Recommended(1501));
    coins = 0;
    std::cout << Walk(1501, 1545, {});
}

// The Yunnan stall too, from the recommended noodle pot on.
TEST_F(UpgradePrices, TheYunnanStallIsAffordableFromNothing) {
    Use("YunNan", kYunnanStall);
    EXPECT_EQ(table->StepPrice(2), Recommended(1601));
    coins = 0;
    std::cout << Walk(1601, 1645, {});
}

// The fruit stall too; its first level recommends what a second step costs.
TEST_F(UpgradePrices, TheFruitStallIsAffordableFromNothing) {
    Use("ShuiGuo", kFruitStall);
    EXPECT_EQ(table->StepPrice(2), Recommended(1651));
    coins = 0;
    std::cout << Walk(1651, 1695, {});
}

// The tea stall too; its first level recommends what a second step costs.
TEST_F(UpgradePrices, TheTeaStallIsAffordableFromNothing) {
    Use("LvDouGao", kTeaStall);
    EXPECT_EQ(table->StepPrice(2), Recommended(1701));
    coins = 0;
    std::cout << Walk(1701, 1745, {});
}

// These levels cannot reach one star in a kitchen never upgraded, even with every customer served.
TEST_F(UpgradePrices, SomeLevelsNeedUpgradesForOneStar) {
    Use("JianBing", kPancakeStall);
    for (int level : {112, 114, 117, 121, 122, 124}) {
        const gamecore::LevelRow& row = Row(level);
        EXPECT_LT(BestTakings(row, Kitchen{kPancakeStall, {}, {}}), row.fields.star1Count) << level;
    }
}

}  // namespace
