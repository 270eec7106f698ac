// The counter's customers in each kitchen, on the three screen shapes the game
// meets (16:9, 4:3 and 21:9, in the canvas's units). Every kind, seated at
// every seat and showing its order, stands whole on the screen and apart from
// the other seats' customers and bubbles, its bubble clear of what stands on
// the counter; and every kind walks in from and out to beyond the screen's
// edge, so that nobody pops up or vanishes in sight.

#include "stores/panel_layout.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"

#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace {

using test::Area;

constexpr const char* kKinds[] = {"girl",
                                  "boy",
                                  "lao_nai_nai",
                                  "lao_ye_ye",
                                  "woman",
                                  "man",
                                  "little_girl",
                                  "winter_boy",
                                  "more_anim_girl_cut",
                                  "more_anim_grandma",
                                  "more_anim_magician",
                                  "more_anim_panda_boy",
                                  "cai_shen"};

class CustomerRowLayout : public test::PanelLayoutFixture {
protected:
    using Customers = std::vector<engine::Ref<gameplay::NormalCustomer>>;

    // Runs `check` in every stall's panel on every screen shape, once every
    // kind has set off for every seat of the row.
    template <class Check>
    void OnEveryPanel(Check check) {
        for (const test::StallPanel& stall : test::kStallPanels) {
            for (glm::vec2 shape : test::kScreenShapes) {
                SCOPED_TRACE(std::string(stall.store) + " at " + test::ShapeName(shape));
                engine::Object& panel = OpenPanel(stall, shape, false);
                row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
                check(shape, SendEveryKindToEverySeat());
                ClosePanel(panel);
            }
        }
    }

    // Every kind, walking in to every seat of the row, each with an order of its own.
    Customers SendEveryKindToEverySeat() {
        Customers sent;
        for (const gameplay::CustomerSeat& seat : row->customerSeats) {
            int entry = 0;
            for (const char* kind : kKinds) {
                engine::Object& made = world.Instantiate(
                    *library.Load<engine::Template>(std::string("customers/util/") + kind), &row->object());
                auto* customer = made.Get<gameplay::NormalCustomer>();
                customer->entryIndex = entry++;
                customer->InitWithSeat(seat, row->object().transform());
                sent.emplace_back(customer);
            }
        }
        return sent;
    }

    // Counter things that show: the sauce jar, say, stays unseen until it swings in.
    std::vector<Area> SeenCounterThings() const {
        std::vector<Area> things;
        SeenThings(*kitchen, things);
        return things;
    }

    gameplay::CustomerMgr* row = nullptr;

private:
    void SeenThings(const engine::Object& object, std::vector<Area>& found) const {
        if (!object.activeInHierarchy() || object.name() == "counter") return;
        if (const auto* graphic = object.Get<engine::Graphic>();
            graphic && graphic->enabled() && graphic->color.a > 0 && object.rect())
            found.push_back(AreaOf(object, object.name()));
        for (const auto& child : object.children()) SeenThings(*child, found);
    }
};

TEST_F(CustomerRowLayout, SeatedCustomersStandWholeApartAndClearOfTheCounter) {
    OnEveryPanel([&](glm::vec2 shape, const Customers& sent) {
        auto allOrdering = [&] {
            for (const auto& customer : sent)
                if (!customer || !customer->isOrderShowing()) return false;
            return true;
        };
        for (int frame = 0; frame < 20 * 60 && !allOrdering(); ++frame) Frame();
        ASSERT_TRUE(allOrdering());

        // Per seat, the pictures of whichever kind sits there as it orders, and
        // then as it flings its arms out, angry or pleased; and its bubble at its tallest.
        std::vector<std::vector<Area>> seats(row->customerSeats.size());
        std::vector<Area> bubbles;
        auto look = [&](const std::string& how) {
            for (size_t i = 0; i < seats.size(); ++i) {
                for (const auto& customer : sent) {
                    if (customer->seat.index != row->customerSeats[i].index) continue;
                    std::string who =
                        customer->object().name() + how + " at seat " + std::to_string(customer->seat.index);
                    auto body = DrawnParts(customer->skeletonAnim->object(), who);
                    seats[i].insert(seats[i].end(), body.begin(), body.end());
                }
            }
        };
        look(" ordering");
        for (size_t i = 0; i < seats.size(); ++i) {
            Area& bubble = bubbles.emplace_back("the order bubble at seat " +
                                                std::to_string(row->customerSeats[i].index));
            for (const auto& customer : sent)
                if (customer->seat.index == row->customerSeats[i].index)
                    bubble.Add(DrawnArea(customer->orderRoot->object(), ""));
            for (const Area& thing : SeenCounterThings())
                EXPECT_TRUE(bubble.Apart(thing)) << bubble.Where() << " overlaps " << thing.Where();
        }
        for (const char* clip : {"unhappy", "happy"}) {
            for (const auto& customer : sent) customer->skeletonAnim->Play(clip, true);
            for (int step = 0; step < 4; ++step) {
                Wait(0.2);
                look(std::string(" ") + clip);
            }
        }
        for (size_t i = 0; i < seats.size(); ++i) seats[i].push_back(bubbles[i]);
        for (size_t i = 0; i < seats.size(); ++i) {
            for (const Area& mine : seats[i]) {
                EXPECT_TRUE(mine.Inside(shape)) << mine.Where() << " runs off the screen";
                for (size_t j = i + 1; j < seats.size(); ++j)
                    for (const Area& theirs : seats[j])
                        EXPECT_TRUE(mine.Apart(theirs)) << mine.Where() << " overlaps " << theirs.Where();
            }
        }
    });
}

TEST_F(CustomerRowLayout, CustomersComeAndGoBeyondTheScreensEdge) {
    OnEveryPanel([&](glm::vec2 shape, const Customers& sent) {
        Frame();
        bool fromLeft = false, fromRight = false;
        for (const auto& customer : sent) {
            Area first = DrawnArea(customer->object(), customer->object().name() + " walking in");
            EXPECT_TRUE(first.Outside(shape)) << first.Where() << " starts in sight";
            (first.high.x < 0 ? fromLeft : fromRight) = true;
        }
        EXPECT_TRUE(fromLeft && fromRight);

        Wait(12);  // all seated
        for (const auto& customer : sent) customer->Exit();
        std::vector<Area> last(sent.size());
        for (int frame = 0; frame < 20 * 60; ++frame) {
            bool anyLeft = false;
            for (size_t i = 0; i < sent.size(); ++i) {
                if (!sent[i]) continue;
                last[i] = DrawnArea(sent[i]->object(), sent[i]->object().name() + " walking out");
                anyLeft = true;
            }
            if (!anyLeft) break;
            Frame();
        }
        for (const Area& gone : last)
            EXPECT_TRUE(gone.Outside(shape)) << gone.Where() << " vanishes in sight";
    });
}

}  // namespace
