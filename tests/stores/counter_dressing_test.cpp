// A stall's early levels open only some of its stations. Each kitchen at the
// level where the gallery shows it full marks every place on a new player's
// counter (every item at grade 1); at the stall's first level and at each
// level where a station first comes in, every one of those places still
// shows something: its station, or the store's things in its stead, which
// catch no touch and cover no customer's face, bubble or prop.

#include "stores/panel_layout.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/panel/in_use_prop_ui.h"
#include "gameplay/running/counter_dressing.h"

#include "gamecore/level/level_factory.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using test::Area;

class CounterDressingTest : public test::PanelLayoutFixture {
protected:
    // The stall's first level and each after it that opens a dish more.
    static std::vector<int> EarlyLevels(const gamecore::StoreLevels& store) {
        std::vector<int> levels;
        std::set<gamecore::FoodType> open;
        for (int number = store.first.value; number < store.last.value; ++number) {
            auto config = gamecore::LevelFactory::CreateLevelConfig(gamecore::LevelNumber{number});
            if (!config) continue;
            bool more = levels.empty();
            for (auto dish : config->openFoodTypes) more = open.insert(dish).second || more;
            if (more) levels.push_back(number);
        }
        return levels;
    }

    // The places of the full kitchen that show a picture: its stations, and
    // each piece of a row that is no station of its own (the sources).
    std::vector<Area> Places() const {
        std::vector<Area> places;
        const auto* dressing = kitchen->Get<gameplay::CounterDressing>();
        for (const auto& part : kitchen->children()) {
            if (part->name() == "counter" || !gameplay::CounterDressing::ShowsAnything(*part)) continue;
            if (dressing && dressing->IsDressing(*part)) continue;
            if (!part->components().empty()) {
                places.push_back(DrawnArea(*part, part->name()));
                continue;
            }
            for (const auto& piece : part->children())
                if (gameplay::CounterDressing::ShowsAnything(*piece))
                    places.push_back(DrawnArea(*piece, part->name() + "/" + piece->name()));
        }
        return places;
    }

    // How much of the place the pictures cover, sampled on a grid.
    static float Covered(const Area& place, const std::vector<Area>& shown) {
        constexpr int kSteps = 8;
        int hits = 0;
        for (int i = 0; i < kSteps; ++i) {
            for (int j = 0; j < kSteps; ++j) {
                glm::vec2 at = place.low +
                               (place.high - place.low) * glm::vec2((i + 0.5f) / kSteps, (j + 0.5f) / kSteps);
                hits += std::any_of(shown.begin(), shown.end(), [at](const Area& a) {
                    return glm::all(glm::greaterThanEqual(at, a.low)) &&
                           glm::all(glm::lessThanEqual(at, a.high));
                });
            }
        }
        return float(hits) / (kSteps * kSteps);
    }

    // The store's things that show, picture by picture; none catches a touch.
    std::vector<Area> ShownDressing(const gameplay::CounterDressing& dressing) const {
        std::vector<Area> things;
        for (engine::Object* dressed : dressing.ShownDressings()) {
            for (const Area& part : DrawnParts(*dressed, dressed->name())) things.push_back(part);
            for (auto* graphic : dressed->GetAllInChildren<engine::Graphic>())
                EXPECT_FALSE(graphic->raycastTarget) << graphic->object().Path() << " catches touches";
        }
        return things;
    }

    static std::string Near(const Area& place, const std::vector<Area>& things) {
        std::string near;
        for (const Area& t : things)
            if (!t.Apart(place)) near += "; " + t.Where();
        return near;
    }
};

TEST_F(CounterDressingTest, EveryPlaceOnTheCounterShowsItsStationOrTheStoresThings) {
    for (const test::StallPanel& stall : StallPanels()) {
        SCOPED_TRACE(stall.store);
        const gamecore::StoreLevels* store = gamecore::StoreByKey(stall.store);
        ASSERT_NE(store, nullptr);
        grades.clear();  // a new player's counter: every item at grade 1
        engine::Object& full = OpenPanel(stall, test::kScreenShapes[0], false);
        const std::vector<Area> places = Places();
        std::vector<float> fullCover;
        const std::vector<Area> fullShown = SeenCounterThings();
        for (const Area& place : places) fullCover.push_back(Covered(place, fullShown));
        ClosePanel(full);
        for (int number : EarlyLevels(*store)) {
            SCOPED_TRACE("level " + std::to_string(number));
            test::StallPanel early = stall;
            early.level = number;
            engine::Object& panel = OpenPanel(early, test::kScreenShapes[0], false);
            auto* dressing = kitchen->Get<gameplay::CounterDressing>();
            ASSERT_NE(dressing, nullptr) << "the kitchen dresses none of its places";
            const std::vector<Area> shown = SeenCounterThings();
            // Things stand apart on the counter, as the cookers they replace do not
            // quite: a place is bare when much less of it is covered than in the full kitchen.
            for (size_t i = 0; i < places.size(); ++i) {
                float covered = Covered(places[i], shown);
                EXPECT_GE(covered, fullCover[i] * 0.4f)
                    << places[i].Where() << " stands bare: " << int(covered * 100) << "% covered, "
                    << int(fullCover[i] * 100) << "% in the full kitchen"
                    << Near(places[i], ShownDressing(*dressing));
            }
            ShownDressing(*dressing);
            ClosePanel(panel);
        }
    }
}

TEST_F(CounterDressingTest, TheStoresThingsCoverNoFaceBubbleOrProp) {
    constexpr const char* kKinds[] = {"girl", "lao_ye_ye", "more_anim_magician", "cai_shen"};
    for (const test::StallPanel& stall : StallPanels()) {
        const gamecore::StoreLevels* store = gamecore::StoreByKey(stall.store);
        ASSERT_NE(store, nullptr);
        for (glm::vec2 shape : test::kScreenShapes) {
            SCOPED_TRACE(stall.store + " at " + test::ShapeName(shape));
            test::StallPanel first = stall;
            first.level = store->first.value;
            engine::Object& panel = OpenPanel(first, shape, true);
            game->isAutoSend = false;  // its bar shows; no dish flies to a bubble
            auto* dressing = kitchen->Get<gameplay::CounterDressing>();
            ASSERT_NE(dressing, nullptr);
            auto* row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
            std::vector<engine::Ref<gameplay::NormalCustomer>> sent;
            for (const gameplay::CustomerSeat& seat : row->customerSeats) {
                for (const char* kind : kKinds) {
                    engine::Object& made = world.Instantiate(
                        *library.Load<engine::Template>(std::string("customers/util/") + kind),
                        &row->object());
                    auto* customer = made.Get<gameplay::NormalCustomer>();
                    customer->entrySpeed = 1e6f;
                    customer->InitWithSeat(seat, row->object().transform());
                    sent.emplace_back(customer);
                }
            }
            Wait(3);
            std::vector<Area> kept;  // what the things must leave clear
            for (const auto& customer : sent) {
                ASSERT_TRUE(customer && customer->isOrderShowing());
                const engine::Object* head = customer->skeletonAnim->object().Find("slots/head");
                ASSERT_NE(head, nullptr);
                kept.push_back(DrawnArea(*head, customer->object().name() + "'s face"));
                kept.push_back(
                    DrawnArea(customer->orderRoot->object(), customer->object().name() + "'s bubble"));
            }
            auto* bar = panel.GetInChildren<gameplay::InUsePropUI>();
            for (const auto& item : {bar->buKaoHu, bar->liKeShu, bar->doubleCoin, bar->autoSend})
                if (item && item->activeInHierarchy()) kept.push_back(DrawnArea(*item, item->name()));
            if (bar->danGaoBtn && bar->danGaoBtn->object().activeInHierarchy())
                kept.push_back(DrawnArea(bar->danGaoBtn->object(), "the cake button"));
            EXPECT_GT(kept.size(), 2 * sent.size()) << "no prop shows to be kept clear";
            for (const Area& thing : ShownDressing(*dressing))
                for (const Area& clear : kept)
                    EXPECT_TRUE(thing.Apart(clear)) << thing.Where() << " covers " << clear.Where();
            ClosePanel(panel);
        }
    }
}

// A lesson may bring a station in during the level: its place shows the
// station, and the store's things there go at once; hidden again for a
// moment, the place stays clear until it has stood bare a while.
TEST_F(CounterDressingTest, AStationBroughtInTakesItsPlaceBackFromTheThings) {
    store = "JianBing";
    test::StallPanel first{store, test::PanelName(store), gamecore::StoreByKey(store)->first.value};
    OpenPanel(first, test::kScreenShapes[0], false);
    auto* dressing = kitchen->Get<gameplay::CounterDressing>();
    ASSERT_NE(dressing, nullptr);
    auto dressed = [&] {
        auto shown = dressing->ShownDressings();
        return std::any_of(shown.begin(), shown.end(),
                           [](engine::Object* o) { return o->name() == "buns_dressing"; });
    };
    ASSERT_TRUE(dressed()) << "the closed steamers' place stands bare";
    engine::Object& steamer = Find("buns/slot_1");  // the steamers open only in later levels
    steamer.SetActive(true);
    Frame();
    EXPECT_FALSE(dressed()) << "the things stay over the steamer brought in";
    steamer.SetActive(false);
    Frame();
    EXPECT_FALSE(dressed()) << "the things come back the moment the steamer hides";
    Wait(1);
    EXPECT_TRUE(dressed()) << "the things do not come back to the bare place";
}

}  // namespace
