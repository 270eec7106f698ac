// The first store's upgrade pop-up through its real screens: what each card
// and confirmation shows, paying once however the player taps, too few coins,
// the recommendation, and pictures at the first and the top grade.

#include "upgrade_fixture.h"

#include "meta/upgrades/upgrade_confirm_panel.h"
#include "meta/upgrades/upgrade_item.h"
#include "meta/upgrades/upgrade_panel.h"
#include "meta/upgrades/upgrade_purchase.h"

#include "meta/levels/level_detail_panel.h"
#include "meta/map/map_tables.h"
#include "meta/upgrades/upgrade_table.h"

#include "engine/ui/linear_layout.h"

#include "playerdata/data/upgrade_items.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/level_table.h"
#include "gamecore/level/stores.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using meta::upgrades::UpgradeConfirmPanel;
using meta::upgrades::UpgradeItem;
using meta::upgrades::UpgradePanel;

gamecore::UpgradeItem Item(std::string_view name) {
    auto item = kit::UpgradeItemNamed(name);
    EXPECT_TRUE(item) << name;
    return item.value_or(gamecore::UpgradeItem{0});
}

class UpgradeScreens : public test::KitchenScreens {
protected:
    UpgradePanel& OpenPanel() {
        return Open<UpgradePanel>("prefab/game/upgrade/jian_bing", "upgrade_jian_bing_panel");
    }
    UpgradeItem& Card(UpgradePanel& panel, std::string_view name) {
        UpgradeItem* card = panel.ItemNamed(name);
        EXPECT_TRUE(card) << name;
        return *card;
    }
    // Opens the item's confirmation with a tap on its card.
    UpgradeConfirmPanel* Confirm(UpgradeItem& card) {
        Tap(card.tapBtn);
        return SystemTop<UpgradeConfirmPanel>();
    }
    void OpenItems(std::initializer_list<std::string_view> names) {
        for (auto name : names) data.SetItemOpenUpgrade(Item(name));
    }
    int Grade(std::string_view name) { return data.GetUpgradeItemGrade(Item(name)); }
    // The stall's pop-up as its start panel opens it.
    UpgradePanel& OpenStallPanel(const gamecore::StoreLevels& store) {
        data.curChooseGameType = store.number;
        std::string bundle, name;
        EXPECT_TRUE(meta::levels::LevelDetailPanel::GetUpgradeResStr(bundle, name));
        return Open<UpgradePanel>(bundle, name);
    }
    auto TableOf(const gamecore::StoreLevels& store) {
        return library.Load<meta::upgrades::UpgradeTable>("stores/" + std::string(store.key) + "/upgrades");
    }
};

TEST_F(UpgradeScreens, CardsFollowTheTableAndTheRecommendationIsTheFirstCheapestOpenItem) {
    OpenItems({"Jian_Bing_Guo", "Jian_Bing_Dan"});  // as the first level's pass does
    UpgradePanel& panel = OpenPanel();
    ASSERT_EQ(panel.items.size(), 11u);
    EXPECT_EQ(panel.items.front()->typeStr, "Jian_Bing_Guo");

    UpgradeItem& griddle = Card(panel, "Jian_Bing_Guo");
    EXPECT_FALSE(Shown(griddle.lockRoot.get()));
    EXPECT_TRUE(Shown(&griddle.upgradeBtn->object()));
    EXPECT_EQ(TextOf(griddle.needCoinTxt), "200");
    EXPECT_TRUE(Shown(griddle.starList[0].get()));
    EXPECT_FALSE(Shown(griddle.starList[1].get()));
    EXPECT_TRUE(Shown(griddle.recommendTag.get()));
    EXPECT_EQ(TextOf(griddle.nameTxt), "Pancake griddle");
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{101}), 114);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{101}), 200);

    UpgradeItem& youTiao = Card(panel, "You_Tiao");
    EXPECT_TRUE(Shown(youTiao.lockRoot.get()));
    EXPECT_FALSE(Shown(&youTiao.upgradeBtn->object()));
    EXPECT_EQ(TextOf(youTiao.lockTxt), "Win level 1-2 to open it.") << "the padlock says when it opens";
    Tap(youTiao.tapBtn);
    EXPECT_EQ(Tip(), "Win level 1-2 to open it.");
    EXPECT_EQ(Top<UpgradePanel>(), &panel) << "a closed item opens no confirmation";
}

// A locked card's words are true: the level it names is the first whose win
// opens the item, in every stall, and every language names that level.
TEST_F(UpgradeScreens, ALockedCardNamesTheLevelWhoseWinOpensIt) {
    int cards = 0;
    for (const auto& store : gamecore::AllStores()) {
        if (!meta::map::HasKitchen(store.number)) continue;
        SCOPED_TRACE(store.key);
        auto table = TableOf(store);
        auto levels = gamecore::LevelFactory::TableOf(store);
        ASSERT_TRUE(table && levels);
        for (const auto& row : table->items) {
            gamecore::UpgradeItem item = Item(row.item);
            auto opener =
                std::find_if(levels->rows.begin(), levels->rows.end(), [&](const gamecore::LevelRow& level) {
                    return std::ranges::find(level.onPass.open, item) != level.onPass.open.end();
                });
            ASSERT_NE(opener, levels->rows.end()) << "no level opens " << row.item;
            EXPECT_EQ(row.unlock, gamecore::GetLevelTitle(opener->fields.levelIndex))
                << row.item << "'s card names another level than the one that opens it";
            ++cards;
        }
    }
    EXPECT_GT(cards, 100);

    UpgradePanel& panel = OpenPanel();
    UpgradeItem& soyMilk = Card(panel, "Dou_Jiang");
    for (const char* language : {"zh-Hans", "zh-Hant", "ja", "ko", "en", "es", "de", "fr", "pt"}) {
        ASSERT_TRUE(texts->SetLanguage(language));
        soyMilk.UpdateUI();
        std::string words = TextOf(soyMilk.lockTxt);
        EXPECT_NE(words.find("1-4"), std::string::npos) << language << ": " << words;
        EXPECT_EQ(words.find('{'), std::string::npos) << language << ": " << words;
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
}

// The confirmation shows what the stations use at this grade and the next: a
// cooker's seconds, or for the griddle worked by hand, how much faster it goes.
TEST_F(UpgradeScreens, TheConfirmationShowsTheStationsOwnValues) {
    struct Case {
        const char* item;
        int grade;
        const char* price[2];
        const char* pots[2];
        const char* time[2];
        const char* timeRow;
        const char* tip;
        const char* coins;
    };
    const Case cases[] = {
        {"Jian_Bing_Dan", 1, {"9", "12"}, {}, {}, nullptr, "Higher price", "200"},
        {"Bao_Zi_Long", 1, {}, {"1", "2"}, {"7", "5"}, "Cooking time (sec)", "Faster cooking", "200"},
        {"Yu_Mi_Guo", 2, {}, {"2", "3"}, {"5", "3"}, "Cooking time (sec)", "Faster cooking", "800"},
        {"Jian_Bing_Guo", 1, {}, {}, {"x1", "x1.5"}, "Cooking speed", "Faster cooking", "200"},
        {"Jian_Bing_Guo", 2, {}, {}, {"x1.5", "x2.8"}, "Cooking speed", "Faster cooking", "800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        OpenItems({c.item});
        data.UpdateUpgradeItemGrade(Item(c.item), c.grade);
        UpgradePanel& panel = OpenPanel();
        UpgradeConfirmPanel* confirm = Confirm(Card(panel, c.item));
        ASSERT_TRUE(confirm);
        EXPECT_EQ(Shown(confirm->priceChange.get()), c.price[0] != nullptr);
        EXPECT_EQ(Shown(confirm->guoZiChange.get()), c.pots[0] != nullptr);
        EXPECT_EQ(Shown(confirm->timeChange.get()), c.time[0] != nullptr);
        if (c.price[0])
            EXPECT_EQ(TextOf(confirm->priceFromValue) + ">" + TextOf(confirm->priceToValue),
                      std::string(c.price[0]) + ">" + c.price[1]);
        if (c.pots[0])
            EXPECT_EQ(TextOf(confirm->guoZiFromValue) + ">" + TextOf(confirm->guoZiToValue),
                      std::string(c.pots[0]) + ">" + c.pots[1]);
        if (c.time[0]) {
            EXPECT_EQ(TextOf(confirm->timeFromValue) + ">" + TextOf(confirm->timeToValue),
                      std::string(c.time[0]) + ">" + c.time[1]);
            EXPECT_EQ(
                TextOf(engine::Ref<engine::Text>(confirm->timeChange->Find("label")->Get<engine::Text>())),
                c.timeRow);
        }
        EXPECT_EQ(TextOf(confirm->tips), c.tip);
        EXPECT_EQ(TextOf(confirm->coinNeedTxt), c.coins);
        Tap(confirm->closeBtn);
        Settle(1);
        Tap(panel.closeBtn);
        Settle(1);
    }
}

TEST_F(UpgradeScreens, MoreBowlsShowOnThePlatesRowNotThePotsRow) {
    OpenItems({"Mi_Xian_Wan"});
    UpgradePanel& panel = OpenStallPanel(*gamecore::StoreByKey("MiXian"));
    UpgradeConfirmPanel* confirm = Confirm(Card(panel, "Mi_Xian_Wan"));
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(Shown(confirm->panZiChange.get()));
    EXPECT_FALSE(Shown(confirm->guoZiChange.get()));
    EXPECT_EQ(TextOf(confirm->panZiFromValue) + ">" + TextOf(confirm->panZiToValue), "1>2");
    EXPECT_EQ(TextOf(confirm->tips), "Faster cooking");
}

TEST_F(UpgradeScreens, APurchaseIsPaidOnceHoweverFastThePlayerTaps) {
    OpenItems({"Jian_Bing_Guo", "Jian_Bing_Dan"});
    data.SetUserCoin(1000);
    UpgradePanel& panel = OpenPanel();
    UpgradeItem& griddle = Card(panel, "Jian_Bing_Guo");
    // Taps on the card while its confirmation loads open only the one.
    for (int i = 0; i < 4; ++i) griddle.tapBtn->onClick();
    UpgradeConfirmPanel* confirm = SystemTop<UpgradeConfirmPanel>();
    ASSERT_TRUE(confirm);
    for (int i = 0; i < 5; ++i) confirm->upgradeBtn->onClick();
    Settle(1);
    EXPECT_EQ(data.GetUserCoin(), 800);
    EXPECT_EQ(Grade("Jian_Bing_Guo"), 2);
    EXPECT_EQ(Top<UpgradePanel>(), &panel);

    // The card shows the new grade and the next price; the tag moves on.
    EXPECT_TRUE(Shown(griddle.starList[1].get()));
    EXPECT_EQ(TextOf(griddle.needCoinTxt), "800");
    EXPECT_FALSE(Shown(griddle.recommendTag.get()));
    EXPECT_TRUE(Shown(Card(panel, "Jian_Bing_Dan").recommendTag.get()));
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{101}), 115);
    EXPECT_TRUE(Shown(panel.object().Find("ribbon"))) << "the panel's title is back once the step is paid";
}

// The game killed between the coins and the new grade: started again on the
// same data, it finds neither written.
TEST_F(UpgradeScreens, APurchaseKilledBetweenItsWritesIsNotMadeAtAll) {
    OpenItems({"Jian_Bing_Guo"});
    data.SetUserCoin(1000);
    UpgradePanel& panel = OpenPanel();
    UpgradeConfirmPanel* confirm = Confirm(Card(panel, "Jian_Bing_Guo"));
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(KilledWhen(gamecore::GameEvent::Coin_Update_UI, [&] { Tap(confirm->upgradeBtn); }))
        << "the kill did not fall after the coins were written";
    EXPECT_EQ(data.GetUserCoin(), 1000);
    EXPECT_EQ(Grade("Jian_Bing_Guo"), 1);
}

TEST_F(UpgradeScreens, TooFewCoinsOrAStepAlreadyBoughtChangeNothing) {
    int shops = 0;
    meta::EconomyHooks::showCoinShop = [&] { ++shops; };
    OpenItems({"Jian_Bing_Dan"});
    data.SetUserCoin(150);
    UpgradePanel& panel = OpenPanel();
    UpgradeConfirmPanel* confirm = Confirm(Card(panel, "Jian_Bing_Dan"));
    ASSERT_TRUE(confirm);
    Tap(confirm->upgradeBtn);
    EXPECT_EQ(Tip(), "Not enough coins.");
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(data.GetUserCoin(), 150);
    EXPECT_EQ(Grade("Jian_Bing_Dan"), 1);
    Settle(1);

    // Bought meanwhile elsewhere: this confirmation's step is gone and costs nothing.
    data.SetUserCoin(1000);
    confirm = Confirm(Card(panel, "Jian_Bing_Dan"));
    ASSERT_TRUE(confirm);
    EXPECT_EQ(meta::upgrades::BuyUpgradeStep(Item("Jian_Bing_Dan"), 1, 200),
              meta::upgrades::Purchase::Bought);
    Tap(confirm->upgradeBtn);
    EXPECT_EQ(data.GetUserCoin(), 800);
    EXPECT_EQ(Grade("Jian_Bing_Dan"), 2);
    meta::EconomyHooks::showCoinShop = nullptr;
}

TEST_F(UpgradeScreens, AtTheTopGradeNothingIsRecommendedAndTheCardSaysSo) {
    for (const auto& item : playerdata::AllUpgradeItems()) {
        if (item.store != "JianBing") continue;
        data.SetItemOpenUpgrade(gamecore::UpgradeItem{item.number});
        data.UpdateUpgradeItemGrade(gamecore::UpgradeItem{item.number}, 3);
    }
    UpgradePanel& panel = OpenPanel();
    for (const auto& card : panel.items) {
        EXPECT_FALSE(Shown(card->recommendTag.get())) << card->typeStr;
        EXPECT_TRUE(Shown(card->maxLevel.get())) << card->typeStr;
    }
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{101}), 0);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{101}), 0);
    Tap(Card(panel, "Bao_Zi").tapBtn);
    EXPECT_EQ(Tip(), "Fully upgraded!");
}

TEST_F(UpgradeScreens, ACardDrawnByObjectsShowsOnlyTheGradeBought) {
    OpenItems({"Jian_Bing_Guo"});
    UpgradeItem& card = Card(OpenPanel(), "Jian_Bing_Guo");
    std::vector<engine::Object*> looks;
    for (int grade = 1; grade <= 3; ++grade) {
        looks.push_back(&world.CreateObject("look", &card.object()));
        card.targetGameObjects.emplace_back(looks.back());
    }
    card.targetType = meta::upgrades::UpgradeTargetType::GameObjects;
    for (int grade = 1; grade <= 3; ++grade) {
        data.UpdateUpgradeItemGrade(Item("Jian_Bing_Guo"), grade);
        card.UpdateUI();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(looks[size_t(i)]->activeSelf(), i == grade - 1) << grade;
    }
}

// Over any stall's panel the confirmation's ribbon and close button are the
// only ones on screen: the panel's own, just beside them, read as doubles.
TEST_F(UpgradeScreens, WhileAConfirmationShowsThePanelsTitleAndCloseStepAside) {
    int stalls = 0;
    for (const auto& store : gamecore::AllStores()) {
        if (!meta::map::HasKitchen(store.number)) continue;
        SCOPED_TRACE(store.key);
        ++stalls;
        auto table = TableOf(store);
        ASSERT_TRUE(table && !table->items.empty());
        const std::string& first = table->items.front().item;
        OpenItems({first});
        UpgradePanel& panel = OpenStallPanel(store);
        engine::Object* title = panel.object().Find("ribbon");
        ASSERT_TRUE(title);
        UpgradeConfirmPanel* confirm = Confirm(Card(panel, first));
        ASSERT_TRUE(confirm);
        Settle(1);
        EXPECT_FALSE(Shown(title)) << "the panel's title shows behind the confirmation's";
        EXPECT_FALSE(Shown(&panel.closeBtn->object())) << "two close buttons show";
        EXPECT_TRUE(Shown(confirm->object().Find("ribbon")));
        Tap(confirm->closeBtn);
        Settle(1);
        EXPECT_TRUE(Shown(title)) << "the panel's title did not come back";
        EXPECT_TRUE(Shown(&panel.closeBtn->object())) << "the panel's close button did not come back";
        Tap(panel.closeBtn);
        Settle(1);
    }
    EXPECT_GE(stalls, 2);
}

// However many values a step changes, its rows stand between the tip and the
// price button with the same room above and below whatever their number: the
// frame closes up on fewer rows rather than leave them in an empty band. The
// button keeps its place over the frame's foot, and each row keeps its label
// and values in from its rounded ends. No item changes three values today,
// but such a confirmation packs its rows closer and lower.
TEST_F(UpgradeScreens, TheFrameClosesUpOnItsRowsBetweenTheTipAndTheButton) {
    using Change = meta::upgrades::UpgradeItemChangeType;
    struct Case {
        std::vector<Change> changes;
        std::optional<float> spacing;  // none: the template's own
        float frameHeight;
        const char* picture;
    };
    const Case cases[] = {
        {{Change::PriceChange}, {}, 388, "upgrade_confirm_one_row"},
        {{Change::TimeChange}, {}, 388, nullptr},
        {{Change::GuoZiChange, Change::TimeChange}, 8, 456, "upgrade_confirm_two_rows"},
        {{Change::PriceChange, Change::GuoZiChange, Change::TimeChange},
         6,
         520,
         "upgrade_confirm_three_rows"},
    };
    OpenItems({"Bao_Zi_Long"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changes.size());
        UpgradePanel& panel = OpenPanel();
        UpgradeItem& card = Card(panel, "Bao_Zi_Long");
        card.values.changes = c.changes;
        card.values.price = {5, 6, 7};
        UpgradeConfirmPanel* confirm = Confirm(card);
        ASSERT_TRUE(confirm);
        Settle(1);
        if (c.spacing) EXPECT_EQ(confirm->content->Get<engine::VerticalLayout>()->spacing, *c.spacing);
        if (c.changes.size() == 3)
            EXPECT_EQ(glm::vec2(confirm->content->transform().localPosition()), glm::vec2(0, -32));

        // Lengths in the panel's own units, whatever the screen's scale.
        engine::RectTransform* frame = confirm->object().rect();
        float unit = (frame->WorldCorners()[1].y - frame->WorldCorners()[0].y) / frame->size().y;
        std::vector<engine::Object*> shown;
        for (engine::Object* row :
             {confirm->priceChange.get(), confirm->guoZiChange.get(), confirm->timeChange.get()})
            if (Shown(row)) shown.push_back(row);
        ASSERT_EQ(shown.size(), c.changes.size());
        float tipBottom = confirm->tips->object().rect()->WorldCorners()[0].y;
        float buttonTop = confirm->upgradeBtn->object().rect()->WorldCorners()[2].y;
        float above = (tipBottom - shown.front()->rect()->WorldCorners()[1].y) / unit;
        float below = (shown.back()->rect()->WorldCorners()[0].y - buttonTop) / unit;
        EXPECT_NEAR(above, 32, 2) << "the rows crowd the tip or stand in an empty band under it";
        EXPECT_NEAR(below, 32, 2) << "the rows crowd the button or stand in an empty band over it";
        EXPECT_NEAR(frame->size().y, c.frameHeight, 1) << "the frame does not fit its rows";
        float foot =
            (confirm->upgradeBtn->object().rect()->WorldCorners()[0].y - frame->WorldCorners()[0].y) / unit;
        EXPECT_GE(foot, 45) << "the button reaches onto the frame's border";
        for (engine::Object* row : shown) {
            SCOPED_TRACE(row->name());
            auto edges = row->rect()->WorldCorners();
            float labelLeft = row->Find("label")->rect()->WorldCorners()[0].x;
            float valueRight = row->Find("to")->rect()->WorldCorners()[2].x;
            EXPECT_GE((labelLeft - edges[0].x) / unit, 20) << "the label touches the row's left end";
            EXPECT_GE((edges[2].x - valueRight) / unit, 20) << "the new value touches the row's right end";
        }
        if (c.picture) {
            DrawFrame();
            Keep(c.picture);
        }
        Tap(confirm->closeBtn);
        Settle(1);
        Tap(panel.closeBtn);
        Settle(1);
    }
}

// The griddle lesson's confirmation fits its one row like any other; the
// lesson's tip stands level with the button, beside it, clear of the row.
TEST_F(UpgradeScreens, TheGriddleLessonsTipStandsBesideTheButtonUnderTheRow) {
    OpenItems({"Jian_Bing_Guo"});
    UpgradePanel& panel = OpenPanel();
    UpgradeConfirmPanel* confirm = Confirm(Card(panel, "Jian_Bing_Guo"));
    ASSERT_TRUE(confirm);
    Settle(1);  // the step shows after half a second
    ASSERT_TRUE(confirm->guideUI && confirm->guideUI->guide && confirm->guideUI->guide->tipsBoard);
    engine::Object& tip = confirm->guideUI->guide->tipsBoard->object();
    ASSERT_TRUE(Shown(&tip)) << "the lesson's step did not show";
    EXPECT_NEAR(confirm->object().rect()->size().y, 388, 1) << "an empty band over the button";
    float tipTop = tip.rect()->WorldCorners()[1].y;
    float rowBottom = confirm->timeChange->rect()->WorldCorners()[0].y;
    EXPECT_LT(tipTop, rowBottom) << "the lesson's tip covers the row";
    auto button = confirm->upgradeBtn->object().rect()->WorldCorners();
    float tipMiddle = (tip.rect()->WorldCorners()[0].y + tipTop) / 2;
    EXPECT_GT(tipMiddle, button[0].y) << "the tip stands below the button";
    EXPECT_LT(tipMiddle, button[1].y) << "the tip stands above the button";
    EXPECT_LT(tip.rect()->WorldCorners()[0].x, button[0].x) << "the tip is not on the button's left";
    DrawFrame();
    Keep("upgrade_confirm_lesson");
}

// Pictures of the panel on a fresh kitchen and on a finished one, of a
// confirmation and of the purchase under way.
TEST_F(UpgradeScreens, Pictures) {
    TopBar();
    OpenItems({"Jian_Bing_Guo", "Jian_Bing_Dan", "You_Tiao", "Dou_Jiang", "Dou_Jiang_Ji"});
    UpgradePanel& fresh = OpenPanel();
    Settle(1);
    DrawFrame();
    Keep("upgrade_panel_grade1");
    ASSERT_TRUE(Confirm(Card(fresh, "Dou_Jiang_Ji")));
    Settle(1);
    DrawFrame();
    Keep("upgrade_confirm");
    Tap(SystemTop<UpgradeConfirmPanel>()->upgradeBtn);
    Frames(9);  // the card's pop and its effect under way
    DrawFrame();
    Keep("upgrade_purchase");
    Settle(1);
    Tap(fresh.closeBtn);
    Settle(1);

    for (const auto& item : playerdata::AllUpgradeItems()) {
        if (item.store != "JianBing") continue;
        data.SetItemOpenUpgrade(gamecore::UpgradeItem{item.number});
        data.UpdateUpgradeItemGrade(gamecore::UpgradeItem{item.number}, 3);
    }
    OpenPanel();
    Settle(1);
    DrawFrame();
    Keep("upgrade_panel_grade3");
}

// The smallest names and prices a card may show: 17 pixels on a 1024 x 768
// screen, where a design unit is drawn 0.77 pixels high. The top-grade mark,
// white on its red pill, may be a little smaller.
constexpr float kReadableSize = 23, kReadableMarkSize = 21;

// An object's rectangle on the screen: left, bottom, right, top.
glm::vec4 Box(const engine::Object& object) {
    auto corners = object.rect()->WorldCorners();
    return glm::vec4(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

bool Inside(glm::vec4 inner, glm::vec4 outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.z <= outer.z && inner.w <= outer.w;
}

// A card's label shows every character inside its own box, at a readable size.
void ExpectReadable(const engine::Text& text, float scale, float least, std::string_view what) {
    EXPECT_GE(text.shownFontSize() * scale, least) << what << " is too small: " << text.text;
    if (text.length() == 0) return;
    EXPECT_TRUE(text.CharacterRect(text.length() - 1)) << what << " is cut off: " << text.text;
    glm::vec4 own = text.object().rect()->rect();
    for (glm::vec4 line : text.SpanRects(0, text.length()))
        EXPECT_TRUE(line.x >= own.x - 0.5f && line.x + line.z <= own.x + own.z + 0.5f)
            << what << " runs out of its box: " << text.text;
}

// The start panel opens the upgrade pop-up of the chosen stall. Every stall
// with a kitchen has one, with a card per item of its table, each card inside
// the frame with a margin clear of its border, under the title's ribbon and
// its tails and clear of the others, its stars clear above its price, its
// picture inside it and clear of its name, its name and price or top-grade
// mark whole and readable on a small screen in the languages with the longest
// names and with the widest characters; the noodle stall's is kept for a look.
TEST_F(UpgradeScreens, EveryStallWithAKitchenHasItsPopUpWithEveryCardInside) {
    auto apart = [](glm::vec4 a, glm::vec4 b) {
        return a.z <= b.x || b.z <= a.x || a.w <= b.y || b.w <= a.y;
    };
    // Every other item at its top grade, so that cards show both a price and the top-grade mark.
    for (const auto& item : playerdata::AllUpgradeItems()) {
        data.SetItemOpenUpgrade(gamecore::UpgradeItem{item.number});
        if (item.number % 2) data.UpdateUpgradeItemGrade(gamecore::UpgradeItem{item.number}, 3);
    }
    int stalls = 0;
    for (const char* language : {"en", "de", "zh-Hans"}) {
        ASSERT_TRUE(texts->SetLanguage(language));
        for (const auto& store : gamecore::AllStores()) {
            if (!meta::map::HasKitchen(store.number)) continue;
            SCOPED_TRACE(std::string(store.key) + ", " + language);
            ++stalls;
            UpgradePanel& panel = OpenStallPanel(store);
            auto table = TableOf(store);
            ASSERT_TRUE(table);
            EXPECT_EQ(panel.gameType, store.number);
            ASSERT_EQ(panel.items.size(), table->items.size());
            Settle(1);
            // The frame's border is some 36 units deep at its foot; the panel's
            // units, as it may stand a little smaller than the screen's.
            float unit = panel.object().transform().lossyScale().x;
            const float kMargin = 40 * unit;
            glm::vec4 frame = Box(panel.object()) + glm::vec4(kMargin, kMargin, -kMargin, -kMargin);
            glm::vec4 ribbon = Box(*panel.object().Find("ribbon"));
            for (size_t i = 0; i < panel.items.size(); ++i) {
                const UpgradeItem& item = *panel.items[i];
                const std::string& name = item.typeStr;
                glm::vec4 card = Box(item.object());
                EXPECT_TRUE(Inside(card, frame)) << name << " reaches onto the frame's border";
                EXPECT_LT(card.w, ribbon.y) << name << " touches the ribbon's tails";
                glm::vec4 stars = Box(*item.object().Find("stars"));
                EXPECT_GE(stars.y, Box(item.upgradeBtn->object()).w + 4 * unit - 0.01f)
                    << name << "'s stars touch its price";
                glm::vec4 picture = Box(item.target->object());
                // Clear of the card's rim, some 6 units deep with its stroke.
                EXPECT_TRUE(Inside(picture, card + glm::vec4(6, 6, -6, -6) * unit))
                    << name << "'s picture reaches over its card's edge";
                glm::vec4 label = Box(item.nameTxt->object());
                EXPECT_TRUE(apart(label, picture) && apart(label, stars)) << name << "'s name overlaps";
                float scale = item.nameTxt->object().transform().lossyScale().x / unit;
                ExpectReadable(*item.nameTxt, scale, kReadableSize, name + "'s name");
                if (const auto* mark = item.maxLevel->GetInChildren<engine::Text>();
                    item.IsMaxLevel() && mark)
                    ExpectReadable(*mark, scale, kReadableMarkSize, name + "'s mark");
                else
                    ExpectReadable(*item.needCoinTxt, scale, kReadableSize, name + "'s price");
                for (size_t j = 0; j < i; ++j)
                    EXPECT_TRUE(apart(card, Box(panel.items[j]->object())))
                        << name << " overlaps " << panel.items[j]->typeStr;
            }
            if (store.key == "MiXian" && language == std::string_view("de")) {
                DrawFrame();
                Keep("upgrade_panel_mi_xian");
            }
            Tap(panel.closeBtn);
            Settle(1);
        }
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
    EXPECT_GE(stalls, 2 * 3);  // two or more in each language
}

// A closed card says on its plaque which level opens it: the words whole, on
// the plaque, and no smaller than 16 pixels on a 1024 x 768 screen, in every
// language, on the first stall's wide cards and the cake shop's narrow ones;
// the cake shop's, in the language with the longest words, is kept for a look.
TEST_F(UpgradeScreens, AClosedCardsWordsAreReadableOnItsPlaque) {
    constexpr float kReadableLockSize = 21;
    int closed = 0;
    for (const char* language : {"zh-Hans", "zh-Hant", "ja", "ko", "en", "es", "de", "fr", "pt"}) {
        ASSERT_TRUE(texts->SetLanguage(language));
        for (const auto& store : gamecore::AllStores()) {
            if (store.key != "JianBing" && store.key != "DanGao") continue;
            SCOPED_TRACE(std::string(store.key) + ", " + language);
            UpgradePanel& panel = OpenStallPanel(store);
            Settle(1);
            float unit = panel.object().transform().lossyScale().x;
            for (const auto& item : panel.items) {
                if (!item->lockRoot->activeInHierarchy()) continue;
                ++closed;
                const engine::Text& words = *item->lockTxt;
                float scale = words.object().transform().lossyScale().x / unit;
                ExpectReadable(words, scale, kReadableLockSize, item->typeStr + "'s opening level");
                const engine::Object* plaque = item->lockRoot->Find("plaque");
                EXPECT_TRUE(plaque && Inside(Box(words.object()), Box(*plaque)))
                    << item->typeStr << "'s opening level stands off its plaque";
            }
            if (store.key == "DanGao" && language == std::string_view("fr")) {
                DrawFrame();
                Keep("upgrade_panel_dan_gao_closed");
            }
            Tap(panel.closeBtn);
            Settle(1);
        }
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
    EXPECT_GT(closed, 9 * 10);
}

// The bun shop's panel: every one of its fourteen items has a card, each
// inside the frame, at the first grade and at the top.
TEST_F(UpgradeScreens, TheBunShopsPanelHoldsEveryItemInsideItsFrame) {
    TopBar();
    std::vector<std::string_view> names;
    for (const auto& item : playerdata::AllUpgradeItems()) {
        if (item.store != "RouJiaMo") continue;
        data.SetItemOpenUpgrade(gamecore::UpgradeItem{item.number});
        names.push_back(item.name);
    }
    ASSERT_EQ(names.size(), 14u);
    for (int grade : {1, 3}) {
        for (auto name : names) data.UpdateUpgradeItemGrade(Item(name), grade);
        auto& panel = Open<UpgradePanel>("prefab/game/upgrade/rou_jia_mo", "upgrade_rou_jia_mo_panel");
        Settle(1);
        auto frame = panel.object().rect()->WorldCorners();
        for (auto name : names) {
            auto corners = Card(panel, name).object().rect()->WorldCorners();
            EXPECT_GE(corners[0].y, frame[0].y) << name;
            EXPECT_LE(corners[2].x, frame[2].x) << name;
        }
        DrawFrame();
        Keep("upgrade_rou_jia_mo_grade" + std::to_string(grade));
        Tap(panel.closeBtn);
        Settle(1);
    }
}

}  // namespace
