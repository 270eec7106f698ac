// The map through its real templates: the street, each way of unlocking a
// store, the secret stores' reveal, naming, and the entry sequence's paths.

#include "map_fixture.h"

#include "meta/economy/daily_reward_panel.h"
#include "meta/economy/gain_anims.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/levels/endless_level_hint_panel.h"
#include "meta/levels/level_list_panel.h"
#include "meta/map/map_layout.h"
#include "meta/map/map_tables.h"
#include "meta/map/set_name_panel.h"
#include "meta/map/street_places.h"
#include "meta/map/unlock_store_panel.h"
#include "meta/rewards/smbx_panel.h"

#include "playerdata/data/guide_ids.h"
#include "playerdata/data/store_keys.h"
#include "shell/app/launch_screen.h"

#include "actions/effects/web_link.h"
#include "engine/input/input_events.h"
#include "engine/input/pointer_system.h"
#include "engine/ui/image.h"
#include "framework/assets/asset_bundle_manager.h"
#include "framework/core/string_util.h"
#include "framework/ui/screen_adapter.h"
#include "gamecore/bus/game_driver.h"
#include "gameplay/guide/guide.h"
#include "support/temporary_folder.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>
#include <utility>

namespace {

using namespace meta::map;
using gamecore::LevelNumber;
using gamecore::StoreNumber;
using test::MapScreens;

int CountStalls(MainPanel& map) {
    engine::Object* content = map.object().Find("map/content");
    return static_cast<int>(content->GetAllInChildren<MapStoreBtn>(true).size() +
                            content->GetAllInChildren<MapHideStoreBtn>(true).size());
}

TEST_F(MapScreens, TheStreetStandsWithEveryStoreAndScrollsToEach) {
    shell::ServerConfig.newYearOpen = shell::ServerConfig.n2Open = true;
    MainPanel& map = Map();
    EXPECT_EQ(CountStalls(map), 24);
    MapStoreBtn& first = Stall(map, "JianBing");
    EXPECT_FALSE(Shown(first.lockAnim.get()));
    EXPECT_TRUE(Shown(first.arrowAnim.get()));
    EXPECT_FALSE(Shown(first.comingSoon.get()));  // the pancake kitchen is in the game
    EXPECT_EQ(TextOf(first.nameTxt), "Pancake Stall");
    MapStoreBtn& second = Stall(map, "MiXian");
    EXPECT_TRUE(Shown(second.lockAnim.get()));
    EXPECT_FALSE(Shown(second.comingSoon.get()));                  // the noodle kitchen is in the game too
    EXPECT_FALSE(Shown(Stall(map, "RouJiaMo").comingSoon.get()));  // and the bun kitchen
    EXPECT_FALSE(Shown(Stall(map, "LengMian").comingSoon.get()));  // and the cold-noodle kitchen
    EXPECT_FALSE(Shown(Stall(map, "HuoGuo").comingSoon.get()));    // and the hotpot kitchen
    EXPECT_FALSE(Shown(Stall(map, "XinJiang").comingSoon.get()));  // and the grill stall
    EXPECT_FALSE(Shown(Stall(map, "SiChuan").comingSoon.get()));   // and the Sichuan stall
    EXPECT_FALSE(Shown(Stall(map, "LvDouGao").comingSoon.get()));  // and the tea stall
    EXPECT_EQ(second.lockState(), MapStoreBtn::LockState::Standby);
    // Both festival stalls have their kitchens: each counts its days down and
    // carries no plank.
    for (const char* key : {"ChunJie", "N2"}) {
        MapFestivalBtn& fair = Stall<MapFestivalBtn>(map, key);
        EXPECT_FALSE(Shown(fair.comingSoon.get())) << key;
        EXPECT_TRUE(Shown(&fair.timeBtn->object())) << key;
    }
    for (int store : {101, 301, 601, 1001, 1401, 1701}) {
        ScrollTo(map, store);
        DrawFrame();
        Keep("map_street_" + std::to_string(store));
    }
}

// Checks that each "coming soon" plank shown on the street stands wholly on
// the screen or wholly off it, never cut by its edge; counts those shown and
// those on the screen.
struct Planks {
    int shown = 0, inView = 0;
};
// Where the thing stands across the screen, in units from its left edge.
glm::vec2 SpanOnScreen(const engine::Object& canvas, const engine::Object& thing) {
    float width = canvas.rect()->rect().z;
    glm::vec2 span(1e9f, -1e9f);
    for (const glm::vec3& corner : thing.rect()->WorldCorners()) {
        float x = canvas.transform().InverseTransformPoint(corner).x + width / 2;
        span = {std::min(span.x, x), std::max(span.y, x)};
    }
    return span;
}
Planks ExpectNoPlankCut(MainPanel& map) {
    engine::Object& canvas = *map.object().parent();
    engine::Object& content = *map.object().Find("map/content");
    float width = canvas.rect()->rect().z;
    std::vector<engine::Object*> signs;
    for (auto* stall : content.GetAllInChildren<MapStoreBtn>()) signs.push_back(stall->comingSoon.get());
    for (auto* stall : content.GetAllInChildren<MapHideStoreBtn>()) signs.push_back(stall->comingSoon.get());
    Planks counted;
    for (engine::Object* sign : signs) {
        if (!sign || !sign->activeInHierarchy()) continue;
        glm::vec2 span = SpanOnScreen(canvas, *sign);
        float left = span.x, right = span.y;
        bool inView = left >= 0 && right <= width, away = right <= 0 || left >= width;
        EXPECT_TRUE(inView || away) << sign->parent()->name() << " spans " << left << " to " << right;
        ++counted.shown;
        counted.inView += inView;
    }
    return counted;
}

bool WhollyOnScreen(glm::vec2 span, float width, float gap = 0) {
    return span.x >= gap - 0.5f && span.y <= width - gap + 0.5f;
}
// Checks what the screen's edges meet: each stall's picture on the street
// stands whole with some street beside it, wholly off the screen with its
// box, or cut across its middle, never to a sliver nor missing only a strip.
void ExpectTidyEdges(MainPanel& map) {
    engine::Object& canvas = *map.object().parent();
    engine::Object& content = *map.object().Find("map/content");
    float width = canvas.rect()->rect().z;
    auto check = [&](const auto& buttons) {
        for (auto* button : buttons) {
            glm::vec2 box = SpanOnScreen(canvas, button->object());
            glm::vec2 picture = box + glm::vec2(kStallArtInset, -kStallArtInset);
            float wide = picture.y - picture.x;
            float shown = std::min(picture.y, width) - std::max(picture.x, 0.0f);
            bool away = box.y <= 0.5f || box.x >= width - 0.5f;
            bool fairlyCut = shown >= kLeastShown * wide - 0.5f && shown <= (1 - kLeastHidden) * wide + 0.5f;
            EXPECT_TRUE(WhollyOnScreen(picture, width, kEdgeGap) || away || fairlyCut)
                << button->object().name() << " spans " << box.x << " to " << box.y;
        }
    };
    check(content.GetAllInChildren<MapStoreBtn>());
    check(content.GetAllInChildren<MapHideStoreBtn>());
}

// Where the map opens for the first stores, no plank is cut by the screen's
// edge, nor any stall badly. The main-line stores whose kitchen is still to
// come show their planks; once every one has its kitchen, none does.
TEST_F(MapScreens, TheFirstStoresOpenTheStreetWithNoPlankCutByTheScreensEdge) {
    bool kitchenToCome = std::ranges::any_of(gamecore::AllStores(), [](const gamecore::StoreLevels& store) {
        return meta::map::IsMainLineStore(store.number) && !meta::map::HasKitchen(store.number);
    });
    for (int store : {101, 201, 301, 401}) {
        SCOPED_TRACE(store);
        data.SetCurInProcessStore(StoreNumber(store));
        MainPanel& map = Map();
        Planks planks = ExpectNoPlankCut(map);
        if (kitchenToCome) {
            EXPECT_GT(planks.shown, 0) << "the stores without a kitchen show their planks";
        } else {
            for (MapStoreBtn* stall : map.object().GetAllInChildren<MapStoreBtn>())
                if (meta::map::IsMainLineStore(stall->gameType))
                    EXPECT_FALSE(Shown(stall->comingSoon.get()))
                        << stall->object().name() << " has its kitchen";
        }
        ExpectTidyEdges(map);
        CloseMap(map);
    }
}

// Past the cake shop's last level the secret store beside it shows, with a
// kitchen and so without a plank, as the cold-noodle stall after it does; the
// street opens with no plank cut.
TEST_F(MapScreens, TheStreetOpensWithNoPlankCutOnceTheSecretStoreShows) {
    Pass(101, 436, 1);
    for (int store : {101, 201, 301, 401}) data.SetStoreUnlocked(StoreNumber(store));
    data.SetCurInProcessStore(StoreNumber(401));
    MainPanel& map = Map();
    ASSERT_FALSE(Shown(Stall<MapHideStoreBtn>(map, "TangHua").comingSoon.get())) << "its kitchen is built";
    ExpectNoPlankCut(map);
    ExpectTidyEdges(map);
}

// The fruit stall stays hidden until the last ordinary level of the store
// before it is won, then shows under its padlock with its kitchen built, so
// without a plank.
TEST_F(MapScreens, TheFruitStallShowsWithoutAPlankOnceTheStoreBeforeIsWon) {
    for (const playerdata::StoreKeys& keys : playerdata::AllStoreKeys())
        if (keys.number <= 1601) data.SetStoreUnlocked(StoreNumber(keys.number));
    data.SetCurInProcessStore(StoreNumber(1601));
    Pass(101, 1644);
    MainPanel& before = Map();
    EXPECT_EQ(Stall<MapHideStoreBtn>(before, "ShuiGuo").state(), MapHideStoreBtn::State::Hidden);
    CloseMap(before);
    Pass(1645, 1645);
    MainPanel& map = Map();
    MapHideStoreBtn& stall = Stall<MapHideStoreBtn>(map, "ShuiGuo");
    EXPECT_NE(stall.state(), MapHideStoreBtn::State::Hidden);
    EXPECT_FALSE(Shown(stall.comingSoon.get())) << "its kitchen is built";
    EXPECT_TRUE(Shown(stall.lockAnim.get()));
}

// The street opens with the stalls finished so far whole beside the one in
// progress, no plank cut and no stall cut badly, on every screen shape: the
// planks of the kitchens to come carry neither a finished stall off the left
// edge nor one another off the right. A 4:3 screen shows the map as wide as
// 16:9, so the cake shop's case has no 1000-unit one.
TEST_F(MapScreens, TheStreetOpensWithTheFinishedStallsWholeBesideTheOneInProgress) {
    struct Opening {
        const char* what;
        int lastPassed;
        std::vector<int> unlocked;
        std::vector<std::string_view> whole;
        std::vector<int> widths;  // 16:9, 4:3 and 21:9, each 750 tall
    };
    const Opening openings[] = {
        {"at the second stall", 125, {201}, {"JianBing", "MiXian"}, {1334, 1000, 1778}},
        {"at the cake shop, its secret neighbour showing",
         436,
         {201, 301, 302, 401},
         {"JianBing", "MiXian", "RouJiaMo", "ChunJie", "DanGao"},
         {1334, 1778}},
    };
    shell::ServerConfig.newYearOpen = shell::ServerConfig.n2Open = true;
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        Pass(101, opening.lastPassed);
        for (int store : opening.unlocked) data.SetStoreUnlocked(StoreNumber(store));
        data.SetCurInProcessStore(StoreNumber(opening.unlocked.back()));
        for (int width : opening.widths) {
            SCOPED_TRACE(width);
            SetScreen(width, 750);
            MainPanel& map = Map();
            // The lantern fair and the secret neighbour have their kitchens: they never carry a plank.
            ASSERT_FALSE(Shown(Stall<MapFestivalBtn>(map, "N2").comingSoon.get()));
            ASSERT_FALSE(Shown(Stall<MapHideStoreBtn>(map, "TangHua").comingSoon.get()));
            engine::Object& canvas = *map.object().parent();
            for (std::string_view key : opening.whole) {
                glm::vec2 span = SpanOnScreen(canvas, Stall(map, key).object());
                EXPECT_TRUE(span.x >= 0 && span.y <= float(width))
                    << key << " spans " << span.x << " to " << span.y;
            }
            ExpectNoPlankCut(map);
            ExpectTidyEdges(map);
            CloseMap(map);
        }
    }
}

// Two saves to open the map in: the first stores opened and the rest locked,
// and the whole street opened.
struct Save {
    const char* what;
    int lastPassed;
    bool allOpened;
};
constexpr Save kSaves[] = {{"at the cake shop, its secret neighbour showing", 436, false},
                           {"with the whole street played and opened", 1745, true}};

// Wherever the map opens, on every screen shape, the screen's edges cut no
// stall badly, and the store itself stands whole.
TEST_F(MapScreens, AtEachStoreTheScreensEdgesCutNoStallBadly) {
    shell::ServerConfig.newYearOpen = shell::ServerConfig.n2Open = true;
    for (const Save& save : kSaves) {
        SCOPED_TRACE(save.what);
        PlayUpTo(save.lastPassed, save.allOpened);
        for (int width : {1334, 1000, 1778}) {
            SetScreen(width, 750);
            MainPanel& map = Map();
            engine::Object& canvas = *map.object().parent();
            engine::Object& content = *map.object().Find("map/content");
            for (const playerdata::StoreKeys& keys : playerdata::AllStoreKeys()) {
                SCOPED_TRACE(testing::Message() << width << " wide at " << keys.number);
                StoreNumber store(keys.number);
                content.transform().SetLocalPosition(MapInitPosAdapter::GetLocationShopPos(store));
                content.Get<MapInitPosAdapter>()->KeepInView(store);
                ExpectTidyEdges(map);
                const engine::Object* own = content.Find(std::string(playerdata::StoreName(store)));
                ASSERT_TRUE(own);
                EXPECT_TRUE(WhollyOnScreen(SpanOnScreen(canvas, *own), float(width))) << "the store itself";
            }
            CloseMap(map);
        }
    }
}

// The box a part covers in the world.
struct Box {
    glm::vec2 low{1e9f}, high{-1e9f};
};
Box WorldBox(const engine::Object& part) {
    Box box;
    for (const glm::vec3& corner : part.rect()->WorldCorners()) {
        box.low = glm::min(box.low, glm::vec2(corner));
        box.high = glm::max(box.high, glm::vec2(corner));
    }
    return box;
}

bool Overlap(const Box& a, const Box& b) {
    constexpr float kTouch = 0.5f;  // edges that meet do not cover one another
    return a.low.x < b.high.x - kTouch && b.low.x < a.high.x - kTouch && a.low.y < b.high.y - kTouch &&
           b.low.y < a.high.y - kTouch;
}
// What a stall shows that must not be hidden: its box, its name plank and the
// plank of a kitchen still to come.
std::vector<engine::Object*> StallParts(engine::Object& content) {
    std::vector<engine::Object*> parts;
    auto add = [&](engine::Object* part) {
        if (part && part->activeInHierarchy()) parts.push_back(part);
    };
    auto addAll = [&](const auto& buttons) {
        for (auto* button : buttons) {
            add(&button->object());
            add(button->object().Find("name"));
            add(button->comingSoon.get());
        }
    };
    addAll(content.GetAllInChildren<MapStoreBtn>());
    addAll(content.GetAllInChildren<MapHideStoreBtn>());
    return parts;
}

// The round buttons along the bottom stand on the pavement below the street:
// wherever the map opens, on every screen shape, none covers a stall or a
// plank of either row.
TEST_F(MapScreens, TheBottomButtonsCoverNoStallNorPlank) {
    shell::ServerConfig.newYearOpen = shell::ServerConfig.n2Open = shell::ServerConfig.zhuanPanOpen = true;
    for (const Save& save : kSaves) {
        SCOPED_TRACE(save.what);
        PlayUpTo(save.lastPassed, save.allOpened);
        for (int width : {1334, 1000, 1778}) {  // 16:9, 4:3 and 21:9, each 750 tall
            SetScreen(width, 750);
            MainPanel& map = Map();
            engine::Object& content = *map.object().Find("map/content");
            std::vector<engine::Object*> buttons;
            for (const auto& button : map.object().Find("buttons")->children())
                if (button->activeInHierarchy()) buttons.push_back(button.get());
            ASSERT_GE(buttons.size(), 8u);
            for (const playerdata::StoreKeys& keys : playerdata::AllStoreKeys()) {
                StoreNumber store(keys.number);
                content.transform().SetLocalPosition(MapInitPosAdapter::GetLocationShopPos(store));
                content.Get<MapInitPosAdapter>()->KeepInView(store);
                for (engine::Object* part : StallParts(content))
                    for (engine::Object* button : buttons)
                        EXPECT_FALSE(Overlap(WorldBox(*button), WorldBox(*part)))
                            << width << " wide at " << keys.number << ": " << button->name() << " covers "
                            << part->parent()->name() << "/" << part->name();
            }
            CloseMap(map);
        }
    }
}

// The boards each stall on the street carries: its name plank or, while
// locked, the chain across it; the plank of a kitchen still to come; a
// festival's days left.
struct Boards {
    engine::Object* stall;
    std::vector<engine::Object*> boards;
};
std::vector<Boards> StallBoards(engine::Object& content) {
    std::vector<Boards> street;
    auto add = [&](engine::Object& stall, engine::Object* soon, engine::Object* days) {
        Boards& carried = street.emplace_back(Boards{&stall, {}});
        for (engine::Object* board : {stall.Find("name"), stall.Find("lock/chain"), soon, days})
            if (board && board->activeInHierarchy()) carried.boards.push_back(board);
    };
    for (auto* button : content.GetAllInChildren<MapStoreBtn>()) {
        auto* festival = dynamic_cast<MapFestivalBtn*>(button);
        add(button->object(), button->comingSoon.get(), festival ? &festival->timeBtn->object() : nullptr);
    }
    for (auto* button : content.GetAllInChildren<MapHideStoreBtn>())
        add(button->object(), button->comingSoon.get(), nullptr);
    return street;
}

// On every screen shape, with the festivals on and the street locked or all
// opened, no stall's boards run into those of a neighbour or of the other
// row, and their words stay large enough to read on a 4:3 screen.
TEST_F(MapScreens, TheStallsBoardsStandClearOfEachOtherWithTheirWordsLarge) {
    shell::ServerConfig.newYearOpen = shell::ServerConfig.n2Open = true;
    for (const Save& save : kSaves) {
        SCOPED_TRACE(save.what);
        PlayUpTo(save.lastPassed, save.allOpened);
        for (const char* language : {"en", "de", "zh-Hans"}) {
            ASSERT_TRUE(texts->SetLanguage(language));
            for (int width : {1334, 1000, 1778}) {
                SCOPED_TRACE(testing::Message() << language << ", " << width << " wide");
                SetScreen(width, 750);
                MainPanel& map = Map();
                std::vector<Boards> street = StallBoards(*map.object().Find("map/content"));
                for (const Boards& stall : street) {
                    for (const Boards& other : street)
                        for (engine::Object* board : stall.boards)
                            for (engine::Object* near : other.boards)
                                if (other.stall != stall.stall)
                                    EXPECT_FALSE(Overlap(WorldBox(*board), WorldBox(*near)))
                                        << stall.stall->name() << "/" << board->name() << " runs into "
                                        << other.stall->name() << "/" << near->name();
                    // The longest names take two lines on their plank rather than shrink.
                    struct Words {
                        const char* label;
                        float least;
                        int lines;
                    };
                    for (const Words& words :
                         {Words{"name", 28, 2}, Words{"soon/label", 27, 1}, Words{"time/label", 21, 1}}) {
                        engine::Object* label = stall.stall->Find(words.label);
                        if (!label || !label->activeInHierarchy()) continue;
                        auto* text = label->Get<engine::Text>();
                        EXPECT_LE(text->shownLineCount(), words.lines) << text->text;
                        EXPECT_GE(text->shownFontSize(), words.least)
                            << text->text << " lines " << text->shownLineCount();
                    }
                }
                CloseMap(map);
            }
        }
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
}

// Whichever store of the front row is in progress, its arrow, at the top of
// its bob as at its foot, runs into no board of a stall of the back row.
TEST_F(MapScreens, TheArrowOverAStoreInProgressStandsClearOfTheBackRow) {
    shell::ServerConfig.newYearOpen = shell::ServerConfig.n2Open = true;
    MainPanel& map = Map();
    engine::Object& content = *map.object().Find("map/content");
    std::vector<engine::Object*> backBoards;
    auto addBack = [&](engine::Object& stall, engine::Object* days) {
        for (engine::Object* board : {stall.Find("name"), stall.Find("lock/chain"), days})
            if (board) backBoards.push_back(board);
    };
    for (auto* festival : content.GetAllInChildren<MapFestivalBtn>())
        addBack(festival->object(), &festival->timeBtn->object());
    for (auto* secret : content.GetAllInChildren<MapHideStoreBtn>()) addBack(secret->object(), nullptr);
    ASSERT_EQ(backBoards.size(), 7u * 2 + 2);
    for (auto* stall : content.GetAllInChildren<MapStoreBtn>()) {
        if (dynamic_cast<MapFestivalBtn*>(stall)) continue;
        SCOPED_TRACE(playerdata::StoreName(stall->gameType));
        auto* bob = stall->arrowAnim->Get<MapArrowBob>();
        ASSERT_TRUE(bob);
        Box foot = WorldBox(*stall->arrowAnim), top = foot;
        float lift =
            bob->height * stall->object().transform().lossyScale().y;  // the bob's units are the stall's
        top.low.y += lift;
        top.high.y += lift;
        for (engine::Object* board : backBoards)
            for (const Box& arrow : {foot, top})
                EXPECT_FALSE(Overlap(arrow, WorldBox(*board)))
                    << board->parent()->name() << "/" << board->name();
    }
}

// The smaller words of the unlock, naming and mystery box pop-ups, and the
// unlock buttons' prices, are fitted large enough to read on a 4:3 screen, on
// at most three lines, in the languages with the longest and the shortest
// words; the naming pop-up's title keeps the full size of the other ribbons'
// titles, its ribbon's tail clear of the close button by more than a thin line.
TEST_F(MapScreens, ThePopUpsSmallerWordsStayLarge) {
    struct Words {  // NOLINT(clang-analyzer-optin.performance.Padding): a few cases, fields as a row reads
        int store;  // the store the pop-up is about
        std::function<engine::Object&()> open;
        const char* label;
        float least;
    };
    auto opens = [this]<class Panel>(std::type_identity<Panel>, const char* bundle, const char* panel) {
        return [this, bundle, panel]() -> engine::Object& { return Open<Panel>(bundle, panel).object(); };
    };
    const Words kWords[] = {
        {201, opens(std::type_identity<UnlockStorePanel>{}, "prefab/main/unlock_store", "unlock_store_panel"),
         "offer2/alone", 32},
        {402,
         opens(std::type_identity<UnlockHiddenStorePanel>{}, "prefab/main/unlock_store",
               "unlock_hidden_store_panel"),
         "hint", 28},
        {101, opens(std::type_identity<SetNamePanel>{}, "prefab/main/set_name", "set_name_panel"),
         "lower/input/hint", 32},
        {101, opens(std::type_identity<SetNamePanel>{}, "prefab/main/set_name", "set_name_panel"),
         "ribbon/title", 33},  // a ribbon's full size for Chinese, whose signs stand taller
        // The price and the word on each unlock button, as large as the offer's other words.
        {201, opens(std::type_identity<UnlockStorePanel>{}, "prefab/main/unlock_store", "unlock_store_panel"),
         "offer1/buy/label", 30},
        {201, opens(std::type_identity<UnlockStorePanel>{}, "prefab/main/unlock_store", "unlock_store_panel"),
         "offer2/buy/label", 30},
        {402,
         opens(std::type_identity<UnlockHiddenStorePanel>{}, "prefab/main/unlock_store",
               "unlock_hidden_store_panel"),
         "buy/label", 30},
        {302,
         opens(std::type_identity<UnlockFestivalStorePanel>{}, "prefab/main/unlock_store",
               "unlock_chun_jie_store_panel"),
         "buy/label", 30},
        {101, opens(std::type_identity<meta::SmbxPanel>{}, "prefab/main/smbx_panel", "smbx_panel"), "tips",
         32},
    };
    for (const char* language : {"en", "de", "zh-Hans"}) {
        ASSERT_TRUE(texts->SetLanguage(language));
        for (const Words& words : kWords) {
            SCOPED_TRACE(testing::Message() << language << ", " << words.label);
            data.curChooseGameType = SetNamePanel::sGameType = StoreNumber(words.store);
            engine::Object& panel = words.open();
            engine::Object* label = panel.Find(words.label);
            ASSERT_TRUE(label && label->activeInHierarchy());
            auto* text = label->Get<engine::Text>();
            EXPECT_FALSE(text->text.empty());
            EXPECT_GE(text->shownFontSize(), words.least)
                << text->text << " lines " << text->shownLineCount();
            EXPECT_LE(text->shownLineCount(), 3) << text->text;
            if (std::string_view(words.label) == "ribbon/title") {
                auto frame = panel.rect()->WorldCorners(),
                     ribbon = panel.Find("ribbon")->rect()->WorldCorners(),
                     close = panel.Find("close")->rect()->WorldCorners();
                float unit = (frame[2].x - frame[0].x) / panel.rect()->rect().z;
                EXPECT_GE(close[0].x - ribbon[2].x, 16 * unit) << "the ribbon's tail meets the close button";
            }
            Pops().RemoveAllDialog();
            Settle(1);
        }
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
}

// The walkers never stand as one: each keeps a lane of its own as it walks,
// and the one nearer the viewer is drawn over the one behind.
TEST_F(MapScreens, EachWalkerKeepsALaneOfItsOwnDrawnBackToFront) {
    MainPanel& map = Map();
    std::vector<MapNpc*> walkers = map.object().Find("map/content")->GetAllInChildren<MapNpc>();
    ASSERT_EQ(walkers.size(), 3u);
    for (int look = 0; look < 4; ++look) {
        SCOPED_TRACE(look);
        for (size_t i = 0; i + 1 < walkers.size(); ++i) {
            float behind = walkers[i]->transform().localPosition().y;
            float before = walkers[i + 1]->transform().localPosition().y;
            EXPECT_GT(behind, before)
                << walkers[i]->object().name() << " and " << walkers[i + 1]->object().name();
            EXPECT_LT(walkers[i]->object().siblingIndex(), walkers[i + 1]->object().siblingIndex());
        }
        StepUndrawn(60 * 20);  // twenty seconds: some have started again elsewhere
    }
}

// The walkers and the bobbing arrow move on ambient frames alone, by all the time since the last
// one: a window that shows them a few times a second shows them where they would be at full pace.
TEST_F(MapScreens, WalkersAndTheArrowMoveOnlyOnAmbientFramesAndKeepTheirPace) {
    MainPanel& map = Map();
    engine::Object& content = *map.object().Find("map/content");
    std::vector<MapNpc*> walkers = content.GetAllInChildren<MapNpc>();
    ASSERT_FALSE(walkers.empty());
    MapNpc& walker = *walkers.front();
    MapArrowBob* bob = nullptr;
    for (auto* arrow : content.GetAllInChildren<MapArrowBob>())
        if (arrow->isActiveAndEnabled()) bob = arrow;
    ASSERT_TRUE(bob) << "the store in progress has its arrow";
    StepUndrawn(1);
    glm::vec3 from = walker.transform().localPosition();
    float lift = bob->lift();
    world.clock().ambientFrame = false;
    StepUndrawn(5, 0.05);
    EXPECT_EQ(walker.transform().localPosition(), from);
    EXPECT_EQ(bob->lift(), lift);
    world.clock().ambientFrame = true;
    StepUndrawn(1, 0.05);
    glm::vec3 walked = walker.transform().localPosition() - from;
    EXPECT_NEAR(walked.x, walker.speed.x * 0.3f, 1e-3f);
    EXPECT_NEAR(walked.y, walker.speed.y * 0.3f, 1e-3f);
    EXPECT_NE(bob->lift(), lift);
}

// No walker ever seems to stand on a plank or sign: wherever its walks from
// each starting point lead, a board it passes belongs to a stall drawn over
// it, and either that stall hides all of the walker that rises above the
// board, or the walker's feet show below the board or stand clear above it.
// Every board counts, whichever stores have their kitchens or festivals on.
TEST_F(MapScreens, NoWalkerStandsOnAPlank) {
    constexpr float kFeetClear = 8;  // units between the feet and a board's top below them
    constexpr float kStep = 10;      // units walked between two looks
    shell::ServerConfig.newYearOpen = shell::ServerConfig.n2Open = true;
    MainPanel& map = Map();
    engine::Object& content = *map.object().Find("map/content");
    struct Board {
        engine::Object *stall, *board;
    };
    std::vector<Board> boards;
    auto addAll = [&](const auto& buttons) {
        for (auto* button : buttons) {
            std::vector<engine::Object*> carried = {button->object().Find("name"), button->comingSoon.get()};
            if (auto* festival = dynamic_cast<MapFestivalBtn*>(button))
                carried.push_back(&festival->timeBtn->object());
            for (engine::Object* board : carried)
                if (board) boards.push_back({&button->object(), board});
        }
    };
    addAll(content.GetAllInChildren<MapStoreBtn>());
    addAll(content.GetAllInChildren<MapHideStoreBtn>());
    std::vector<MapNpc*> walkers = content.GetAllInChildren<MapNpc>();
    ASSERT_EQ(walkers.size(), 3u);
    for (MapNpc* walker : walkers) {
        ASSERT_EQ(walker->bornPos.size(), walker->maxMoveDistance.size());
        glm::vec2 direction = glm::normalize(walker->speed);
        for (size_t i = 0; i < walker->bornPos.size(); ++i)
            for (const Board& board : boards)
                for (float walked = 0; walked <= walker->maxMoveDistance[i]; walked += kStep) {
                    glm::vec2 at = walker->bornPos[i] + walked * direction;
                    walker->transform().SetLocalPosition({at.x, at.y, 0});
                    Box figure = WorldBox(*walker->figure), box = WorldBox(*board.board);
                    Box stall = WorldBox(*board.stall);
                    if (figure.high.x <= box.low.x || box.high.x <= figure.low.x ||
                        figure.high.y <= box.low.y || figure.low.y >= box.high.y + kFeetClear)
                        continue;
                    SCOPED_TRACE(testing::Message()
                                 << walker->object().name() << " from point " << i + 1 << " at " << at.x
                                 << " by " << board.stall->name() << "/" << board.board->name());
                    bool behind = walker->object().siblingIndex() < board.stall->siblingIndex();
                    EXPECT_TRUE(behind) << "walks over it";
                    // Where the board crosses it, the stall stands over all of it that rises above.
                    bool hidden = figure.high.y <= stall.high.y &&
                                  stall.low.x <= std::max(figure.low.x, box.low.x) &&
                                  std::min(figure.high.x, box.high.x) <= stall.high.x;
                    // A board across its middle, its feet showing below, does not hold it up.
                    bool feetShow = figure.low.y < box.low.y;
                    EXPECT_TRUE(hidden || feetShow)
                        << "stands on it: feet at " << figure.low.y << ", its top at " << box.high.y;
                    if (!behind || (!hidden && !feetShow)) break;  // one report for each walk
                }
    }
}

TEST_F(MapScreens, TheStoreInProgressStandsWholeOnANarrowScreen) {
    for (int width : {1334, 1000}) {  // 16:9, then 4:3
        SCOPED_TRACE(width);
        SetScreen(width, 750);
        MainPanel& map = Map();
        const engine::Object& stall = Stall(map, "JianBing").object();
        auto corners = stall.rect()->WorldCorners();
        EXPECT_GE(corners[0].x, -width / 2.0f);
        EXPECT_LE(corners[2].x, width / 2.0f);
        CloseMap(map);
    }
}

// With the main line played through, the map opens at a festival still to
// unlock: the spring one, then the second once the spring one is finished.
TEST_F(MapScreens, AFinishedMainLineOpensTheMapAtAFestivalStillToUnlock) {
    using meta::map::MapInitPosAdapter;
    shell::ServerConfig.newYearOpen = shell::ServerConfig.n2Open = true;
    data.SetCurInProcessStore(StoreNumber(1701));
    Pass(1744, 1744);
    EXPECT_EQ(MapInitPosAdapter::OpeningStore(), StoreNumber(1701));
    Pass(1745, 1745, 1);
    EXPECT_EQ(MapInitPosAdapter::OpeningStore(), StoreNumber(302));
    data.SetStoreUnlocked(StoreNumber(302));
    EXPECT_EQ(MapInitPosAdapter::OpeningStore(), StoreNumber(1701));
    Pass(386, 386, 1);
    EXPECT_EQ(MapInitPosAdapter::OpeningStore(), StoreNumber(802));
    shell::ServerConfig.n2Open = false;
    EXPECT_EQ(MapInitPosAdapter::OpeningStore(), StoreNumber(1701));
}

TEST_F(MapScreens, AStoreWithoutItsKitchenTakesNoCoins) {
    // A secret store no kitchen plays yet: once it is uncovered it shows its
    // plank and answers a tap with the tip alone.
    const gamecore::StoreLevels* secret = nullptr;
    for (const auto& store : gamecore::AllStores())
        if (IsHiddenStore(store.number) && !HasKitchen(store.number)) secret = &store;
    if (!secret) GTEST_SKIP() << "every secret store has its kitchen";
    shell::ServerConfig.n2Open = true;
    data.ForceSetLevelState(HiddenAppearLevel(secret->number), gamecore::LevelState(1));
    playerdata::UserDefaults::SetBool(MapHideStoreBtn::RevealKey(secret->number), true);
    data.SetUserCoin(50000);
    MainPanel& map = Map();
    MapHideStoreBtn& stall = Stall<MapHideStoreBtn>(map, secret->key);
    EXPECT_TRUE(Shown(stall.comingSoon.get()));
    Tap(stall.tapArea);
    Frames(5);
    EXPECT_EQ(Tip(), "Coming soon!");
    EXPECT_FALSE(AnyPopOpen());
    EXPECT_EQ(data.GetUserCoin(), 50000);
    EXPECT_FALSE(data.GetStoreUnlocked(secret->number));
}

// The button for what is not built yet is news for the whole screen: its tip
// stands in the middle, pointing at nothing.
TEST_F(MapScreens, TheComingSoonButtonsTipStandsInTheMiddleWithNoTail) {
    MainPanel& map = Map();
    Tap(map.comeSoonBtn);
    EXPECT_EQ(Tip(), "Coming soon!");
    engine::Tooltip& tips = *framework::ui::UIOverlay::Instance().SimpleTips();
    for (const char* name : {"tail_down", "tail_up", "tail_right", "tail_left"}) {
        engine::Object* tail = tips.object().Find(name);
        EXPECT_TRUE(tail && !tail->activeSelf()) << name;
    }
    Box tip = WorldBox(tips.object()), screen = WorldBox(map.object());
    EXPECT_NEAR((tip.low.y + tip.high.y) / 2, (screen.low.y + screen.high.y) / 2, 1);
    EXPECT_NEAR((tip.low.x + tip.high.x) / 2, (screen.low.x + screen.high.x) / 2, 1);
}

TEST_F(MapScreens, StarsWonUnlockTheNextStoreForTheLowPriceOnce) {
    GiveKitchen("MiXian");
    const UnlockOffer& offer = *FindUnlockOffer(StoreNumber(201));
    Pass(101, 124);  // 72 stars, enough
    ASSERT_GE(72, offer.stars);
    data.SetUserCoin(offer.coinsWithStars);
    MainPanel& map = Map();
    MapStoreBtn& noodles = Stall(map, "MiXian");
    Tap(noodles.tapArea);
    UnlockStorePanel* panel = Top<UnlockStorePanel>();
    ASSERT_TRUE(panel);
    Settle(0.6);
    EXPECT_EQ(TextOf(panel->ownStarsCount), "72");
    EXPECT_EQ(TextOf(panel->needCoinsTxt1),
              framework::StringUtil::GroupDigits(offer.coinsWithStars) + " Unlock");
    // The dearer offer is out of reach but still reads: not faded, its button grey.
    EXPECT_FALSE(panel->item2->interactable);
    EXPECT_FALSE(panel->item2->blocksRaycasts);
    EXPECT_FLOAT_EQ(panel->item2->alpha, 1.f);
    ASSERT_TRUE(panel->greyButton);
    EXPECT_EQ(panel->unlockBtn2->object().Get<engine::Image>()->sprite, panel->greyButton);
    engine::Color cream;  // the card's own fill, which its image tints
    ASSERT_TRUE(engine::Color::FromHex("#f5e4c8", cream));
    engine::Color card = cream * panel->item2->object().Get<engine::Image>()->color;
    for (engine::Text* words : panel->item2->object().GetAllInChildren<engine::Text>()) {
        if (words->outlineWidth > 0 || !words->object().activeInHierarchy()) continue;
        EXPECT_GE(test::ContrastRatio(words->color, card), 4.5)
            << words->object().name() << " is hard to read";
    }
    DrawFrame();
    Keep("map_unlock_store");

    panel->OnUnlockBtn2();  // greyed out: no taps
    EXPECT_EQ(data.GetUserCoin(), offer.coinsWithStars);
    for (int tap = 0; tap < 3; ++tap) panel->OnUnlockBtn1();
    EXPECT_EQ(data.GetUserCoin(), 0);
    EXPECT_TRUE(data.GetStoreUnlocked(StoreNumber(201)));
    EXPECT_EQ(data.GetCurInProcessStore(), StoreNumber(201));
    EXPECT_TRUE(data.isNeedAutoHintChangeName);
    EXPECT_FALSE(Shown(noodles.lockAnim.get()));
    EXPECT_TRUE(Shown(noodles.arrowAnim.get()));

    UnlockStoreAnimPanel* party = Top<UnlockStoreAnimPanel>();
    ASSERT_TRUE(party);
    Settle(1.2);  // 0.5 s, then "Noodle House" at 2/12 s a character
    std::string typed = TextOf(party->storeName->nameTxt);
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), std::string("Noodle House").size());
    DrawFrame();
    Keep("map_unlock_celebration");
    test::ExpectErrors noLevelListYet;  // the level list's pop-up is not packed on this screen's tests
    Settle(5);
    EXPECT_NE(TopPopName(), "unlock_store_anim_panel");
    EXPECT_EQ(data.curChooseGameType, StoreNumber(201));
}

TEST_F(MapScreens, WithoutTheStarsTheDearOfferUnlocksAndTheCheapOneExplains) {
    int shopOpened = 0;
    meta::EconomyHooks::showCoinShop = [&] { ++shopOpened; };
    GiveKitchen("MiXian");
    const UnlockOffer& offer = *FindUnlockOffer(StoreNumber(201));
    Pass(101, 124, 1);  // 24 stars
    data.SetUserCoin(offer.coinsAlone - 1);
    MainPanel& map = Map();
    Tap(Stall(map, "MiXian").tapArea);
    UnlockStorePanel* panel = Top<UnlockStorePanel>();
    ASSERT_TRUE(panel);
    panel->OnUnlockBtn1();
    EXPECT_EQ(Tip(), "Stars needed: " + std::to_string(offer.stars));
    panel->OnUnlockBtn2();
    EXPECT_EQ(shopOpened, 1);
    EXPECT_EQ(Tip(), "Not enough coins.");
    // On the lower edge, below the coin shop that opened: not over its packs.
    engine::Tooltip* noCoins = framework::ui::UIOverlay::Instance().SimpleTips();
    const auto* canvas = noCoins->object().GetInParent<engine::Canvas>();
    float tipTop = canvas->WorldToScreen(glm::vec2(noCoins->object().rect()->WorldCorners()[1])).y;
    EXPECT_GT(tipTop, 0.75f * 750) << "the tip stands in the middle of the screen";
    EXPECT_EQ(data.GetUserCoin(), offer.coinsAlone - 1);
    EXPECT_FALSE(data.GetStoreUnlocked(StoreNumber(201)));
    data.SetUserCoin(offer.coinsAlone);
    panel->OnUnlockBtn2();
    EXPECT_EQ(data.GetUserCoin(), 0);
    EXPECT_TRUE(data.GetStoreUnlocked(StoreNumber(201)));
    meta::EconomyHooks::showCoinShop = nullptr;
    test::ExpectErrors noLevelListYet;
    Settle(6);
}

TEST_F(MapScreens, AStoreBeforeItsTurnOnlyExplains) {
    GiveKitchen("RouJiaMo");
    MainPanel& map = Map();
    Tap(Stall(map, "RouJiaMo").tapArea);
    Frames(3);
    EXPECT_EQ(Tip(), "Win level 2-32 to open this store.");  // the last ordinary level of the store before
    EXPECT_FALSE(AnyPopOpen());
}

TEST_F(MapScreens, AFestivalStoreIsBoughtForCoinsAloneWhileItsFestivalIsOn) {
    MainPanel& closed = Map();
    EXPECT_FALSE(Shown(&Stall<MapFestivalBtn>(closed, "ChunJie").object()));
    CloseMap(closed);

    shell::ServerConfig.newYearOpen = true;
    constexpr int64_t kFestivalEnd = 1803744000;  // the map's end date for both festivals
    constexpr int64_t kDay = 86400;
    clock->InitWithServerTime(kFestivalEnd - 3 * kDay - 50);
    GiveKitchen("ChunJie");
    Pass(101, 336, 1);
    data.SetUserCoin(20000);
    MainPanel& map = Map();
    MapFestivalBtn& fair = Stall<MapFestivalBtn>(map, "ChunJie");
    EXPECT_EQ(TextOf(fair.timeTxt), "Ends in 3 days");
    clock->InitWithServerTime(kFestivalEnd - 86400);
    fair.UpdateTimeTxt();
    EXPECT_EQ(TextOf(fair.timeTxt), "Ends in 1 day");
    Tap(fair.tapArea);
    UnlockFestivalStorePanel* panel = Top<UnlockFestivalStorePanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(TextOf(panel->needCoinsTxt), "20,000 Unlock");
    panel->OnUnlockBtn();
    panel->OnUnlockBtn();
    EXPECT_EQ(data.GetUserCoin(), 0);
    EXPECT_TRUE(data.GetStoreUnlocked(StoreNumber(302)));
    EXPECT_EQ(data.GetLevelState(LevelNumber(351)), 0);  // its first level opens
    EXPECT_FALSE(data.isNeedAutoHintChangeName);         // festival stores keep their name
    test::ExpectErrors noLevelListYet;
    Settle(6);
}

// Every stall on the street, the secret ones uncovered, shows the picture of
// its own store; on each locked one the padlock's chain closes the name plank
// from edge to edge, the secret stores' smaller padlock included, and the
// padlock hangs clear under a plank of a kitchen still to come.
TEST_F(MapScreens, EachStallStandsAsItsOwnStoreWithItsPlankChainedWhileLocked) {
    shell::ServerConfig.newYearOpen = shell::ServerConfig.n2Open = true;
    for (const auto& store : gamecore::AllStores()) {
        if (!IsHiddenStore(store.number)) continue;
        data.ForceSetLevelState(HiddenAppearLevel(store.number), gamecore::LevelState(1));
        playerdata::UserDefaults::SetBool(MapHideStoreBtn::RevealKey(store.number), true);
    }
    MainPanel& map = Map();
    struct Drawn {
        engine::Object* button;
        StoreNumber store;
        engine::Object *picture, *lock, *soon;
    };
    std::vector<Drawn> stalls;
    engine::Object& content = *map.object().Find("map/content");
    for (auto* stall : content.GetAllInChildren<MapStoreBtn>())
        stalls.push_back({&stall->object(), stall->gameType, stall->shopAnim.get(), stall->lockAnim.get(),
                          stall->comingSoon.get()});
    for (auto* stall : content.GetAllInChildren<MapHideStoreBtn>()) {
        EXPECT_EQ(stall->state(), MapHideStoreBtn::State::Appeared);
        stalls.push_back({&stall->object(), stall->gameType, stall->shopAnim.get(), stall->lockAnim.get(),
                          stall->comingSoon.get()});
    }
    ASSERT_EQ(stalls.size(), 24u);
    for (const Drawn& stall : stalls) {
        SCOPED_TRACE(playerdata::StoreName(stall.store));
        auto* image = stall.picture ? stall.picture->Get<engine::Image>() : nullptr;
        ASSERT_TRUE(image && image->sprite);
        EXPECT_EQ(image->sprite->name, "meta/map/art/stall_" + playerdata::StoreName(stall.store));
        if (!Shown(stall.lock)) continue;
        stall.lock->transform().SetLocalEulerAngles(glm::vec3(0));  // a padlock that may open sways
        Box chain = WorldBox(*stall.lock->Find("chain")), plank = WorldBox(*stall.button->Find("name"));
        EXPECT_LE(chain.low.x, plank.low.x);
        EXPECT_GE(chain.high.x, plank.high.x);
        EXPECT_NEAR((chain.low.y + chain.high.y) / 2, (plank.low.y + plank.high.y) / 2, 2);
        if (Shown(stall.soon)) EXPECT_FALSE(Overlap(WorldBox(*stall.lock), WorldBox(*stall.soon)));
    }
}

TEST_F(MapScreens, ASecretStoreRevealsOnceThenWantsSixLevelsAtThreeStars) {
    Pass(101, 436, 1);
    MainPanel& first = Map();
    MapHideStoreBtn& sugar = Stall<MapHideStoreBtn>(first, "TangHua");
    EXPECT_EQ(sugar.state(), MapHideStoreBtn::State::Revealing);
    EXPECT_TRUE(Shown(sugar.topEventMask.get()));
    EXPECT_TRUE(playerdata::UserDefaults::GetBool(MapHideStoreBtn::RevealKey(StoreNumber(402))));
    EXPECT_TRUE(Shown(sugar.hiddenAnim.get()));
    EXPECT_FALSE(Shown(sugar.shopAnim.get()));
    Settle(2.2);
    sugar.UpdateUI();  // a redraw once the cover has lifted, as another store's unlock makes
    EXPECT_FALSE(Shown(sugar.hiddenAnim.get()));
    EXPECT_TRUE(Shown(sugar.shopAnim.get()));
    Settle(1.3);
    EXPECT_EQ(sugar.state(), MapHideStoreBtn::State::Appeared);
    EXPECT_FALSE(Shown(sugar.topEventMask.get()));
    EXPECT_NEAR(sugar.lockAnim->transform().localScale().x, 0.8f, 1e-3);
    // Uncovered, it stands as a locked stall under its padlock, not as a padlock alone.
    auto expectLockedStall = [](MapHideStoreBtn& store) {
        EXPECT_FALSE(Shown(store.hiddenAnim.get()));
        EXPECT_TRUE(Shown(store.shopAnim.get()));
        EXPECT_LT(store.shopAnim->Get<engine::Graphic>()->color.r, 1);  // dimmed
        EXPECT_FALSE(Shown(store.object().Find("name")));               // the chain closes its plank
    };
    expectLockedStall(sugar);
    EXPECT_EQ(Stall<MapHideStoreBtn>(first, "ShaoKao").state(), MapHideStoreBtn::State::Hidden);
    CloseMap(first);

    GiveKitchen("TangHua");
    for (int level : {124, 232, 335, 336, 435})
        data.ForceSetLevelState(LevelNumber(level), gamecore::LevelState(3));
    data.ForceSetLevelState(LevelNumber(436), gamecore::LevelState(2));
    data.SetUserCoin(60000);
    MainPanel& map = Map();
    MapHideStoreBtn& again = Stall<MapHideStoreBtn>(map, "TangHua");
    EXPECT_EQ(again.state(), MapHideStoreBtn::State::Appeared);  // no second reveal
    expectLockedStall(again);
    Tap(again.tapArea);
    UnlockHiddenStorePanel* panel = Top<UnlockHiddenStorePanel>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isCanUnlock);
    auto items = panel->itemsRoot->GetAllInChildren<UnlockHiddenStoreItem>();
    ASSERT_EQ(items.size(), 6u);
    UnlockHiddenStoreItem& last = *items.back();
    EXPECT_EQ(last.index, 436);
    EXPECT_EQ(TextOf(last.indexStr), "4-36");
    EXPECT_TRUE(Shown(&last.gotoBtn->object()));
    EXPECT_TRUE(Shown(last.stars[1].get()));
    EXPECT_FALSE(Shown(last.stars[2].get()));
    EXPECT_FALSE(Shown(&items.front()->gotoBtn->object()));
    Settle(0.6);
    DrawFrame();
    Keep("map_unlock_secret_store");
    panel->OnUnlockBtn();
    EXPECT_EQ(Tip(), "Earn more stars to unlock this secret store.");
    EXPECT_EQ(data.GetUserCoin(), 60000);

    panel->OnCloseBtn();
    Settle(1);
    data.ForceSetLevelState(LevelNumber(436), gamecore::LevelState(3));
    Tap(again.tapArea);
    panel = Top<UnlockHiddenStorePanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isCanUnlock);
    panel->OnUnlockBtn();
    EXPECT_EQ(data.GetUserCoin(), 60000 - FindHiddenOffer(StoreNumber(402))->coins);
    EXPECT_TRUE(data.GetStoreUnlocked(StoreNumber(402)));
    EXPECT_EQ(again.state(), MapHideStoreBtn::State::Unlocked);
    EXPECT_EQ(again.shopAnim->Get<engine::Graphic>()->color.r, 1);
    EXPECT_TRUE(Shown(again.object().Find("name")));
    EXPECT_FALSE(data.isNeedAutoHintChangeName);
    test::ExpectErrors noLevelListYet;
    Settle(6);
}

// The name box takes the keyboard as the panel opens, its caret showing
// beside its hint, so that the first letters typed go in; a name typed past the twelfth letter
// is cut there, and the count under the box, which says the sign is full,
// swells to say why.
TEST_F(MapScreens, TheNameBoxTakesTheKeyboardAtOnceAndSaysWhenALetterDoesNotFit) {
    engine::PointerSystem keyboard(world);  // brings the typed text to the selected box
    Map();
    SetNamePanel::sGameType = StoreNumber(101);
    SetNamePanel& panel = Open<SetNamePanel>("prefab/main/set_name", "set_name_panel");
    Settle(0.6);  // the pop-up's entry
    EXPECT_TRUE(panel.inputField->editing()) << "typing goes in without a click";
    EXPECT_TRUE(Shown(panel.inputField->caret.get()));
    engine::Object* hint = panel.inputField->placeholder.get();
    EXPECT_TRUE(Shown(hint)) << "the empty box says how long a name may be while it is typed in";
    EXPECT_EQ(TextOf(hint->Get<engine::Text>()), "Up to 12 characters");
    engine::InputEvent typed{};
    typed.kind = engine::InputEvent::Kind::Text;
    typed.text = "Grandma's";
    engine::Input().Push(typed);
    Frames(1);
    EXPECT_EQ(panel.inputField->text, "Grandma's");
    EXPECT_FALSE(Shown(hint)) << "the name takes the hint's place";
    // The typed name must not look like the hint still standing there.
    auto* name = dynamic_cast<engine::Text*>(panel.inputField->textComponent.get());
    ASSERT_NE(name, nullptr);
    const engine::Text* words = hint->Get<engine::Text>();
    EXPECT_EQ(name->fontStyle, engine::FontStyle::Bold);
    EXPECT_EQ(words->fontStyle, engine::FontStyle::Normal);
    auto lightness = [](const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    EXPECT_LT(lightness(name->color) + 0.3f, lightness(words->color)) << "dark name, pale hint";
    EXPECT_EQ(TextOf(panel.lengthTxt), "9/12");
    EXPECT_FLOAT_EQ(panel.lengthTxt->transform().localScale().x, 1);
    typed.text = " Kitchen";
    engine::Input().Push(typed);
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        largest = std::max(largest, panel.lengthTxt->transform().localScale().x);
    }
    EXPECT_EQ(panel.inputField->text, "Grandma's Ki");
    EXPECT_EQ(TextOf(panel.lengthTxt), "Sign full 12/12");
    EXPECT_GT(largest, 1.2f) << "the count swells when a letter does not fit";
    EXPECT_FLOAT_EQ(panel.lengthTxt->transform().localScale().x, 1);
}

TEST_F(MapScreens, NamingIsFreeOnceThenCostsTwentyDiamondsAndShowsAsTyped) {
    int guideChecks = 0;
    Listen(gamecore::GameEvent::Check_Guide_First_Game, guideChecks);
    MainPanel& map = Map();
    data.SetUserDiamond(0);
    SetNamePanel::sGameType = StoreNumber(101);
    SetNamePanel& panel = Open<SetNamePanel>("prefab/main/set_name", "set_name_panel");
    EXPECT_TRUE(Shown(&panel.okBtn->object()));
    EXPECT_FALSE(Shown(&panel.resetOkBtn->object()));
    panel.OnOkBtn();
    EXPECT_EQ(TextOf(panel.refusalTxt), "Please enter a name.");
    EXPECT_EQ(TextOf(panel.lengthTxt), "0/12");
    panel.inputField->SetText("Lu's Pancake");
    EXPECT_FALSE(Shown(&panel.refusalTxt->object())) << "typing answers the refusal";
    EXPECT_EQ(TextOf(panel.lengthTxt), "Sign full 12/12") << "a full box says so in words";
    panel.inputField->SetText("Bad shit");
    EXPECT_EQ(TextOf(panel.lengthTxt), "8/12");
    panel.OnOkBtn();
    EXPECT_EQ(TextOf(panel.refusalTxt), "That word can't go on a sign. Try another.");
    panel.inputField->SetText("<b>Lu</b>'s");
    EXPECT_EQ(TextOf(panel.curStoreTxt), "<b>Lu</b>'s");
    EXPECT_FALSE(panel.curStoreTxt->richText);
    Settle(0.6);
    DrawFrame();
    Keep("map_set_name");
    panel.OnOkBtn();
    EXPECT_EQ(data.GetStoreName(StoreNumber(101)), "<b>Lu</b>'s");
    EXPECT_EQ(data.GetUserDiamond(), 0);
    EXPECT_EQ(guideChecks, 1);
    MapStoreBtn& pancakes = Stall(map, "JianBing");
    EXPECT_EQ(TextOf(pancakes.nameTxt), "<b>Lu</b>'s");
    EXPECT_FALSE(pancakes.nameTxt->richText);
    Settle(1);

    int sentForDiamonds = 0;
    meta::EconomyHooks::getDiamond = [&] { ++sentForDiamonds; };
    data.SetUserDiamond(19);
    SetNamePanel& rename = Open<SetNamePanel>("prefab/main/set_name", "set_name_panel");
    EXPECT_TRUE(Shown(&rename.resetOkBtn->object()));
    EXPECT_EQ(TextOf(rename.curStoreTxt), "<b>Lu</b>'s");
    rename.inputField->SetText("Lu's Crepes");
    rename.OnResetOkBtn();
    EXPECT_EQ(sentForDiamonds, 1);
    // Like every tip about money, on the lower edge: not over the name box.
    EXPECT_EQ(Tip(), "Not enough diamonds.");
    engine::Tooltip* noDiamonds = framework::ui::UIOverlay::Instance().SimpleTips();
    const auto* canvas = noDiamonds->object().GetInParent<engine::Canvas>();
    auto screenY = [&](const engine::Object& object) {
        return canvas->WorldToScreen(glm::vec2(object.rect()->WorldCorners()[1])).y;  // top edge
    };
    EXPECT_GT(screenY(noDiamonds->object()), 0.75f * 750) << "the tip stands in the middle of the screen";
    EXPECT_EQ(data.GetStoreName(StoreNumber(101)), "<b>Lu</b>'s");
    data.SetUserDiamond(20);
    rename.OnResetOkBtn();
    EXPECT_EQ(data.GetUserDiamond(), 0);
    EXPECT_EQ(data.GetStoreName(StoreNumber(101)), "Lu's Crepes");
    EXPECT_EQ(TextOf(pancakes.nameTxt), "Lu's Crepes");
    Settle(1);
}

// A refused name is said on the box's own line, in the full count's red and
// in the count's place, between the box and the button: no board over the
// screen that could pass for a second box. It goes after a tip's time, and the
// count comes back.
TEST_F(MapScreens, ARefusedNameIsSaidInRedUnderTheBox) {
    auto box = [](const engine::Object& object) {
        glm::vec2 low{1e9f}, high{-1e9f};
        for (const glm::vec3& corner : object.rect()->WorldCorners()) {
            low = glm::min(low, glm::vec2(corner));
            high = glm::max(high, glm::vec2(corner));
        }
        return std::pair{low, high};
    };
    MainPanel& map = Map();
    SetNamePanel::sGameType = StoreNumber(101);
    SetNamePanel& panel = Open<SetNamePanel>("prefab/main/set_name", "set_name_panel");
    Settle(0.6);
    auto composed = box(*panel.curStoreTxt->object().parent());
    panel.OnOkBtn();
    Frames(1);
    EXPECT_EQ(Tip(), "") << "nothing on the screen-wide board";
    ASSERT_TRUE(Shown(&panel.refusalTxt->object()));
    EXPECT_EQ(TextOf(panel.refusalTxt), "Please enter a name.");
    EXPECT_FALSE(Shown(&panel.lengthTxt->object())) << "in the count's place";
    const engine::Color& red = panel.refusalTxt->color;
    EXPECT_GT(red.r, 2 * std::max(red.g, red.b)) << "in the warning red";
    auto [low, high] = box(panel.refusalTxt->object());
    auto [inputLow, inputHigh] = box(panel.inputField->object());
    auto [buttonLow, buttonHigh] = box(panel.okBtn->object());
    EXPECT_LE(high.y, inputLow.y) << "under the box";
    EXPECT_GE(low.y, buttonHigh.y) << "over the button";
    EXPECT_EQ(box(*panel.curStoreTxt->object().parent()), composed) << "nothing else moves";
    Settle(3);
    EXPECT_FALSE(Shown(&panel.refusalTxt->object()));
    EXPECT_TRUE(Shown(&panel.lengthTxt->object()));
    EXPECT_EQ(TextOf(panel.lengthTxt), "0/12");
    Tap(panel.closeBtn);
    Settle(1);
    CloseMap(map);
}

// A rename whose write fails midway (the disk is full) stores neither the
// price nor the new name, as a game killed there would find it.
TEST_F(MapScreens, ARenameWhoseWriteFailsMidwayStoresNothing) {
    Map();
    data.SetStoreName(StoreNumber(101), "Lu's");
    data.SetUserDiamond(40);
    playerdata::PlayerDataHooks failing;
    failing.diamondsSpent = [](int) { engine::log::Error("cannot write: the disk is full"); };
    data.SetHooks(failing);
    test::ExpectErrors diskFull;
    SetNamePanel::sGameType = StoreNumber(101);
    SetNamePanel& rename = Open<SetNamePanel>("prefab/main/set_name", "set_name_panel");
    rename.inputField->SetText("Crepes");
    rename.OnResetOkBtn();
    EXPECT_EQ(data.GetUserDiamond(), 40);
    EXPECT_EQ(data.GetStoreName(StoreNumber(101)), "Lu's");
    EXPECT_FALSE(rename.isDisposed);  // the player may try again
    EXPECT_EQ(diskFull.messages.size(), 1u);
}

TEST_F(MapScreens, WithoutItsOpeningStoryTheFirstLaunchGoesOnToTheMap) {
    std::vector<int> guides;
    MapHooks::showGuide = [&](int id, engine::Object*, float) {
        guides.push_back(id);
        return true;
    };
    int coverLifted = 0;
    Listen(gamecore::GameEvent::Notify_Launch_Screen_Exit, coverLifted);
    // The game's bundles without the opening story's.
    test::TemporaryFolder damaged("bundles");
    struct Folders {
        framework::AssetBundleFolders before = framework::AssetBundleManager::Folders();
        ~Folders() { framework::AssetBundleManager::SetFolders(before); }
    } folders;
    std::filesystem::copy(folders.before.builtIn, damaged.path(), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(std::filesystem::remove(damaged.path() / "prefab/main/launch_story"));
    framework::AssetBundleManager::SetFolders({damaged.path(), folders.before.assetRoot});
    {
        test::ExpectErrors missingStory;
        MainPanel& map = Map(shell::MainEntryType::Launch_Game);
        Settle(4.5);
        EXPECT_EQ(coverLifted, 1);
        EXPECT_TRUE(map.entryDone());
        EXPECT_EQ(guides, std::vector<int>{1000});
        EXPECT_FALSE(missingStory.messages.empty()) << "the missing bundle is named";
    }
}

// The corners of a part's box in the local units of `onto`, grown by `grow` units of the part's own.
std::array<glm::vec2, 4> CornersIn(const engine::Object& onto, const engine::Object& part, float grow = 0) {
    glm::vec4 r = part.rect()->rect();
    glm::vec2 low = glm::vec2(r.x, r.y) - grow, high = glm::vec2(r.x + r.z, r.y + r.w) + grow;
    std::array<glm::vec2, 4> corners{low, {low.x, high.y}, high, {high.x, low.y}};
    for (glm::vec2& corner : corners)
        corner = glm::vec2(
            onto.transform().InverseTransformPoint(part.rect()->TransformPoint(glm::vec3(corner, 0))));
    return corners;
}

// On every screen shape the first game's spotlight holds the first stall
// down to its name plank's lower corners, and lights no neighbour's plank.
TEST_F(MapScreens, TheFirstGameGuideShowsOnTheMapsOwnHost) {
    playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Played_Game_Story, true);
    for (int width : {1334, 1000, 1778}) {  // 16:9, 4:3 and 21:9, each 750 tall
        SCOPED_TRACE(width);
        SetScreen(width, 750);
        MainPanel& map = Map(shell::MainEntryType::Launch_Game);
        Settle(4.5);
        ASSERT_TRUE(map.guideUI && map.guideUI->guide);
        gameplay::Guide& guide = *map.guideUI->guide;
        EXPECT_TRUE(Shown(&guide.object()));
        const auto& step = guide.guideData();
        ASSERT_TRUE(step);
        EXPECT_EQ(step->id, 1000);
        MapStoreBtn& first = Stall(map, "JianBing");
        EXPECT_EQ(step->target.get(), &first.tapArea->object());
        EXPECT_FALSE(step->isAutoSaveData) << "the tap that starts the first level marks it done";

        const engine::Object& dark = guide.bgImage ? guide.bgImage->object() : guide.object();
        constexpr float kPlankEdge = 4;  // the plank's drawn edge round the box of its words
        for (glm::vec2 corner : CornersIn(dark, *first.object().Find("name"), kPlankEdge))
            EXPECT_LE(glm::length(corner - guide.center()), guide.radius()) << "a corner of the plank is dim";
        auto neighbour = CornersIn(dark, *Stall(map, "MiXian").object().Find("name"));
        glm::vec2 nearest = glm::clamp(guide.center(), neighbour[0], neighbour[2]);
        EXPECT_GT(glm::length(nearest - guide.center()), guide.radius()) << "the next stall's plank is lit";
        CloseMap(map);
    }
}

// Back from a level with the story book's chapter open, its spotlight says
// what the tap does, on a board standing over the button and whole on every
// screen shape.
TEST_F(MapScreens, TheStoryBookGuideSaysWhatTheTapDoesAboveTheButton) {
    playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Played_Game_Story, true);
    data.UpdateGuideIdDone(playerdata::kGuideFirstGame);
    data.ForceSetLevelState(LevelNumber(114), gamecore::LevelState(0));
    for (int width : {1334, 1000, 1778}) {  // 16:9, 4:3 and 21:9, each 750 tall
        SCOPED_TRACE(width);
        SetScreen(width, 750);
        MainPanel& map = Map(shell::MainEntryType::Normal_Back);
        Settle(1.5);
        ASSERT_TRUE(map.guideUI && map.guideUI->guide);
        gameplay::Guide& guide = *map.guideUI->guide;
        const auto& step = guide.guideData();
        ASSERT_TRUE(step && Shown(&guide.object()));
        EXPECT_EQ(step->id, 1012);
        EXPECT_EQ(step->tips, "Tap the book to read your visitors' stories!");
        ASSERT_TRUE(guide.tipsBoard && Shown(&guide.tipsBoard->object()));
        Box board = WorldBox(guide.tipsBoard->object()), button = WorldBox(map.storyBookBtn->object()),
            screen = WorldBox(map.object());
        EXPECT_GE(board.low.y, button.high.y) << "the board covers the button";
        EXPECT_TRUE(board.low.x >= screen.low.x && board.high.x <= screen.high.x &&
                    board.high.y <= screen.high.y)
            << "the board runs off the screen";
        CloseMap(map);
    }
}

// The walkers stroll on the far pavement: feet below the line where the far
// houses stand, so in front of them; clear of every stall of either row, with
// its arrow at the top of its bob and its boards, so never over a roof nor
// through a store button; below the top bar and outside the first lesson's
// spotlight. Every walk from every starting point, with the second's walk
// a walker takes before it is told to start again, is looked at on each
// screen shape and at each height the street opens at.
TEST_F(MapScreens, EveryWalkKeepsToTheFarPavement) {
    constexpr float kStep = 10;  // units walked between two looks
    shell::ServerConfig.newYearOpen = shell::ServerConfig.n2Open = true;
    for (int width : {1334, 1000, 1750}) {  // 16:9, 4:3 and 21:9, each 750 tall
        SetScreen(width, 750);
        for (int opening : {101, 201, 302}) {  // the street opens at three heights
            SCOPED_TRACE(testing::Message() << width << " wide, opened at " << opening);
            data.SetCurInProcessStore(StoreNumber(opening));
            // At the first store the first launch shows the first lesson on the map.
            bool firstLesson = opening == 101;
            playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Played_Game_Story, firstLesson);
            MainPanel& map =
                Map(firstLesson ? shell::MainEntryType::Launch_Game : shell::MainEntryType::Normal_Back);
            if (firstLesson) Settle(4.5);
            gameplay::Guide* lesson = firstLesson ? map.guideUI->guide.get() : nullptr;
            ASSERT_TRUE(!firstLesson || (lesson && Shown(&lesson->object())));
            const engine::Object* dark =
                lesson ? (lesson->bgImage ? &lesson->bgImage->object() : &lesson->object()) : nullptr;
            engine::Object& content = *map.object().Find("map/content");
            engine::Object& houses = *content.Find("houses");
            Box topBar = WorldBox(*map.object().Find("top_bar"));
            std::vector<std::pair<engine::Object*, Box>> parts;
            for (engine::Object* part : StallParts(content)) parts.emplace_back(part, WorldBox(*part));
            for (auto* stall : content.GetAllInChildren<MapStoreBtn>(true)) {
                engine::Object* arrow = stall->arrowAnim.get();
                Box box = WorldBox(*arrow);
                if (auto* bob = arrow->Get<MapArrowBob>()) box.high.y += bob->height - bob->lift();
                parts.emplace_back(arrow, box);
                if (auto* festival = dynamic_cast<MapFestivalBtn*>(stall))
                    parts.emplace_back(&festival->timeBtn->object(), WorldBox(festival->timeBtn->object()));
            }
            std::vector<MapNpc*> walkers = content.GetAllInChildren<MapNpc>();
            ASSERT_EQ(walkers.size(), 3u);
            for (MapNpc* walker : walkers) {
                EXPECT_GT(walker->object().siblingIndex(), houses.siblingIndex())
                    << "drawn behind the houses";
                ASSERT_EQ(walker->bornPos.size(), walker->maxMoveDistance.size());
                glm::vec2 direction = glm::normalize(walker->speed);
                float overshoot = glm::length(walker->speed);  // a second's walk
                for (size_t i = 0; i < walker->bornPos.size(); ++i) {
                    SCOPED_TRACE(testing::Message() << walker->object().name() << " from point " << i + 1);
                    for (float walked = 0; walked <= walker->maxMoveDistance[i] + overshoot;
                         walked += kStep) {
                        glm::vec2 at = walker->bornPos[i] + walked * direction;
                        walker->transform().SetLocalPosition({at.x, at.y, 0});
                        Box figure = WorldBox(*walker->figure);
                        bool astray = false;
                        if (figure.low.y >= WorldBox(houses).low.y) {
                            ADD_FAILURE()
                                << "at " << at.x << " its feet stand by the houses, not in front of them";
                            astray = true;
                        }
                        if (figure.high.y > topBar.low.y) {
                            ADD_FAILURE() << "at " << at.x << " it walks under the top bar";
                            astray = true;
                        }
                        auto corners =
                            lesson ? CornersIn(*dark, *walker->figure) : std::array<glm::vec2, 4>{};
                        glm::vec2 nearest =
                            lesson ? glm::clamp(lesson->center(), glm::min(corners[0], corners[2]),
                                                glm::max(corners[0], corners[2]))
                                   : glm::vec2(0);
                        if (lesson && glm::length(nearest - lesson->center()) < lesson->radius()) {
                            ADD_FAILURE()
                                << "at " << at.x << " it walks through the first lesson's spotlight";
                            astray = true;
                        }
                        for (const auto& [part, box] : parts)
                            if (!astray && Overlap(figure, box)) {
                                ADD_FAILURE() << "at " << at.x << " it walks through "
                                              << part->parent()->name() << "/" << part->name();
                                astray = true;
                            }
                        if (astray) break;  // one report for each walk
                    }
                }
            }
            CloseMap(map);
        }
    }
}

// Coming back on a new day, the daily gift and then the prize wheel greet the
// player one at a time: nothing opens while the launch cover lifts, the gift
// only once the street has shown alone for a moment, and the wheel only once
// the gift has gone and its coins have landed. Never do two pop-ups stand.
TEST_F(MapScreens, OnComingBackTheGreetingsComeOneAtATime) {
    using playerdata::UserDefaults;
    UserDefaults::SetBool(UserDefaults::Is_Played_Game_Story, true);
    data.UpdateGuideIdDone(playerdata::kGuideFirstGame);
    shell::ServerConfig.dailyRewardOpen = shell::ServerConfig.zhuanPanOpen = true;
    UserDefaults::SetInt("Cur_Launch_Count", 2);
    UserDefaults::SetInt(UserDefaults::Daily_Reward_Index, 1);
    UserDefaults::SetInt("Da_Zhuan_Pan_Free_Count", 1);
    int coverLifted = 0;
    Listen(gamecore::GameEvent::Notify_Launch_Screen_Exit, coverLifted);
    MainPanel& map = Map(shell::MainEntryType::Launch_Game);

    struct Seen {
        std::string name;
        double from = -1, until = -1;  // scaled seconds in the list of standing pop-ups
    };
    std::vector<Seen> seen;
    double coverGone = -1;
    auto look = [&] {
        double now = world.clock().time;
        int standing = Pops().getPopCount() + SystemPops().getPopCount();
        EXPECT_LE(standing, 1) << "at " << now << " s";
        if (coverLifted && coverGone < 0) coverGone = now;
        std::string top = TopPopName();
        if (!seen.empty() && seen.back().until < 0 && seen.back().name != top) seen.back().until = now;
        if (!top.empty() && (seen.empty() || seen.back().until >= 0)) {
            EXPECT_GE(coverGone, 0) << top << " opens under the launch cover";
            meta::AddItemAnimRoot* gains = meta::AddItemAnimRoot::curent();
            bool flying = gains && !gains->object().GetAllInChildren<meta::GainAnim>().empty();
            EXPECT_FALSE(flying) << top << " opens over a gain still flying";
            seen.push_back({top, now});
        }
    };
    for (int frame = 0; frame < 60 * 8 && seen.empty(); ++frame) {
        Frames(1);
        look();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, "daily_reward_panel");
    EXPECT_GE(seen[0].from - coverGone, shell::LaunchScreen::ExitTime + 0.5 - 1e-6)
        << "the street shows first";
    auto* gift = Top<meta::DailyRewardPanel>();
    ASSERT_TRUE(gift);
    for (int frame = 0; frame < 30; ++frame) {  // the gift pops in before its button is pressed
        Frames(1);
        look();
    }
    Tap(gift->items[0]->getRewardBtn);
    for (int frame = 0; frame < 60 * 6 && seen.size() < 2; ++frame) {
        Frames(1);
        look();
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].name, "da_zhuan_pan_panel");
    EXPECT_GE(seen[1].from - seen[0].until, 0.5 - 1e-6) << "a breath of street between the two";
    EXPECT_TRUE(map.entryDone());
}

// The map's free-diamond video pays once, and only for the video the map showed.
TEST_F(MapScreens, TheFreeDiamondVideoPaysOnceAndOnlyForTheMapsOwnVideo) {
    int shown = 0;
    meta::EconomyHooks::isRewardAdLoaded = [] { return true; };
    meta::EconomyHooks::showRewardAd = [&] { return ++shown > 0; };
    meta::EconomyHooks::curShowRewardAdIndex = [&] { return shown; };
    auto videoClosed = [] {
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Reward_Ad_Closed_And_Need_Reward);
    };
    data.SetUserDiamond(0);
    MainPanel& map = Map();
    videoClosed();  // a video that another screen showed
    EXPECT_EQ(data.GetUserDiamond(), 0);
    Tap(map.freeDiamondBtn);
    videoClosed();
    videoClosed();  // a stray second close
    EXPECT_EQ(data.GetUserDiamond(), 10);
    EXPECT_TRUE(Top<meta::GetRewardPanel>()) << "the gain is shown";
}

TEST_F(MapScreens, TheLaunchNoticeOpensOnlyAWebAddress) {
    std::vector<std::string> opened;
    effects::webLinkOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    MainPanel& map = Map();
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "https://x.example/a b", "; rm -rf ~",
          "https://lanternlane.example/news", "HTTP://lanternlane.example/"}) {
        shell::ServerConfig.lauchHintUrl = url;
        map.LaunchHintConfirm();
    }
    effects::webLinkOpener = nullptr;
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://lanternlane.example/news", "HTTP://lanternlane.example/"}));
}

TEST_F(MapScreens, AJumpIntoALockedStoreWithoutItsKitchenOpensNothingButTheBoxStillComes) {
    shell::ServerConfig.smbxInterval = 1;
    Pass(101, 105);
    data.smbxCheckCounter = 1;
    const gamecore::StoreLevels* coldNoodles = gamecore::StoreByKey("LengMian");
    data.autoJumpLevelIndex = coldNoodles->first.value;
    test::ExpectErrors noBoxPanelHere;
    MainPanel& map = Map();
    Settle(0.5);
    EXPECT_EQ(map.opened, std::vector<std::string>{"smbx_panel"});
    EXPECT_EQ(data.autoJumpLevelIndex, -1);
    EXPECT_EQ(data.smbxCheckCounter, 0);
}

// Won up to the last ordinary level: the map invites the player once to the
// endless level, and starting leads to the store's list with its guide pending.
TEST_F(MapScreens, TheEndlessInvitationComesOnceAndLeadsToTheFirstStoresList) {
    Pass(101, 124);
    playerdata::UserDefaults::SetBool("Endless_Level_Hint", false);
    Map();
    auto* hint = Top<meta::EndlessLevelHintPanel>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(playerdata::UserDefaults::GetBool("Endless_Level_Hint", false)) << "asked once per save";
    EXPECT_FALSE(TextOf(hint->object().Find("text")->Get<engine::Text>()).empty());
    Tap(hint->startBtn);
    Tap(hint->startBtn);  // a second tap in the closing animation opens nothing more
    auto* list = Top<meta::levels::LevelListPanel>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(playerdata::UserDataMgr::Instance().curChooseGameType, gamecore::StoreNumber{101});

    // Declined, it only closes.
    meta::EndlessLevelHintPanel& declined =
        Open<meta::EndlessLevelHintPanel>("prefab/main/endless_level_hint", "endless_level_hint_panel");
    playerdata::UserDataMgr::Instance().isNeedGuideTapEndlessLevel = false;
    Tap(declined.noBtn);
    Settle(1);
    EXPECT_FALSE(playerdata::UserDataMgr::Instance().isNeedGuideTapEndlessLevel);
    EXPECT_EQ(Top<meta::levels::LevelListPanel>(), list);
}

}  // namespace

namespace {

// Every pop-up of the map that sells, pays or asks for money (the shop, a
// stall's kitchen upgrades, a level's start panel, a store's level list, its
// naming and unlocking, the prize wheel, the mystery box, tasks and
// achievements) keeps its ribbon under the map's top bar once its entry is
// over: the player sees the coins and the diamonds.
TEST_F(MapScreens, TheMoneyPopUpsKeepTheirRibbonUnderTheMoneyBar) {
    struct PopUp {
        const char* bundle;
        const char* name;
    };
    const PopUp kPopUps[] = {
        {"prefab/main/shop", "shop_panel"},
        {"prefab/game/upgrade/jian_bing", "upgrade_jian_bing_panel"},
        {"prefab/main/level_detail", "level_detail_panel"},
        {"prefab/main/level_list", "level_list_panel"},
        {"prefab/main/set_name", "set_name_panel"},
        {"prefab/main/zhuan_pan", "da_zhuan_pan_panel"},
        {"prefab/main/task", "task_panel"},
        {"prefab/main/achievement", "achievement_panel"},
        {"prefab/main/smbx_panel", "smbx_panel"},
        {"prefab/main/unlock_store", "unlock_store_panel"},
        {"prefab/main/setting", "setting_panel"},
        {"prefab/main/setting", "language_setting_panel"},
    };
    data.curChooseGameType = StoreNumber(101);
    data.curChooseLevelIndex = 105;
    meta::map::MainPanel& map = Map();
    engine::Object* bar = map.object().Find("top_bar");
    ASSERT_TRUE(bar);
    auto screenY = [](const engine::Object& object, int corner) {
        const auto* canvas = object.GetInParent<engine::Canvas>();
        return canvas->WorldToScreen(glm::vec2(object.rect()->WorldCorners()[size_t(corner)])).y;
    };
    float barBottom = 0;  // pixels from the top
    for (engine::Image* part : bar->GetAllInChildren<engine::Image>())
        barBottom = std::max(barBottom, screenY(part->object(), 0));
    ASSERT_GT(barBottom, 0);
    for (const PopUp& popUp : kPopUps) {
        SCOPED_TRACE(popUp.name);
        auto pop = std::make_shared<framework::ui::PopLayout>(popUp.bundle, popUp.name, "", true, false);
        pop->isBlurBackGround = false;
        pop->show();
        Settle(1);  // the entry is over
        ASSERT_TRUE(pop->panel() && pop->panel()->content());
        engine::Object& content = *pop->panel()->content();
        engine::Object* ribbon = content.Find("ribbon");
        ASSERT_TRUE(ribbon);
        EXPECT_GE(screenY(*ribbon, 1), barBottom)
            << "the ribbon covers the money, its top at " << screenY(*ribbon, 1);
        EXPECT_LE(screenY(content, 0), screenY(*map.object().parent(), 0) + 0.5f)
            << "the panel runs off the screen";
        pop->dispose(false);
        Frames(2);
    }
}

// A tall notched screen has its own column of map places.
TEST_F(MapScreens, TheMapOpensAtTheTallScreensPlaceOnATallScreen) {
    using framework::ui::SpecialScreenAdapter;
    using framework::ui::SpecialScreenType;
    data.SetCurInProcessStore(StoreNumber(1201));
    const meta::map::MapPosition* place = meta::map::FindMapPosition(StoreNumber(1201));
    ASSERT_NE(place, nullptr);
    SpecialScreenType before = SpecialScreenAdapter::GetScreenType();
    for (auto [type, x] :
         {std::pair{SpecialScreenType::Normal, place->x}, {SpecialScreenType::iPhone_X, place->xTall}}) {
        SpecialScreenAdapter::SetScreenType(type);
        engine::Object& content = world.CreateObject("map content");
        content.Add<meta::map::MapInitPosAdapter>();
        EXPECT_EQ(content.transform().localPosition().x, static_cast<float>(x)) << engine::EnumName(type);
        world.Destroy(content);
    }
    SpecialScreenAdapter::SetScreenType(before);
}

}  // namespace
