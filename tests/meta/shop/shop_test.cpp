// The shop through its pop-ups: tabs, coin packs, boosters, free diamonds,
// and purchases that never half happen nor take a balance below zero.

#include "meta/rewards/reward_fixture.h"

#include "meta/economy/get_reward_panel.h"
#include "meta/shop/get_diamond_panel.h"
#include "meta/shop/prop_tips_panel.h"
#include "meta/shop/shop_coin_panel.h"
#include "meta/shop/shop_panel.h"
#include "meta/shop/shop_prop_panel.h"

#include "engine/ui/utf8.h"
#include "gameplay/kit/effects.h"
#include "playerdata/localization/localization.h"
#include "support/expect_errors.h"

#include <optional>

namespace {

using meta::ShopEntryFocusType;
using meta::ShopEntryType;
using meta::ShopMgr::ShowShop;
using test::RewardScreens;

class ShopScreens : public RewardScreens {
protected:
    meta::ShopPanel& OpenShop(ShopEntryType type, ShopEntryFocusType focus = ShopEntryFocusType::None) {
        ShowShop(type, focus);
        auto* shop = Top<meta::ShopPanel>();
        EXPECT_TRUE(shop);
        Settle(0.6);
        return *shop;
    }
    meta::ShopCoinPanel& Coins(meta::ShopPanel& shop) { return *shop.object().Get<meta::ShopCoinPanel>(); }
    meta::ShopPropPanel& Props(meta::ShopPanel& shop) { return *shop.object().Get<meta::ShopPropPanel>(); }
};

TEST_F(ShopScreens, EachEntryOpensItsPageAndPointsAtTheProp) {
    struct Case {
        ShopEntryType type;
        ShopEntryFocusType focus;
        bool coinPage;
        const char* bouncing;  // the booster whose picture bounces, or none
    };
    for (const Case& c : {Case{ShopEntryType::Coin, ShopEntryFocusType::None, true, nullptr},
                          Case{ShopEntryType::Prop, ShopEntryFocusType::None, false, nullptr},
                          Case{ShopEntryType::Prop, ShopEntryFocusType::Auto_Send, false, "auto_send"}}) {
        auto& shop = OpenShop(c.type, c.focus);
        engine::Object* coinPage = shop.object().Find("coin_page");
        EXPECT_EQ(Shown(coinPage), c.coinPage);
        EXPECT_EQ(Shown(shop.object().Find("prop_page")), !c.coinPage);
        for (const char* row : {"no_kao_hu", "double_coin", "li_ke_shu", "auto_send", "dan_gao"}) {
            auto* bounce =
                shop.object().Find(std::string("prop_page/") + row + "/icon")->Get<kit::JiQiScaleAnim>();
            EXPECT_EQ(bounce->enabled(), c.bouncing && std::string(c.bouncing) == row) << row;
        }
        // The focused tab again changes nothing; the other tab swaps the pages.
        shop.curFocusBtn->object().Get<engine::Button>()->onClick();
        EXPECT_EQ(Shown(coinPage), c.coinPage);
        (c.coinPage ? shop.propTabBtn : shop.coinTabBtn)->object().Get<engine::Button>()->onClick();
        EXPECT_EQ(Shown(coinPage), !c.coinPage);
        Tap(shop.closeBtn);
        EXPECT_FALSE(shop.closeBtn->interactable);  // a second tap during the exit does nothing
        Settle(1);
        EXPECT_FALSE(AnyPopOpen());
    }
}

TEST_F(ShopScreens, ACoinPackIsConfirmedAndPaidOnceHoweverFastThePlayerTaps) {
    data.SetUserCoin(0);
    data.UpdateUserDiamond(600, true);
    auto& shop = OpenShop(ShopEntryType::Coin);
    auto& coins = Coins(shop);
    DrawFrame();
    Keep("shop_coin_page");

    Tap(coins.priceBtn3);  // cancelled: nothing changes
    auto* dialog = SystemDialog();
    ASSERT_TRUE(dialog);
    dialog->cancel();
    Settle(1);
    EXPECT_EQ(data.GetUserDiamond(), 600);
    EXPECT_EQ(data.GetUserCoin(), 0);

    // Two quick taps open two confirmations; only the diamonds there are are spent.
    Tap(coins.item3);
    auto* first = SystemDialog();
    Tap(coins.priceBtn3);
    Frames(2);
    auto* second = SystemDialog();
    ASSERT_TRUE(first && second && first != second);
    first->confirm();
    second->confirm();
    Settle(1);
    EXPECT_EQ(data.GetUserDiamond(), 100);
    EXPECT_EQ(data.GetUserCoin(), 12000);
    EXPECT_TRUE(Top<meta::GetDiamondPanel>());  // the second found too few
}

TEST_F(ShopScreens, TooFewDiamondsOpenTheFreeDiamondsAndTakeNothing) {
    data.UpdateUserDiamond(49, true);
    auto& shop = OpenShop(ShopEntryType::Coin);
    Tap(Coins(shop).priceBtn1);
    EXPECT_EQ(Tip(), "Not enough diamonds.");
    EXPECT_TRUE(Top<meta::GetDiamondPanel>());
    EXPECT_EQ(data.GetUserDiamond(), 49);
}

TEST_F(ShopScreens, ABoosterCostsItsPriceAndTheCountsFollow) {
    data.UpdateUserDiamond(25, true);
    auto& shop = OpenShop(ShopEntryType::Prop);
    auto& props = Props(shop);
    EXPECT_EQ(TextOf(props.danGaoCount), "Owned: 0");
    DrawFrame();
    Keep("shop_prop_page");

    Tap(props.danGaoBtn);
    Tap(props.danGaoBtn);  // the second tap finds no diamonds left
    EXPECT_EQ(data.GetUserDiamond(), 0);
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Dan_Gao), 1);
    EXPECT_EQ(TextOf(props.danGaoCount), "Owned: 1");
    EXPECT_EQ(Tip(), "Not enough diamonds.");
    EXPECT_TRUE(Top<meta::GetDiamondPanel>());

    Top<meta::GetDiamondPanel>()->OnCloseBtn();
    Settle(1);
    data.UpdateUserDiamond(80, true);
    int autoSend = data.GetGamePropCount(gamecore::PropType::Auto_Send);
    Tap(props.autoSendBtn);
    EXPECT_EQ(Tip(), "Purchase complete!");
    EXPECT_EQ(data.GetUserDiamond(), 0);
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Auto_Send), autoSend + 1);
}

// On a 4:3 screen the pop-up is drawn at three quarters of its size, so the
// coin amounts and the owned counts must not be fitted smaller than the
// prices beside them, in any language. The free coins and the packs write
// their amounts alike.
TEST_F(ShopScreens, TheAmountsReadAlikeAndAreNotShrunk) {
    for (const char* language : {"en", "de", "zh-Hans"}) {
        SCOPED_TRACE(language);
        texts->SetLanguage(language);
        auto& coinShop = OpenShop(ShopEntryType::Coin);
        auto& coins = Coins(coinShop);
        for (const auto& tile :
             {coins.itemFree, coins.item1, coins.item2, coins.item3, coins.item4, coins.item5}) {
            auto* amount = tile->object().Find("amount")->Get<engine::Text>();
            EXPECT_EQ(amount->text.substr(0, 1), "x") << amount->text;
            EXPECT_GE(amount->shownFontSize(), 36) << amount->text;
        }
        Tap(coinShop.closeBtn);
        Settle(1);
        auto& propShop = OpenShop(ShopEntryType::Prop);
        auto& props = Props(propShop);
        for (const auto& count : {props.noKaoHuCount, props.zhaoCaiMaoCount, props.liKeShuCount,
                                  props.autoSendCount, props.danGaoCount}) {
            EXPECT_FALSE(count->text.empty());
            EXPECT_GE(count->shownFontSize(), 28) << count->text;
        }
        Tap(propShop.closeBtn);
        Settle(1);
    }
    texts->SetLanguage("en");
}

// A booster's name on its card stays large on a 4:3 screen: a name too long
// for one line takes two, broken between its words or at a hyphen, never
// inside a word, in every language.
TEST_F(ShopScreens, EachBoostersNameIsLargeAndBreaksOnlyBetweenWords) {
    for (std::string_view language : playerdata::kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(texts->SetLanguage(language));
        auto& shop = OpenShop(ShopEntryType::Prop);
        for (const char* row : {"no_kao_hu", "double_coin", "li_ke_shu", "auto_send", "dan_gao"}) {
            auto* title = shop.object().Find(std::string("prop_page/") + row + "/title")->Get<engine::Text>();
            std::u32string letters = engine::utf8::Decode(title->text);
            ASSERT_FALSE(letters.empty()) << row;
            EXPECT_GE(title->shownFontSize(), 26) << title->text;
            EXPECT_LE(title->shownLineCount(), 2) << title->text;
            std::optional<float> line;
            for (int i = 0; i < int(letters.size()); ++i) {
                auto rect = title->CharacterRect(i);
                if (!rect || rect->z <= 0) continue;
                if (line && rect->y < *line - 1) {
                    // Scripts written without spaces may break between any two signs.
                    char32_t before = letters[size_t(i) - 1], after = letters[size_t(i)];
                    bool unspaced = before >= U'\u1100' || after >= U'\u1100';
                    EXPECT_TRUE(unspaced || before == U' ' || before == U'-' || before == U'\u00AD')
                        << title->text << " breaks before letter " << i;
                }
                line = rect->y;
            }
        }
        Tap(shop.closeBtn);
        Settle(1);
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
}

// A booster's description wraps to two lines in some languages; every letter
// stays on the frame's cream board, under the card with the booster's picture.
TEST_F(ShopScreens, EachBoostersTipKeepsItsWordsOnTheBoard) {
    // The board lies this far inside the frame's edges: the frame is deeper at
    // the foot, and the words keep a margin above it.
    constexpr float kSide = 22, kFoot = 38, kMargin = 12;
    auto& shop = OpenShop(ShopEntryType::Prop);
    meta::PropTipsPanel* previous = nullptr;
    for (const char* language : {"en", "de", "zh-Hans"}) {
        texts->SetLanguage(language);
        for (int prop = 0; prop < 5; ++prop) {
            SCOPED_TRACE(std::string(language) + " booster " + std::to_string(prop));
            // Each opens over the last, as a system dialog over the shop.
            Props(shop).ShowTips(prop);
            meta::PropTipsPanel* tips = nullptr;
            ASSERT_TRUE(RunUntil([&] {
                tips = test::ShownPanel<meta::PropTipsPanel>(SystemPops());
                return tips && tips != previous && test::StandingPop(SystemPops())->IsInited();
            }));
            previous = tips;
            Frames(1);
            engine::RectTransform& frame = *tips->object().rect();
            glm::vec4 edge = frame.rect();
            float cardFoot =
                frame.InverseTransformPoint(tips->icon->object().parent()->rect()->WorldCorners()[0]).y;
            auto lines = tips->tips->SpanRects(0, tips->tips->length());
            EXPECT_FALSE(lines.empty());
            for (const glm::vec4& line : lines) {
                for (glm::vec2 corner :
                     {glm::vec2(line.x, line.y), glm::vec2(line.x + line.z, line.y + line.w)}) {
                    glm::vec3 at = frame.InverseTransformPoint(
                        tips->tips->object().transform().TransformPoint({corner, 0}));
                    EXPECT_GE(at.x, edge.x + kSide);
                    EXPECT_LE(at.x, edge.x + edge.z - kSide);
                    EXPECT_GE(at.y, edge.y + kFoot + kMargin) << "a line runs onto the frame's foot";
                    EXPECT_LE(at.y, cardFoot) << "a line runs under the card";
                }
            }
        }
    }
    texts->SetLanguage("en");
}

// A write that fails midway (the disk is full) undoes the whole purchase, as
// a game killed there would find it: neither the price nor the goods are stored.
TEST_F(ShopScreens, APurchaseWhoseWriteFailsMidwayStoresNothing) {
    data.SetUserCoin(0);
    data.UpdateUserDiamond(600, true);
    playerdata::PlayerDataHooks failing;
    failing.diamondsSpent = [](int) { engine::log::Error("cannot write: the disk is full"); };
    data.SetHooks(failing);
    int cakes = data.GetGamePropCount(gamecore::PropType::Dan_Gao);
    test::ExpectErrors diskFull;

    auto& shop = OpenShop(ShopEntryType::Prop);
    Tap(Props(shop).danGaoBtn);
    EXPECT_EQ(Tip(), "");  // no success
    EXPECT_EQ(TextOf(Props(shop).danGaoCount), "Owned: " + std::to_string(cakes));

    shop.coinTabBtn->object().Get<engine::Button>()->onClick();
    Tap(Coins(shop).priceBtn3);
    auto* dialog = SystemDialog();
    ASSERT_TRUE(dialog);
    dialog->confirm();
    Settle(1);
    EXPECT_FALSE(IsOpen<meta::GetRewardPanel>());
    EXPECT_EQ(data.GetUserDiamond(), 600);
    EXPECT_EQ(data.GetUserCoin(), 0);
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Dan_Gao), cakes);
    EXPECT_EQ(diskFull.messages.size(), 2u);
}

TEST_F(ShopScreens, TheFreeDiamondPopUpStaysForAnotherVideo) {
    meta::ShopMgr::ShowGetFreeDiamondPanel();
    auto* panel = Top<meta::GetDiamondPanel>();
    ASSERT_TRUE(panel);
    Settle(0.6);
    DrawFrame();
    Keep("shop_free_diamonds");
    Tap(panel->freeGetBtn);
    Tap(panel->freeGetBtn);  // a quick second tap shows no second video
    Watch(5.2);
    EXPECT_EQ(ads->curShowRewardAdIndex, 1);
    EXPECT_TRUE(Top<meta::GetRewardPanel>());
    Top<meta::GetRewardPanel>()->Collect();
    Settle();
    EXPECT_EQ(data.GetUserDiamond(), 10);
    EXPECT_TRUE(IsOpen<meta::GetDiamondPanel>());
    Tap(panel->freeGetBtn);
    Watch(5.2);
    EXPECT_EQ(data.GetUserDiamond(), 20);
}

}  // namespace
