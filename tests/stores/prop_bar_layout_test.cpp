// The level's prop bar with every prop taken and the cake button, in each
// kitchen, at its lowest and highest grade, on the screen shapes the game
// meets, from 4:3 to 21:9: it lies on the screen and apart from the last
// seat's customer and order bubble, the pause button, the goal row, everything
// that stands on the counter and what shows of a customer leaving past the
// bar, and an endless level's seconds on the props stay as large on the
// screen as on a 16:9 one.
// Fewer props close up in their order, leaving no place empty between them.

#include "stores/panel_layout.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/guide/guide.h"
#include "gameplay/panel/in_use_prop_ui.h"
#include "playerdata/localization/localization.h"

#include "engine/input/raycast.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using test::Area;

class PropBarLayout : public test::PanelLayoutFixture {
protected:
    // A customer seated at the last seat, the one beside the bar (the seats are
    // listed from the right), showing the running level's order that makes the
    // tallest bubble, as the bubble itself draws it.
    void LastSeat(engine::Object& panel, std::vector<Area>& found) {
        auto* row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
        engine::Object& made =
            world.Instantiate(*library.Load<engine::Template>("customers/util/boy"), &row->object());
        auto* customer = made.Get<gameplay::NormalCustomer>();
        made.transform().SetLocalPosition(
            {row->customerSeats.front().targetPosX, customer->entryExitPosY, 0});
        customer->orderRoot->object().SetActive(true);
        customer->orderRoot->CheckInstance();
        customer->order()->InitOrder(TallestOrder(), true);
        Frame();  // a tall bubble moves down under the top bar
        found.push_back(AreaOf(customer->order()->object(), "the last seat's order bubble"));
        found.push_back(AreaOf(made, "the last seat's customer"));
    }

    // Of the running level's orders, the one whose fresh bubble is tallest.
    std::vector<gamecore::FoodConfig> TallestOrder() {
        gamecore::GameLevel& level = *game->gameLevel;
        std::vector<gamecore::FoodConfig> tallest;
        float most = 0;
        for (int entry = 0; entry < int(level.GetNormalCustomerOrders().size()); ++entry) {
            std::vector<gamecore::FoodConfig> order = level.GetNormalCustomerOrder(entry);
            engine::Object& fresh = world.Instantiate(
                *library.Load<engine::Template>("customers/util/order_bubble"), canvasObject);
            fresh.Get<gameplay::CustomerOrder>()->InitOrder(order, true);
            float height = fresh.rect()->size().y;
            world.DestroyNow(fresh);
            if (height > most) most = height, tallest = std::move(order);
        }
        return tallest;
    }

    // The box of a prop's seconds, as wide as their digits are drawn, every
    // one of them shown.
    Area SecondsShown(const engine::Text& seconds, std::string what) const {
        Area box = AreaOf(seconds.object(), what);
        for (int i = 0; i < seconds.length(); ++i) {
            std::optional<glm::vec4> digit = seconds.CharacterRect(i);
            EXPECT_TRUE(digit) << what << ": digit " << i << " is cut off";
            if (!digit) continue;
            for (float x : {digit->x, digit->x + digit->z}) {
                glm::vec3 at = canvasObject->transform().InverseTransformPoint(
                    seconds.transform().TransformPoint({x, digit->y, 0}));
                box.low.x = std::min(box.low.x, at.x);
                box.high.x = std::max(box.high.x, at.x);
            }
        }
        return box;
    }

    // What shows of a customer on its way out to the right, right under the
    // props: the counter stands in front of its legs.
    void LeavingPastTheBar(engine::Object& panel, const engine::Object& bar, std::vector<Area>& found) {
        auto* row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
        engine::Object& made =
            world.Instantiate(*library.Load<engine::Template>("customers/util/boy"), &row->object());
        auto* customer = made.Get<gameplay::NormalCustomer>();
        float barX = row->object().transform().InverseTransformPoint(bar.transform().position()).x;
        made.transform().SetLocalPosition({barX, customer->entryExitPosY, 0});
        Frame();
        Area shown = DrawnArea(made, "a customer leaving past the bar");
        shown.low.y = std::max(shown.low.y, AreaOf(*kitchen->Find("counter"), "the counter").high.y);
        found.push_back(shown);
    }
};

// In the canvas's units: 16:9; windows a little squarer (1280 x 740 and
// 1334 x 800, say) up to the squarest that still shows the props in a column;
// 16:10 and 4:3, where they stand in a row under the pause button; a window
// wider than 16:9 that still shows the column at the screen's edge; and two
// wide enough for the column beside the kitchen, as wide as 1600 x 500 and 21:9.
constexpr glm::vec2 kBarShapes[] = {{1334, 750}, {1334, 771},  {1334, 780}, {1334, 800}, {1334, 815},
                                    {1334, 834}, {1334, 1000}, {1500, 750}, {1750, 750}, {2400, 750}};

TEST_F(PropBarLayout, EveryPropAndTheCakeStayClearOfBubblesButtonsAndCountersOnEveryShape) {
    for (const test::StallPanel& kitchenOf : StallPanels()) {
        for (glm::vec2 shape : kBarShapes) {
            for (int grade : {1, 3}) {
                SCOPED_TRACE(kitchenOf.store + " at " + test::ShapeName(shape) + ", grade " +
                             std::to_string(grade));
                grades.clear();
                everyGrade = grade;
                engine::Object& panel = OpenPanel(kitchenOf, shape);
                auto* bar = panel.GetInChildren<gameplay::InUsePropUI>();
                ASSERT_NE(bar, nullptr);
                std::vector<Area> props, seconds;
                for (const auto& item : {bar->buKaoHu, bar->liKeShu, bar->doubleCoin, bar->autoSend}) {
                    ASSERT_TRUE(item && item->activeInHierarchy());
                    // A prop that lasts the whole level keeps still, and so its place.
                    auto* shown = item->Get<gameplay::InUsePropItem>();
                    EXPECT_FALSE(shown && shown->tweenScale && shown->tweenScale->enabled())
                        << item->name() << " pulses in a normal level";
                    props.push_back(AreaOf(*item, item->name()));
                    // The seconds an endless level's prop has left, as it shows them.
                    ASSERT_TRUE(shown && shown->timeTxt);
                    shown->timeTxt->object().SetActive(true);
                    shown->timeTxt->SetText("61");
                    seconds.push_back(SecondsShown(*shown->timeTxt, item->name() + "'s seconds"));
                    // As large as a 16:9 screen draws them, though a squarer one shows the level smaller.
                    float scale = item->transform().lossyScale().x / panel.transform().lossyScale().x;
                    EXPECT_GE(shown->timeTxt->fontSize * scale * 750 / shape.y, 21)
                        << item->name() << "'s seconds";
                }
                ASSERT_TRUE(bar->danGaoBtn && bar->danGaoBtn->object().activeInHierarchy());
                props.push_back(AreaOf(bar->danGaoBtn->object(), "cake"));
                props.push_back(AreaOf(*panel.Find("layer/props/cake/badge"), "cake count"));

                // The goal row where it comes to rest once the level's goals are loaded.
                engine::Object& goals = *panel.Find("layer/conditions/bar");
                goals.rect()->SetAnchoredPosition({0, -52});
                std::vector<Area> others{AreaOf(*panel.Find("layer/common/pause"), "pause"),
                                         AreaOf(goals, "goal row")};
                LastSeat(panel, others);
                // The props stand in front of the counter, below the heads of those who
                // leave, or in a row above them; the cake, on the counter's top, fades
                // as a face passes under it.
                std::vector<Area> leaving;
                LeavingPastTheBar(panel, bar->object(), leaving);
                for (size_t i = 0; i < 4; ++i)
                    for (const Area& other : leaving)
                        EXPECT_TRUE(props[i].Apart(other))
                            << props[i].Where() << " overlaps " << other.Where();
                CounterThings(*kitchen, others);
                // Each prop's seconds stand on its own plate, clear of every other prop.
                for (size_t i = 0; i < seconds.size(); ++i) {
                    EXPECT_TRUE(glm::all(glm::greaterThanEqual(seconds[i].low, props[i].low)) &&
                                glm::all(glm::lessThanEqual(seconds[i].high, props[i].high)))
                        << seconds[i].Where() << " run off its plate " << props[i].Where();
                    for (size_t j = 0; j < props.size(); ++j)
                        if (j != i)
                            EXPECT_TRUE(seconds[i].Apart(props[j]))
                                << seconds[i].what << " overlap " << props[j].what;
                }
                for (size_t i = 0; i < props.size(); ++i) {
                    const Area& prop = props[i];
                    // The cake and its count keep clear of the edge, where a rounded
                    // corner or the bezel would seem to cut them.
                    glm::vec2 edge = shape / 2.0f - (i >= 4 ? glm::vec2(10) : glm::vec2(0));
                    EXPECT_TRUE(glm::all(glm::greaterThanEqual(prop.low, -edge)) &&
                                glm::all(glm::lessThanEqual(prop.high, edge)))
                        << prop.Where() << " runs off the screen";
                    // The count sits on the cake button, on purpose.
                    for (size_t j = i + 1; j + 1 < props.size(); ++j)
                        EXPECT_TRUE(prop.Apart(props[j])) << prop.what << " overlaps " << props[j].what;
                    for (const Area& other : others)
                        EXPECT_TRUE(prop.Apart(other)) << prop.Where() << " overlaps " << other.Where();
                }
                ClosePanel(panel);
            }
        }
    }
}

TEST_F(PropBarLayout, TheShownPropsCloseUpInTheirOrderOnEveryShape) {
    // Which of no-burn, instant-make, double-coin and auto-serve are taken; an
    // endless level never offers double coins.
    const std::vector<std::array<bool, 4>> taken{{true, true, true, true},
                                                 {true, true, false, true},
                                                 {false, true, false, true},
                                                 {false, false, false, true}};
    for (glm::vec2 shape : kBarShapes) {
        engine::Object& panel = OpenPanel(StallPanels().front(), shape);
        auto* bar = panel.GetInChildren<gameplay::InUsePropUI>();
        ASSERT_NE(bar, nullptr);
        const std::array<engine::Object*, 4> props{bar->buKaoHu.get(), bar->liKeShu.get(),
                                                   bar->doubleCoin.get(), bar->autoSend.get()};
        std::vector<glm::vec3> places;  // where all four stand, in order
        places.reserve(props.size());
        for (engine::Object* prop : props) places.push_back(prop->transform().position());
        for (const auto& chosen : taken) {
            for (size_t i = 0; i < props.size(); ++i) props[i]->SetActive(chosen[i]);
            Frame();
            std::vector<glm::vec3> shown;
            for (size_t i = 0; i < props.size(); ++i)
                if (chosen[i]) shown.push_back(props[i]->transform().position());
            // On one row the props keep to its right end, under the pause button.
            size_t first = places[0].y == places[3].y ? places.size() - shown.size() : 0;
            for (size_t k = 0; k < shown.size(); ++k)
                EXPECT_NEAR(glm::distance(shown[k], places[first + k]), 0, 0.01f)
                    << test::ShapeName(shape) << ": prop " << k << " of " << shown.size() << " stands apart";
        }
        ClosePanel(panel);
    }
}

}  // namespace

namespace {

// A broken rule's hint lies over the whole level, the prop bar and the pause
// button with it: a cake given under the hint would leave every customer
// happy while the hint still says one left angry, and a pause would let the
// level run on behind it.
TEST_F(PropBarLayout, ABrokenRulesHintTakesTheTapsMeantForTheCakeAndThePause) {
    engine::Object& panel = OpenPanel(StallPanels().front(), {1334, 750});
    auto* bar = panel.GetInChildren<gameplay::InUsePropUI>();
    ASSERT_TRUE(bar && bar->danGaoBtn && bar->danGaoBtn->object().activeInHierarchy());
    engine::Object& hint =
        world.Instantiate(*library.Load<engine::Template>("gameplay/conditions/no_condition_hint"),
                          panel.Find("layer/conditions/hint"));
    Frame();
    for (const engine::Object* button : {&bar->danGaoBtn->object(), panel.Find("layer/common/pause")}) {
        ASSERT_TRUE(button);
        auto corners = button->rect()->WorldCorners();
        const auto* canvas = button->GetInParent<engine::Canvas>();
        glm::vec2 middle = canvas->WorldToScreen(glm::vec2(corners[0] + corners[2]) / 2.0f);
        engine::RaycastHit top = engine::RaycastTop(world, middle);
        EXPECT_TRUE(top.object && top.object->IsChildOf(hint))
            << "a tap on the " << button->name() << " reaches "
            << (top.object ? top.object->Path() : "nothing");
    }
}

}  // namespace

namespace {

// The cake lesson's tip stands on the tutorial's overlay, not in the prop bar:
// on every screen shape it stands left of the cake button, level with it and
// on the screen, and its tail points right, at the button.
TEST_F(PropBarLayout, TheCakeLessonsTipStandsBesideTheCakeOnEveryShape) {
    playerdata::Localization texts(playerdata::Localization::Read(library));
    ASSERT_TRUE(texts.SetLanguage("en"));
    texts.MakeActive();
    const test::StallPanel lesson{"JianBing", test::PanelName("JianBing"),
                                  gameplay::InUsePropUI::kCakeGuideLevel};
    for (glm::vec2 shape : test::kScreenShapes) {
        SCOPED_TRACE(test::ShapeName(shape));
        engine::Object& panel = OpenPanel(lesson, shape);
        auto* bar = panel.GetInChildren<gameplay::InUsePropUI>();
        auto* guide = panel.GetInChildren<gameplay::Guide>(true);
        ASSERT_TRUE(bar && bar->danGaoBtn && bar->danGaoBtn->object().activeInHierarchy());
        ASSERT_TRUE(guide && guide->tipsBoard && guide->tipTail);
        Send(gamecore::GameEvent::Customer_Will_Time_Out);
        Frame();
        Frame();
        ASSERT_TRUE(guide->tipsBoard->object().activeInHierarchy()) << "the cake lesson's tip did not show";
        Area tip = AreaOf(guide->tipsBoard->object(), "the cake lesson's tip");
        Area cake = AreaOf(bar->danGaoBtn->object(), "cake");
        float cakeMiddle = (cake.low.y + cake.high.y) / 2;
        EXPECT_LE(tip.high.x, cake.low.x) << tip.Where() << " is not left of " << cake.Where();
        EXPECT_GT(tip.high.x, cake.low.x - 120) << tip.Where() << " stands far from " << cake.Where();
        EXPECT_TRUE(tip.low.y <= cakeMiddle && cakeMiddle <= tip.high.y)
            << tip.Where() << " is not level with " << cake.Where();
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(tip.low, -shape / 2.0f)) &&
                    glm::all(glm::lessThanEqual(tip.high, shape / 2.0f)))
            << tip.Where() << " runs off the screen";
        EXPECT_EQ(guide->tipTail->sprite, guide->tipTails[2]) << "the tail does not point right";
        ClosePanel(panel);
    }
}

}  // namespace
