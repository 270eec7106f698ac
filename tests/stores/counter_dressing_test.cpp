// A stall's early levels open only some of its stations. Each kitchen at the
// level where the gallery shows it full marks every place on a new player's
// counter (every item at grade 1); at the stall's first level and at each
// level where a station first comes in, every station's place still shows
// something: its station, or the store's things in its stead, which catch
// no touch and cover no customer's face, bubble or prop. Along a row of
// sources no two neighbours stand bare and no two hold things side by side,
// so that a long row is neither left empty nor lined with things. A plate
// place of an open station that a later grade opens shows the lock badge,
// and no thing stands in a lesson's spotlight.

#include "stores/guided_kitchen.h"
#include "stores/panel_layout.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/graded_plates.h"
#include "gameplay/kit/station.h"
#include "gameplay/running/counter_dressing.h"

#include "gamecore/level/level_factory.h"

#include "engine/ui/image.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// A lesson step's spotlight in the units of `onto`.
struct Spotlight {
    glm::vec2 centre;
    float radius;
    bool Reaches(glm::vec2 low, glm::vec2 high, float rim = 0) const {
        return glm::length(glm::clamp(centre, low, high) - centre) < radius + rim;
    }
};

// The spotlights of the step a lesson layer under `onto` shows, in its units; none without one.
std::vector<Spotlight> SpotlightsOf(const engine::Object& onto) {
    std::vector<Spotlight> lit;
    const gameplay::Guide* guide = nullptr;
    for (const gameplay::Guide* layer : onto.GetAllInChildren<gameplay::Guide>())
        if (layer->guideData()) guide = layer;
    if (!guide) return lit;
    const engine::Object& dark = guide->bgImage ? guide->bgImage->object() : guide->object();
    auto here = [&](glm::vec2 at) {
        return glm::vec2(
            onto.transform().InverseTransformPoint(dark.transform().TransformPoint(glm::vec3(at, 0))));
    };
    auto add = [&](glm::vec2 centre, float radius) {
        lit.push_back({here(centre), glm::length(here(centre + glm::vec2(radius, 0)) - here(centre))});
    };
    add(guide->center(), guide->radius());
    if (guide->secondRadius() > 0) add(guide->secondCenter(), guide->secondRadius());
    return lit;
}

}  // namespace test

namespace {

using test::Area;

// The stall's first level and each after it that opens a dish more.
std::vector<int> EarlyLevels(const gamecore::StoreLevels& store) {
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

// Feet this close stand on one line of the counter.
constexpr float kOneLine = 65;
// Middles this far apart stand well to the side of each other.
constexpr float kFarApart = 290;
// Stores whose first counters have more places to dress than things that
// look unlike each other and unlike what their kitchens show.
constexpr std::array<std::string_view, 0> kTooFewThings{};

// A place of the full kitchen; a source's neighbours on its line of the row, if it is one.
struct Place {
    Area area;
    int row = -1;  // which of the kitchen's parts it is a piece of
    int left = -1, right = -1;
};

class CounterDressingTest : public test::PanelLayoutFixture {
protected:
    // The places of the full kitchen that show a picture: its stations, and
    // each piece of a row that is no station of its own (the sources), with
    // the pieces beside it whose feet stand on its line.
    std::vector<Place> Places() const {
        std::vector<Place> places;
        const auto* dressing = kitchen->Get<gameplay::CounterDressing>();
        for (const auto& part : kitchen->children()) {
            if (part->name() == "counter" || !gameplay::CounterDressing::ShowsAnything(*part)) continue;
            if (dressing && dressing->IsDressing(*part)) continue;
            const int row = int(part->siblingIndex());
            if (!part->components().empty()) {
                places.push_back({DrawnArea(*part, part->name()), row});
                continue;
            }
            const size_t first = places.size();
            for (const auto& piece : part->children())
                if (gameplay::CounterDressing::ShowsAnything(*piece))
                    places.push_back({DrawnArea(*piece, part->name() + "/" + piece->name()), row});
            for (size_t i = first; i < places.size(); ++i) {
                const Area& at = places[i].area;
                float nearestLeft = 1e9f, nearestRight = 1e9f;
                for (size_t j = first; j < places.size(); ++j) {
                    const Area& other = places[j].area;
                    if (j == i || std::abs(other.low.y - at.low.y) >= kOneLine) continue;
                    float apart = (other.low.x + other.high.x - at.low.x - at.high.x) / 2;
                    if (apart < 0 && -apart < nearestLeft) nearestLeft = -apart, places[i].left = int(j);
                    if (apart > 0 && apart < nearestRight) nearestRight = apart, places[i].right = int(j);
                }
            }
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

    // No thing stands within `apart` of what shows the same, on its row or
    // the rows before and behind it: neither its own picture again nor what
    // the kitchen shows of its own (the stall's kettle, its crate of oranges).
    void ExpectNoThingBesideItsLike(const gameplay::CounterDressing& dressing, float apart) const {
        struct Shown {
            const engine::Sprite* sprite;
            Area area;
            bool thing;
        };
        std::vector<Shown> shown;
        for (auto* image : kitchen->GetAllInChildren<engine::Image>()) {
            const engine::Object& object = image->object();
            if (!image->sprite || object.name() == "counter" || image->color.a == 0) continue;
            const engine::Object* dressed = object.parent();
            bool thing = dressed && dressing.IsDressing(*dressed) && !dressing.IsLockBadge(*dressed);
            shown.push_back({image->sprite.get(), AreaOf(object, object.Path()), thing});
        }
        auto middle = [](const Area& a) { return (a.low.x + a.high.x) / 2; };
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = 0; j < shown.size(); ++j) {
                if (i == j || !shown[i].thing || (shown[j].thing && j < i)) continue;
                const engine::Sprite &one = *shown[i].sprite, &other = *shown[j].sprite;
                EXPECT_FALSE((dressing.ShowsLike(one, other) || dressing.ShowsLike(other, one)) &&
                             std::abs(middle(shown[i].area) - middle(shown[j].area)) < apart)
                    << shown[i].area.Where() << " (" << one.name << ") stands near " << shown[j].area.Where()
                    << " (" << other.name << "), which shows the same";
            }
    }

    // The pictures of the counter things that show, not the lock badges.
    std::vector<Area> CounterThings(const gameplay::CounterDressing& dressing) const {
        std::vector<Area> things;
        for (engine::Object* dressed : dressing.ShownDressings())
            if (!dressing.IsLockBadge(*dressed))
                std::ranges::copy(DrawnParts(*dressed, dressed->name()), std::back_inserter(things));
        return things;
    }

    // No thing stands on a lock mat that shows: the kit's badge or one the kitchen draws itself.
    void ExpectNoThingOnAMat(const gameplay::CounterDressing& dressing,
                             const std::vector<Area>& things) const {
        std::vector<Area> mats;
        for (const engine::Image* image : kitchen->GetAllInChildren<engine::Image>())
            if (image->sprite == dressing.lockBadge && image->color.a > 0)
                mats.push_back(DrawnArea(image->object(), image->object().Path()));
        for (const Area& thing : things)
            for (const Area& mat : mats)
                EXPECT_TRUE(thing.Apart(mat)) << thing.Where() << " stands on the lock mat " << mat.Where();
    }

    // The pictures of the things on the counter's ends.
    std::vector<Area> EndThings(const gameplay::CounterDressing& dressing) const {
        std::vector<Area> things;
        for (engine::Object* shown : dressing.ShownDressings())
            if (shown->name().starts_with("left_end") || shown->name().starts_with("right_end"))
                std::ranges::copy(DrawnParts(*shown, shown->name()), std::back_inserter(things));
        return things;
    }

    // The stall's first level on a 16:9 screen, without boosters; its kitchen's dressing.
    const gameplay::CounterDressing* OpenFirstLevel(const std::string& key) {
        store = key;
        OpenPanel({store, test::PanelName(store), gamecore::StoreByKey(store)->first.value},
                  test::kScreenShapes[0], false);
        return kitchen->Get<gameplay::CounterDressing>();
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
        const std::vector<Place> places = Places();
        std::vector<float> fullCover;
        fullCover.reserve(places.size());
        const std::vector<Area> fullShown = SeenCounterThings();
        for (const Place& place : places) fullCover.push_back(Covered(place.area, fullShown));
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
            // A lesson's step on show keeps the things out of its spotlight and off its rim.
            constexpr float kRim = 20;
            const auto lit = test::SpotlightsOf(*canvasObject);
            const std::vector<Area> things = CounterThings(*dressing);
            std::vector<bool> filled;
            std::vector<int> holds(places.size(), -1);  // the thing that stands at a source
            for (size_t i = 0; i < places.size(); ++i) {
                const Area& place = places[i].area;
                bool inLight = std::any_of(lit.begin(), lit.end(), [&](const test::Spotlight& light) {
                    return light.Reaches(place.low, place.high, kRim);
                });
                filled.push_back(inLight || Covered(place, shown) >= fullCover[i] * 0.4f);
            }
            // A thing set on a source's line stands at the source its middle
            // stands over, and fills one it stands over a third of.
            auto onLine = [](const Area& thing, const Area& place) {
                return std::abs(thing.low.y - place.low.y) < kOneLine;
            };
            for (size_t t = 0; t < things.size(); ++t) {
                const Area& thing = things[t];
                float middle = (thing.low.x + thing.high.x) / 2;
                for (size_t i = 0; i < places.size(); ++i) {
                    const Area& place = places[i].area;
                    if (!onLine(thing, place)) continue;
                    float over = std::min(thing.high.x, place.high.x) - std::max(thing.low.x, place.low.x);
                    if (over >= (place.high.x - place.low.x) / 3) filled[i] = true;
                    if (middle >= place.low.x && middle < place.high.x) holds[i] = int(t), filled[i] = true;
                }
            }
            for (size_t i = 0; i < places.size(); ++i) {
                const Place& place = places[i];
                const Area& at = place.area;
                const bool source = place.left >= 0 || place.right >= 0;
                // A quiet source stands beside a source that shows, or close by a thing on its line.
                auto filledAt = [&](int j) { return j >= 0 && filled[size_t(j)]; };
                float width = at.high.x - at.low.x;
                bool thingClose = std::any_of(things.begin(), things.end(), [&](const Area& thing) {
                    return onLine(thing, at) && thing.low.x < at.high.x + width &&
                           at.low.x - width < thing.high.x;
                });
                if (!filled[i] &&
                    (!source || (!filledAt(place.left) && !filledAt(place.right) && !thingClose)))
                    ADD_FAILURE() << at.Where() << " stands bare"
                                  << (source ? " beside bare neighbours: " : ": ")
                                  << int(Covered(at, shown) * 100) << "% covered, " << int(fullCover[i] * 100)
                                  << "% in the full kitchen" << Near(at, things);
                // Two things at neighbouring sources stand apart by half the narrower's width at least.
                if (place.right < 0 || holds[i] < 0 || holds[size_t(place.right)] < 0) continue;
                const Area& one = things[size_t(holds[i])];
                const Area& other = things[size_t(holds[size_t(place.right)])];
                float narrower = std::min(one.high.x - one.low.x, other.high.x - other.low.x);
                float gap = std::max(other.low.x - one.high.x, one.low.x - other.high.x);
                if (&one != &other && gap < narrower / 2)
                    ADD_FAILURE() << at.Where() << " and " << places[size_t(place.right)].area.Where()
                                  << " hold things side by side, " << int(gap) << " apart"
                                  << Near(at, things);
            }
            // Only a counter with more places than the store has things shows
            // one again, well to the side; every other shows none twice.
            const bool enough = std::ranges::find(kTooFewThings, stall.store) == std::end(kTooFewThings);
            ExpectNoThingBesideItsLike(*dressing, enough ? 1e9f : kFarApart);
            ClosePanel(panel);
        }
    }
}

// A plate place that a later grade opens, in a station the level opens,
// shows the lock badge as the slots' own badges do, and no counter things.
TEST_F(CounterDressingTest, APlatePlaceALaterGradeOpensShowsTheLockBadge) {
    int badges = 0;
    for (const test::StallPanel& stall : StallPanels()) {
        SCOPED_TRACE(stall.store);
        grades.clear();
        test::StallPanel first = stall;
        first.level = gamecore::StoreByKey(stall.store)->first.value;
        engine::Object& panel = OpenPanel(first, test::kScreenShapes[0], false);
        auto* dressing = kitchen->Get<gameplay::CounterDressing>();
        ASSERT_NE(dressing, nullptr);
        std::vector<Area> locks, things;
        std::vector<const engine::Image*> lockImages;  // beside `locks`, one a badge
        for (engine::Object* shown : dressing->ShownDressings())
            for (const Area& part : DrawnParts(*shown, shown->name())) {
                const bool lock = dressing->IsLockBadge(*shown);
                (lock ? locks : things).push_back(part);
                if (lock) lockImages.push_back(shown->GetInChildren<engine::Image>());
            }
        // One of the store's own plate badges, shown or not, to compare the kit's with.
        const engine::Ref<engine::Object>* ownMat = nullptr;
        for (kit::Station* station : kitchen->GetAllInChildren<kit::Station>(true))
            for (const auto& lock : station->plateLocks)
                if (!ownMat && lock && lock->Get<engine::Image>()) ownMat = &lock;
        for (kit::Station* station : kitchen->GetAllInChildren<kit::Station>()) {
            kit::StationPlan plan = station->Describe();
            if (!station->isOpen() || !plan.plates || plan.platesItem.value == 0) continue;
            for (const auto& holder : *plan.plates) {
                if (!holder || holder->object().activeInHierarchy()) continue;
                glm::vec2 at(canvasObject->transform().InverseTransformPoint(holder->transform().position()));
                Area spot("the shut plate place " + holder->object().Path(), at - 1.0f, at + 1.0f);
                bool ownBadge = false;  // the station's own badge over a slot or plate stands there
                for (const auto* badgesOfStation : {&station->plateLocks, &station->slotLocks})
                    for (const auto& lock : *badgesOfStation)
                        ownBadge = ownBadge || (lock && lock->activeInHierarchy() &&
                                                !DrawnArea(*lock, lock->name()).Apart(spot));
                if (ownBadge) continue;
                auto badge =
                    std::find_if(locks.begin(), locks.end(), [&](const Area& a) { return !a.Apart(spot); });
                EXPECT_TRUE(badge != locks.end()) << spot.Where() << " shows no lock badge";
                badges += badge != locks.end();
                // It reads as the store's own plate badges do, a place still to
                // buy: as dimmed, and hardly larger than one of them.
                if (badge != locks.end() && ownMat) {
                    const Area mat = AreaOf(**ownMat, (*ownMat)->name());
                    EXPECT_EQ(lockImages[size_t(badge - locks.begin())]->color.a,
                              (*ownMat)->Get<engine::Image>()->color.a)
                        << badge->Where() << " is not dimmed as " << mat.Where();
                    EXPECT_LE(badge->high.x - badge->low.x, (mat.high.x - mat.low.x) * 1.15f)
                        << badge->Where() << " is larger than " << mat.Where();
                }
                for (const Area& thing : things)
                    EXPECT_TRUE(thing.Apart(spot)) << thing.Where() << " stands on " << spot.Where();
            }
        }
        ClosePanel(panel);
    }
    EXPECT_GT(badges, 0) << "no store's first level has a plate place shut by its grade";
}

// A batch machine's place that its grade does not open yet (a second pot
// of porridge, a third cup of jelly) shows the lock badge, over the board
// or saucer it would stand on, from the first grade to the last, and so does
// a plate place that a store's own station opens by grade; an open place
// shows none, and no thing stands on either, nor on any lock mat, the
// kitchen's own or the kit's. A badge counts as no thing.
TEST_F(CounterDressingTest, APlaceALaterGradeOpensShowsTheLockBadgeAndNoThingStandsOnAMat) {
    std::map<int, int> badges;     // how many shut batch places, grade by grade
    std::map<int, int> ownPlates;  // how many shut plate places of stores' own stations
    int ownStations = 0;           // stations of a store's own that open their plates by grade
    for (const test::StallPanel& stall : StallPanels()) {
        for (int grade : {1, 2, 3}) {
            SCOPED_TRACE(stall.store + " at grade " + std::to_string(grade));
            grades.clear();
            everyGrade = grade;
            engine::Object& panel = OpenPanel(stall, test::kScreenShapes[0], false);
            auto* dressing = kitchen->Get<gameplay::CounterDressing>();
            ASSERT_NE(dressing, nullptr);
            std::vector<Area> locks, things;
            for (engine::Object* shown : dressing->ShownDressings()) {
                const bool lock = dressing->IsLockBadge(*shown);
                for (const Area& part : DrawnParts(*shown, shown->name()))
                    (lock ? locks : things).push_back(part);
                if (lock)
                    for (const auto* image : shown->GetAllInChildren<engine::Image>())
                        EXPECT_EQ(image->sprite, dressing->lockBadge) << shown->Path() << " holds things";
            }
            for (kit::BatchStation* batch : kitchen->GetAllInChildren<kit::BatchStation>()) {
                if (!batch->isOpen()) continue;
                const kit::BatchPlan plan = batch->Describe();
                const auto open =
                    kit::ShownSlots(plan.order, int(plan.places.Now()), batch->itemRoots.size());
                for (size_t i = 0; i < batch->itemRoots.size(); ++i) {
                    const engine::Object* place = batch->itemRoots[i].get();
                    if (!place) continue;
                    const bool shut = std::ranges::find(open, i) == open.end();
                    // The badge stands on the place or on its board, a little under it.
                    glm::vec2 at(
                        canvasObject->transform().InverseTransformPoint(place->transform().position()));
                    Area spot("the place " + place->Path(), at - glm::vec2(10, 45), at + glm::vec2(10, 10));
                    const bool badged =
                        std::ranges::any_of(locks, [&](const Area& a) { return !a.Apart(spot); });
                    EXPECT_EQ(badged, shut)
                        << spot.Where() << (shut ? " shows no lock badge" : " shows a lock badge");
                    badges[grade] += shut;
                    for (const Area& thing : things)
                        EXPECT_TRUE(thing.Apart(spot)) << thing.Where() << " stands on " << spot.Where();
                }
            }
            for (const kit::GradedPlates* station : kitchen->GetAllInChildren<kit::GradedPlates>()) {
                const kit::PlateHolders* holders = station->PlatesByGrade();
                if (!holders) continue;
                ownStations += grade == 1;
                for (const auto& holder : *holders) {
                    if (!holder) continue;
                    const bool shut = !holder->object().activeInHierarchy();
                    glm::vec2 at(
                        canvasObject->transform().InverseTransformPoint(holder->transform().position()));
                    Area spot("the plate place " + holder->object().Path(), at - 1.0f, at + 1.0f);
                    const bool badged =
                        std::ranges::any_of(locks, [&](const Area& a) { return !a.Apart(spot); });
                    EXPECT_EQ(badged, shut)
                        << spot.Where() << (shut ? " shows no lock badge" : " shows a lock badge");
                    ownPlates[grade] += shut;
                }
            }
            ExpectNoThingOnAMat(*dressing, things);
            ClosePanel(panel);
        }
    }
    EXPECT_GT(badges[1], badges[2]) << "the second grade opens no batch place";
    EXPECT_GT(badges[2], 0) << "no batch place waits for the last grade";
    if (ownStations > 0) EXPECT_GT(ownPlates[1], 0) << "no store's own station leaves a plate place shut";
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
            std::ranges::copy(PropButtons(panel), std::back_inserter(kept));
            EXPECT_GT(kept.size(), 2 * sent.size()) << "no prop shows to be kept clear";
            for (const Area& thing : ShownDressing(*dressing))
                for (const Area& clear : kept)
                    EXPECT_TRUE(thing.Apart(clear)) << thing.Where() << " covers " << clear.Where();
            ExpectNoThingOnAMat(*dressing, CounterThings(*dressing));
            ClosePanel(panel);
        }
    }
}

// On a screen wider than the kitchen the counter runs on past it: each end
// holds things up to near the screen's side, on a new player's first counter
// and on a full one, none of them where a finger touches or where a booster
// or the cake button comes to rest, nor beside its like. Where the kitchen
// is as wide as the screen, its ends hold nothing of the kind.
TEST_F(CounterDressingTest, TheCountersEndsOnWideScreensAreFurnished) {
    constexpr float kMostBare = 110;  // of counter left bare at the screen's side
    for (const test::StallPanel& stall : StallPanels()) {
        const gamecore::StoreLevels* store = gamecore::StoreByKey(stall.store);
        ASSERT_NE(store, nullptr);
        for (int grade : {1, 3})
            for (glm::vec2 shape : {test::kScreenShapes[0], test::kScreenShapes[2], test::kScreenShapes[3]}) {
                SCOPED_TRACE(stall.store + " at grade " + std::to_string(grade) + " at " +
                             test::ShapeName(shape));
                grades.clear();
                everyGrade = grade;
                test::StallPanel at = stall;
                if (grade == 1) at.level = store->first.value;
                engine::Object& panel = OpenPanel(at, shape, true);
                auto* dressing = kitchen->Get<gameplay::CounterDressing>();
                ASSERT_NE(dressing, nullptr);
                const float half = shape.x / 2;
                const std::vector<Area> ends = EndThings(*dressing);
                std::vector<Area> kept;
                if (shape.x <= kitchen->rect()->size().x) {
                    EXPECT_TRUE(ends.empty()) << ends.front().Where() << " stands beyond the kitchen";
                    ClosePanel(panel);
                    continue;
                }
                // What stands outermost, the boosters at the screen's side too.
                std::vector<Area> standing = PropButtons(panel);
                for (const auto& part : kitchen->children())
                    if (part->name() != "counter")
                        std::ranges::copy(DrawnParts(*part, part->name()), std::back_inserter(standing));
                float leftmost = half, rightmost = -half;
                for (const Area& drawn : standing) {
                    leftmost = std::min(leftmost, drawn.low.x);
                    rightmost = std::max(rightmost, drawn.high.x);
                }
                EXPECT_LT(leftmost + half, kMostBare) << "the counter's left end stands bare";
                EXPECT_LT(half - rightmost, kMostBare) << "the counter's right end stands bare";
                for (const engine::Graphic* graphic : kitchen->GetAllInChildren<engine::Graphic>())
                    if (graphic->raycastTarget)
                        kept.push_back(AreaOf(graphic->object(), graphic->object().Path()));
                std::ranges::copy(PropButtons(panel), std::back_inserter(kept));
                for (const Area& thing : ends)
                    for (const Area& clear : kept)
                        EXPECT_TRUE(thing.Apart(clear)) << thing.Where() << " covers " << clear.Where();
                ExpectNoThingBesideItsLike(*dressing, kFarApart);
                ClosePanel(panel);
            }
    }
}

// A window made wider or narrower during the level has its counter's ends
// furnished again for its new width, and bare of things at the kitchen's.
TEST_F(CounterDressingTest, AResizedWindowFurnishesTheEndsForItsNewWidth) {
    const gameplay::CounterDressing* dressing = OpenFirstLevel("JianBing");
    ASSERT_NE(dressing, nullptr);
    ASSERT_TRUE(EndThings(*dressing).empty());
    for (glm::vec2 shape : {test::kScreenShapes[2], test::kScreenShapes[3], test::kScreenShapes[0]}) {
        SCOPED_TRACE(test::ShapeName(shape));
        canvasObject->rect()->SetSizeDelta(shape);
        Wait(0.2);
        const std::vector<Area> now = EndThings(*dressing);
        EXPECT_EQ(now.empty(), shape.x <= kitchen->rect()->size().x);
        for (const Area& thing : now)
            EXPECT_TRUE(thing.Inside(shape)) << thing.Where() << " stands past the screen's side";
    }
}

// A lesson may bring a station in during the level: its place shows the
// station, and the store's things there go at once; hidden again for a
// moment, the place stays clear until it has stood bare a while.
TEST_F(CounterDressingTest, AStationBroughtInTakesItsPlaceBackFromTheThings) {
    const gameplay::CounterDressing* dressing = OpenFirstLevel("JianBing");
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

// Each step of the lessons of a stall's first levels, walked through by
// tapping what it points at: no counter thing stands in its spotlight, over
// its target or under its tip board, at 16:9, 4:3 and 21:9.
class CounterDressingInLessons : public test::GuidedKitchen {
protected:
    // A box of the canvas's units around what the object's rectangle covers.
    Area Box(const engine::Object& object) const {
        Area box(object.Path());
        for (const glm::vec3& corner : object.rect()->WorldCorners()) {
            glm::vec2 at(canvasObject->transform().InverseTransformPoint(corner));
            box.low = glm::min(box.low, at);
            box.high = glm::max(box.high, at);
        }
        return box;
    }
    // Counts the counter things that show; none stands in the step's light or over its target.
    int ExpectStepClear(int step) {
        const auto* dressing = kitchen->Get<gameplay::CounterDressing>();
        std::vector<Area> things;
        for (engine::Object* shown : dressing->ShownDressings())
            if (!dressing->IsLockBadge(*shown))
                for (const auto& thing : shown->children())
                    if (thing->activeInHierarchy() && thing->rect()) things.push_back(Box(*thing));
        const engine::Object* target = ShownTarget();
        const engine::Object& board = overlay->Get<gameplay::Guide>()->tipsBoard->object();
        for (const Area& thing : things) {
            for (const test::Spotlight& light : test::SpotlightsOf(*canvasObject))
                EXPECT_FALSE(light.Reaches(thing.low, thing.high))
                    << "step " << step << ": " << thing.Where() << " stands in the spotlight round ("
                    << int(light.centre.x) << ", " << int(light.centre.y) << ") of radius "
                    << int(light.radius);
            if (target && target->rect())
                EXPECT_TRUE(thing.Apart(Box(*target)))
                    << "step " << step << ": " << thing.Where() << " covers " << Box(*target).Where();
            if (board.activeInHierarchy())
                EXPECT_TRUE(thing.Apart(Box(board)))
                    << "step " << step << ": " << thing.Where() << " stands under the tip board";
        }
        return int(things.size());
    }
};

TEST_F(CounterDressingInLessons, NoCounterThingStandsInALessonsSpotlight) {
    int steps = 0, stepsBesideThings = 0;
    for (const gamecore::StoreLevels& levels : gamecore::AllStores()) {
        store = std::string(levels.key);
        for (glm::vec2 shape : {test::kScreenShapes[0], test::kScreenShapes[1], test::kScreenShapes[2]}) {
            engine::Input().screenSize = shape;
            canvasObject->rect()->SetSizeDelta(shape);
            for (int number : EarlyLevels(levels)) {
                SCOPED_TRACE(store + " level " + std::to_string(number) + " at " + test::ShapeName(shape));
                Play(number);
                VisitorOrders();
                std::map<int, int> shown;  // how often each step was met
                // A step that the next waits for (a cooking dish) shows nothing a while;
                // one that a tap does not end is double-tapped, and else left.
                for (int quiet = 0; quiet < 6;) {
                    int step = Shown();
                    if (step == 0) {
                        ++quiet;
                        continue;
                    }
                    quiet = 0;
                    int met = ++shown[step];
                    if (met == 1) {
                        ++steps;
                        stepsBesideThings += ExpectStepClear(step) > 0;
                    }
                    const engine::Object* target = ShownTarget();
                    if (!target || met > 2) break;
                    if (met == 2)
                        DoubleTap(*target);
                    else
                        Tap(*target);
                }
            }
        }
    }
    engine::Input().screenSize = test::kScreenShapes[0];
    EXPECT_GT(steps, 24) << "few lessons were walked through";
    EXPECT_GT(stepsBesideThings, 0) << "no lesson step shows beside counter things";
}

}  // namespace
