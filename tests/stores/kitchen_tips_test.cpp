// A tip over a kitchen in play keeps the counter in sight: with a customer
// waiting at every seat, a tip about anything the player taps in the kitchen
// (a source, a cooker, a plate) points at it from where it covers no
// customer's face or order bubble, nor what was tapped, nor, for a dish,
// a source along the front row, and a tip in the
// middle row moves up or down off them; in every stall, on the screen shapes
// the game meets (16:9, 4:3, 21:9 and as wide as 1600 x 500).

#include "stores/panel_layout.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/tap_item.h"
#include "story/customer/npc_base.h"

#include "engine/render/graphics_device.h"
#include "engine/render/render_texture.h"
#include "engine/ui/tooltip.h"
#include "framework/ui/ui_overlay.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using test::Area;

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

TEST_F(KitchenTips, ATipAtATapOrInTheMiddleCoversNoFaceOrBubbleAtAnySeat) {
    const std::string words = "Nobody wants this one now: double-tap it to throw it away.";
    int tips = 0, dishTips = 0;
    for (const test::StallPanel& stall : StallPanels()) {
        for (glm::vec2 shape : test::kScreenShapes) {
            SCOPED_TRACE(stall.store + " at " + test::ShapeName(shape));
            UseScreen(shape);
            engine::Object& panel = OpenPanel(stall, shape, false);
            game->isPauseCustomerEntry = true;  // the counter holds only the test's customers
            auto& row = *panel.Find("customers")->Get<gameplay::CustomerMgr>();
            ASSERT_TRUE(FillTheCounter(row));
            const std::vector<Area> seen = FacesAndBubbles(row);
            std::vector<const engine::Object*> targets;
            Tapped(*kitchen, targets);
            EXPECT_FALSE(targets.empty());
            // The front row, which a tip about a dish leaves in sight on every screen.
            std::vector<Area> frontRow;
            if (const engine::Object* row = kitchen->Find("sources"))
                for (const engine::Object* target : targets)
                    if (target->parent() == row) frontRow.push_back(AreaOf(*target, target->Path()));
            for (const engine::Object* target : targets) {
                overlay.ShowTipAt(words, *target);
                Area tip = ShownTip("the tip at " + target->name());
                ++tips;
                EXPECT_TRUE(tip.Inside(shape)) << tip.Where() << " runs off the screen";
                Area tapped = AreaOf(*target, target->name());
                EXPECT_TRUE(tip.Apart(tapped)) << tip.Where() << " covers " << tapped.Where();
                for (const Area& each : seen)
                    EXPECT_TRUE(tip.Apart(each)) << tip.Where() << " covers " << each.Where();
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
    EXPECT_GT(tips, 24 * 4 * 5);
    EXPECT_GT(dishTips, 24) << "few tips about a dish were looked at beside the front row";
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
