// A tip over a kitchen in play keeps the counter in sight: with a customer
// waiting at every seat, a tip about anything the player taps in the kitchen
// (a source, a cooker, a plate) points at it from where it covers no
// customer's face or order bubble, nor what was tapped, nor any station's
// picture (an oven drawn past its tap area, a machine behind its cups), nor,
// for a dish, a source along the front row, and a tip in the middle row
// moves up or down off the faces and bubbles; in every stall at its lowest
// and highest grade, on the screen shapes the game meets (16:9, 4:3, 16:10, 21:9
// and as wide as 1600 x 500).

#include "stores/panel_layout.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/tap_item.h"
#include "story/customer/npc_base.h"

#include "engine/anim/skeleton.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/tooltip.h"
#include "framework/ui/ui_overlay.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using test::Area;

// How far, in the canvas's units, a waiting customer's face and bubble move as it breathes and fidgets.
constexpr float kStir = 10;
// How far a station's pictures move as it works.
constexpr float kWorking = 4;
// A tip that reaches this far over a picture's edge touches it rather than covers it.
constexpr float kSliver = 1;

// Whether a tip of `size` finds room beside `target` that covers none of
// `kept`: as the tip stands, its tail's reach and a little more from one
// side, along it no further than the tail still points at the target's
// middle, whole on the screen of `shape` and under the band of the level's
// goals along the top.
bool RoomBeside(const Area& target, glm::vec2 size, glm::vec2 shape, const std::vector<Area>& kept) {
    // The tail's reach past the tip, above, below, right and left of the target, with the gap to it.
    constexpr float kReach[] = {20, 26, 24, 26};
    constexpr float kFurthestAway = 32, kAwayStep = 8, kSlideStep = 6, kTopBand = 100;
    const glm::vec2 screenLow = -shape / 2.0f, screenHigh = shape / 2.0f - glm::vec2(0, kTopBand);
    const glm::vec2 middle = (target.low + target.high) / 2.0f;
    for (int side = 0; side < 4; ++side) {
        const bool upright = side < 2;
        const int along = upright ? 0 : 1, across = 1 - along;
        const float room = upright ? size.x / 2 - 40 : size.y / 2 - 30;
        for (float away = 0; away <= kFurthestAway; away += kAwayStep) {
            glm::vec2 centre(0);
            const float off = kReach[side] + away;
            switch (side) {
                case 0: centre.y = target.high.y + off + size.y / 2; break;
                case 1: centre.y = target.low.y - off - size.y / 2; break;
                case 2: centre.x = target.high.x + off + size.x / 2; break;
                default: centre.x = target.low.x - off - size.x / 2; break;
            }
            for (float at = middle[along] - room; at <= middle[along] + room; at += kSlideStep) {
                centre[along] = at;
                Area box("", centre - size / 2.0f, centre + size / 2.0f);
                if (box.low[across] < screenLow[across] || box.high[across] > screenHigh[across] ||
                    box.low[along] < screenLow[along] || box.high[along] > screenHigh[along])
                    continue;
                if (std::all_of(kept.begin(), kept.end(), [&](const Area& each) { return box.Apart(each); }))
                    return true;
            }
        }
    }
    return false;
}

class KitchenTips : public test::PanelLayoutFixture {
protected:
    KitchenTips() {
        overlay.SetTopCanvas(canvas);
        overlay.SimpleTips();  // the tip's template loads in the background
        Frame();
    }
    ~KitchenTips() override {
        overlay.SetSimpleTips(nullptr);
        overlay.SetTopCanvas(nullptr);
        engine::SetScreenTarget(nullptr);
    }

    // Tips are placed in screen pixels: a screen of the canvas's shape, one pixel a unit.
    void UseScreen(glm::vec2 shape) {
        engine::Input().screenSize = glm::ivec2(shape);
        if (engine::GraphicsDevice::Current()) {
            screen = engine::RenderTexture::Create(int(shape.x), int(shape.y));
            engine::SetScreenTarget(screen);
        }
    }

    // A customer at every seat, each showing its order; false when one never does.
    bool FillTheCounter(gameplay::CustomerMgr& row) {
        for (gameplay::NormalCustomer* early : row.Customers()) world.DestroyNow(early->object());
        const char* kinds[] = {"girl", "lao_ye_ye", "woman", "boy"};
        std::vector<engine::Ref<gameplay::NormalCustomer>> sent;
        size_t k = 0;
        for (const gameplay::CustomerSeat& seat : row.customerSeats) {
            engine::Object& made = world.Instantiate(
                *library.Load<engine::Template>(std::string("customers/util/") + kinds[k++ % 4]),
                &row.object());
            auto* customer = made.Get<gameplay::NormalCustomer>();
            customer->entryIndex = int(k);
            customer->InitWithSeat(seat, row.object().transform());
            sent.emplace_back(customer);
        }
        return AllOrdering(sent);
    }

    // What the tips must leave in sight, measured as the pictures show it.
    std::vector<Area> FacesAndBubbles(gameplay::CustomerMgr& row) const {
        std::vector<Area> seen;
        for (gameplay::NormalCustomer* customer : row.Customers()) {
            std::string who = customer->object().name() + " at seat " + std::to_string(customer->seat.index);
            if (const engine::Object* head = customer->skeletonAnim->object().Find("slots/head"))
                seen.push_back(DrawnArea(*head, who + "'s face"));
            seen.push_back(DrawnArea(customer->orderRoot->object(), who + "'s bubble"));
        }
        return seen;
    }

    // The pictures of the kitchen's stations: each part of it that holds
    // something to tap, but the counter and the row of sources; not the lock
    // badges over the places a later grade opens, which take no tap.
    std::vector<Area> StationParts() const {
        engine::Skeleton::ShowPendingPictures();
        std::vector<Area> parts;
        for (const auto& part : kitchen->children())
            if (part->name() != "counter" && part->name() != "sources" &&
                part->GetInChildren<kit::TapItem>(true))
                StationPictures(*part, part->name(), parts);
        return parts;
    }
    void StationPictures(const engine::Object& object, const std::string& station,
                         std::vector<Area>& parts) const {
        if (!object.activeInHierarchy()) return;
        const auto* graphic = object.Get<engine::Graphic>();
        const auto* image = object.Get<engine::Image>();
        bool badge = image && image->sprite && image->sprite->name == "kit/slot_lock";
        if (graphic && graphic->enabled() && object.rect() && !badge)
            parts.push_back(AreaOf(object, station + "'s " + object.Path()));
        for (const auto& child : object.children()) StationPictures(*child, station, parts);
    }

    // Everything the player taps in the kitchen.
    void Tapped(const engine::Object& object, std::vector<const engine::Object*>& found) const {
        if (!object.activeInHierarchy()) return;
        if (object.rect() && (object.Get<kit::SrcBase>() || object.Get<kit::TapItem>()))
            found.push_back(&object);
        for (const auto& child : object.children()) Tapped(*child, found);
    }

    // The tip on show, or a failure.
    Area ShownTip(const std::string& what) {
        engine::Tooltip* tips = overlay.SimpleTips();
        EXPECT_TRUE(tips && tips->shown()) << what << ": no tip shows";
        return tips ? AreaOf(tips->object(), what) : Area(what);
    }

    framework::ui::UIOverlay& overlay = framework::ui::UIOverlay::Instance();
    std::shared_ptr<engine::RenderTexture> screen;
};

TEST_F(KitchenTips, ATipAtATapOrInTheMiddleCoversNoFaceBubbleOrStationAtAnySeat) {
    const std::string words = "Nobody wants this one now: double-tap it to throw it away.";
    int tips = 0, dishTips = 0, roomyTips = 0;
    for (const test::StallPanel& stall : StallPanels()) {
        for (glm::vec2 shape : test::kScreenShapes)
            for (int grade : {1, 3}) {
                SCOPED_TRACE(stall.store + " at " + test::ShapeName(shape) + ", grade " +
                             std::to_string(grade));
                grades.clear();
                everyGrade = grade;
                UseScreen(shape);
                engine::Object& panel = OpenPanel(stall, shape, false);
                game->isPauseCustomerEntry = true;  // the counter holds only the test's customers
                auto& row = *panel.Find("customers")->Get<gameplay::CustomerMgr>();
                ASSERT_TRUE(FillTheCounter(row));
                const std::vector<Area> seen = FacesAndBubbles(row);
                const std::vector<Area> stations = StationParts();
                EXPECT_FALSE(stations.empty());
                // What a tip stays off where it finds room: the faces and bubbles
                // as they stir, the buttons, the sources and the stations at work.
                std::vector<Area> kept = PropButtons(panel);
                for (Area each : seen) {
                    each.low -= kStir;
                    each.high += kStir;
                    kept.push_back(each);
                }
                for (Area each : stations) {
                    each.low -= kWorking;
                    each.high += kWorking;
                    kept.push_back(each);
                }
                std::vector<const engine::Object*> targets;
                Tapped(*kitchen, targets);
                EXPECT_FALSE(targets.empty());
                // The front row, which a tip about a dish leaves in sight on every screen.
                std::vector<Area> frontRow;
                if (const engine::Object* row = kitchen->Find("sources"))
                    for (const engine::Object* target : targets)
                        if (target->parent() == row) frontRow.push_back(AreaOf(*target, target->Path()));
                kept.insert(kept.end(), frontRow.begin(), frontRow.end());
                for (const engine::Object* target : targets) {
                    overlay.ShowTipAt(words, *target);
                    Area tip = ShownTip("the tip at " + target->name());
                    ++tips;
                    EXPECT_TRUE(tip.Inside(shape)) << tip.Where() << " runs off the screen";
                    Area tapped = AreaOf(*target, target->name());
                    EXPECT_TRUE(tip.Apart(tapped)) << tip.Where() << " covers " << tapped.Where();
                    for (const Area& each : seen)
                        EXPECT_TRUE(tip.Apart(each)) << tip.Where() << " covers " << each.Where();
                    std::vector<Area> around = kept;
                    around.push_back(tapped);
                    if (RoomBeside(tapped, tip.high - tip.low, shape, around)) {
                        ++roomyTips;
                        for (Area part : stations) {
                            part.low += kSliver;
                            part.high -= kSliver;
                            EXPECT_TRUE(tip.Apart(part)) << tip.Where() << " covers " << part.Where();
                        }
                    }
                    if (target->Get<kit::DoneBase>() && !frontRow.empty()) ++dishTips;
                    if (target->Get<kit::DoneBase>())
                        for (const Area& source : frontRow)
                            EXPECT_TRUE(tip.Apart(source)) << tip.Where() << " covers " << source.Where();
                }
                overlay.ShowTip(words);
                Area middle = ShownTip("the tip in the middle row");
                for (const Area& each : seen)
                    EXPECT_TRUE(middle.Apart(each)) << middle.Where() << " covers " << each.Where();
                overlay.HideCommonTips();
                ClosePanel(panel);
            }
    }
    EXPECT_GT(tips, 24 * 4 * 2 * 5);
    EXPECT_GT(dishTips, 24) << "few tips about a dish were looked at beside the front row";
    // About one in seven finds room (one in nine of the fewer the sanitizer build looks at), as
    // taller screens crowd the counter: the floor only keeps the station check from passing on
    // none.
    EXPECT_GT(roomyTips, tips / 16) << "few tips found room beside the stations: " << roomyTips << " of "
                                    << tips;
}

// A dish waiting on its plate is kept in sight as a face is: at the cake
// shop's highest grade, with bread on every bread plate and a cake on every
// stand, the tip about a salad nobody wants stands clear of them all, though
// the ovens and the salad machine are the only room left for it.
TEST_F(KitchenTips, ATipLeavesTheDishesWaitingOnTheirPlatesInSight) {
    const std::string words = "Nobody wants this one now: double-tap it to throw it away.";
    // Named outright: under the sanitizers the street's stalls are thinned out.
    std::optional<test::StallPanel> shop;
    for (const gamecore::StoreLevels& levels : gamecore::AllStores())
        if (levels.key == std::string_view("DanGao"))
            shop =
                test::StallPanel{std::string(levels.key), test::PanelName(levels.key), levels.last.value - 4};
    ASSERT_TRUE(shop);
    everyGrade = 3;
    UseScreen(test::kScreenShapes[0]);
    engine::Object& panel = OpenPanel(*shop, test::kScreenShapes[0], false);
    game->isPauseCustomerEntry = true;
    ASSERT_TRUE(FillTheCounter(*panel.Find("customers")->Get<gameplay::CustomerMgr>()));
    std::vector<Area> dishes;
    for (const auto& [station, food] : {std::pair{"bread", "bread"}, std::pair{"cakes", "cake"}})
        for (kit::HeldPlate* plate : kitchen->Find(station)->GetAllInChildren<kit::HeldPlate>()) {
            plate->object().Find(food)->SetActive(true);
            ASSERT_TRUE(plate->HasFood());
            dishes.push_back(AreaOf(plate->object(), plate->object().Path()));
        }
    EXPECT_EQ(dishes.size(), 6u);
    Frame();
    overlay.ShowTipAt(words, *kitchen->Find("salad/bowl_1"));
    Area tip = ShownTip("the tip at the middle salad bowl");
    for (const Area& dish : dishes) EXPECT_TRUE(tip.Apart(dish)) << tip.Where() << " covers " << dish.Where();
    overlay.HideCommonTips();
    ClosePanel(panel);
}

// A story visitor waiting for its meal is kept in sight as a customer is:
// the griddle's long tip, at the pancake stall's first levels where the
// visitor stands at the counter, covers neither its face nor its bubble.
TEST_F(KitchenTips, ATipLeavesAStoryVisitorsFaceAndBubbleInSight) {
    const std::string words = "Add an egg first: tap the eggs, then the griddle to fold.";
    const test::StallPanel stall = StallPanels().front();
    for (glm::vec2 shape : {test::kScreenShapes[0], test::kScreenShapes[2]}) {
        SCOPED_TRACE(test::ShapeName(shape));
        UseScreen(shape);
        engine::Object& panel = OpenPanel(stall, shape, false);
        game->isPauseCustomerEntry = true;
        auto& row = *panel.Find("customers")->Get<gameplay::CustomerMgr>();
        for (gameplay::NormalCustomer* early : row.Customers()) world.DestroyNow(early->object());
        for (const char* word : {"dog", "boss", "girl"}) {
            SCOPED_TRACE(word);
            engine::Object& made = world.Instantiate(
                *library.Load<engine::Template>(std::string("story/visitors/level/") + word + "/npc_" + word),
                &row.object());
            auto* visitor = made.Get<story::NpcBase>();
            const gameplay::CustomerSeat& seat = row.customerSeats[1];
            visitor->seat = seat;
            made.transform().SetLocalPosition({seat.targetPosX, visitor->entryExitPosY, 0});
            visitor->orderRoot->object().SetActive(true);
            visitor->orderRoot->CheckInstance();
            Frame();
            ASSERT_NE(visitor->order(), nullptr);
            visitor->order()->InitOrder({gamecore::FoodConfig{gamecore::FoodType::JianBing, nullptr},
                                         gamecore::FoodConfig{gamecore::FoodType::DouJiang, nullptr}},
                                        false);
            Frame();
            ASSERT_TRUE(visitor->isOrderShowing());
            const engine::Object* head = visitor->walkAnim->object().Find("slots/head");
            ASSERT_NE(head, nullptr);
            Area face = DrawnArea(*head, std::string(word) + "'s face");
            Area bubble = DrawnArea(visitor->orderRoot->object(), std::string(word) + "'s bubble");
            overlay.ShowTipAt(words, *kitchen->Find("griddle_station/griddle"));
            Area tip = ShownTip("the tip at the griddle");
            EXPECT_TRUE(tip.Apart(face)) << tip.Where() << " covers " << face.Where();
            EXPECT_TRUE(tip.Apart(bubble)) << tip.Where() << " covers " << bubble.Where();
            overlay.HideCommonTips();
            world.DestroyNow(made);
        }
        ClosePanel(panel);
    }
}

}  // namespace
