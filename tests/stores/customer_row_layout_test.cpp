// The counter's customers in each kitchen, on the screen shapes the game
// meets (16:9, 4:3, 16:10, 21:9 and a window as wide as 1600 x 500, in the canvas's
// units). Every kind, seated at every seat and showing its order, stands whole
// on the screen and apart from the other seats' customers; no
// face or bubble is covered by another seat's, by what stands on the counter
// or by the props; each bubble stands beside its own customer; every kind
// walks in from and out to beyond the screen's edge, so that nobody pops up
// or vanishes in sight; and those walking past, or stepping back to leave, are
// drawn behind the customers at the counter, the bubbles and buttons over
// their faces faded to show them. A story visitor at its seat
// stands as tall as they do.

#include "stores/panel_layout.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/customers/drawn_box.h"
#include "gameplay/customers/normal_customer_timer.h"
#include "gameplay/customers/see_through.h"
#include "gameplay/kit/need_base.h"
#include "story/customer/npc_base.h"

#include "engine/scene/ref.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>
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

// The story visitors by their words; the last three rise from below the counter at their seat.
constexpr const char* kVisitors[] = {
    "astronaut", "aunty",     "boss",    "boy",   "cartoonist", "college",    "driver",
    "fisher",    "girl",      "grandpa", "it",    "little_boy", "naturalist", "rapper",
    "reporter",  "rock_girl", "twins",   "woman", "cat",        "little_c",   "dog"};

class CustomerRowLayout : public test::PanelLayoutFixture {
protected:
    using Customers = std::vector<engine::Ref<gameplay::NormalCustomer>>;

    // Runs `check` in every stall's panel on every screen shape, once every
    // kind has set off for every seat of the row.
    template <class Check>
    void OnEveryPanel(Check check, bool withProps = false) {
        for (const test::StallPanel& stall : StallPanels()) {
            for (glm::vec2 shape : test::kScreenShapes) {
                SCOPED_TRACE(stall.store + " at " + test::ShapeName(shape));
                engine::Object& panel = OpenPanel(stall, shape, withProps);
                row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
                check(panel, shape, SendEveryKindToEverySeat());
                ClosePanel(panel);
            }
        }
    }

    // A customer of `kind` sent to `seat`; a fast one is there at the next frame.
    gameplay::NormalCustomer& Send(const char* kind, const gameplay::CustomerSeat& seat, bool fast = false) {
        engine::Object& made = world.Instantiate(
            *library.Load<engine::Template>(std::string("customers/util/") + kind), &row->object());
        auto* customer = made.Get<gameplay::NormalCustomer>();
        if (fast) customer->entrySpeed = 1e6f;
        customer->InitWithSeat(seat, row->object().transform());
        return *customer;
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

    // The counter holds only the test's customers: none that the rush has sent.
    void HoldTheRushBack() {
        game->isPauseCustomerEntry = true;
        for (gameplay::NormalCustomer* early : row->Customers()) world.DestroyNow(early->object());
    }

    // What the player must see of a waiting customer: its face.
    Area FaceOf(const gameplay::NormalCustomer& customer, const std::string& who) const {
        const engine::Object* head = customer.skeletonAnim->object().Find("slots/head");
        EXPECT_NE(head, nullptr) << who << " has no head";
        return head ? DrawnArea(*head, who + "'s face") : Area(who);
    }

    gameplay::CustomerMgr* row = nullptr;
};

// How the bubbles lie over the faces, the counter and the other seats is the next test's.
TEST_F(CustomerRowLayout, SeatedCustomersStandWholeAndApart) {
    OnEveryPanel([&](engine::Object&, glm::vec2 shape, const Customers& sent) {
        ASSERT_TRUE(AllOrdering(sent));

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
            EXPECT_TRUE(bubble.Inside(shape)) << bubble.Where() << " runs off the screen";
        }
        for (const char* clip : {"unhappy", "happy"}) {
            for (const auto& customer : sent) customer->skeletonAnim->Play(clip, true);
            for (int step = 0; step < 4; ++step) {
                Wait(0.2);
                look(std::string(" ") + clip);
            }
        }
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

// A story visitor waiting for its meal at its seat shows its head and
// shoulders over the counter, as the customers beside it do, its body meets
// the counter, and its face stands whole on the screen; yet none is in sight
// as it sets off.
TEST_F(CustomerRowLayout, StoryVisitorsStandAsTallAsTheCustomersAtTheirSeat) {
    for (const test::StallPanel& stall : StallPanels()) {
        for (glm::vec2 shape : {test::kScreenShapes[0], test::kScreenShapes[1], test::kScreenShapes[2]}) {
            SCOPED_TRACE(stall.store + " at " + test::ShapeName(shape));
            engine::Object& panel = OpenPanel(stall, shape, false);
            row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
            const gameplay::CustomerSeat& seat = row->customerSeats[1];
            float counterTop = AreaOf(*kitchen->Find("counter"), "the counter").high.y;
            for (const char* word : kVisitors) {
                std::string name = std::string("npc_") + word;
                auto make = [&]() -> story::NpcBase& {
                    engine::Object& made =
                        world.Instantiate(*library.Load<engine::Template>("story/visitors/level/" +
                                                                          std::string(word) + "/" + name),
                                          &row->object());
                    return *made.Get<story::NpcBase>();
                };
                // Setting off it is out of sight: off the screen's edge, or under the counter where it rises.
                story::NpcBase& coming = make();
                coming.InitWithSeat(seat, row->object().transform());
                Area start = DrawnArea(coming.walkAnim->object(), name + " setting off");
                EXPECT_TRUE(start.Outside(shape) || start.high.y <= counterTop)
                    << start.Where() << " pops up in sight";
                world.DestroyNow(coming.object());

                story::NpcBase* visitor = &make();
                engine::Object& made = visitor->object();
                made.transform().SetLocalPosition({seat.targetPosX, visitor->entryExitPosY, 0});
                Frame();
                const engine::Object& model = visitor->walkAnim->object();
                const engine::Object* face = model.Find("slots/head");
                ASSERT_NE(face, nullptr) << name << " has no face";
                Area head = DrawnArea(*face, name + "'s face");  // poses the slots as a frame would
                // Where the head sits on the body: the shoulders' line.
                float shoulders =
                    canvasObject->transform().InverseTransformPoint(face->transform().position()).y;
                EXPECT_GT(shoulders, counterTop) << name << "'s shoulders are under the counter's top at "
                                                 << int(counterTop) << ": at " << int(shoulders);
                EXPECT_TRUE(head.Inside(shape)) << head.Where() << " runs off the screen";
                // Its body goes on down behind the counter, as a customer's does, with no gap over it.
                Area body = DrawnArea(model, name + "'s body");
                EXPECT_LE(body.low.y, counterTop)
                    << body.Where() << " hovers over the counter's top at " << int(counterTop);
                world.DestroyNow(made);
            }
            ClosePanel(panel);
        }
    }
}

TEST_F(CustomerRowLayout, NoFaceOrBubbleIsCoveredAndEachBubbleIsBesideItsCustomer) {
    for (int grade : {1, 3}) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        grades.clear();
        everyGrade = grade;
        OnEveryPanel(
            [&](engine::Object& panel, glm::vec2, const Customers& sent) {
                game->isAutoSend = false;  // its bar shows; no dish flies to a bubble past the faces
                ASSERT_TRUE(AllOrdering(sent));
                std::vector<Area> over = SeenCounterThings(), props = PropButtons(panel);
                over.insert(over.end(), props.begin(), props.end());
                // Per seat: each kind's face as it waits, then angry and pleased; the
                // bubble at its tallest; and all of each body.
                const size_t seats = row->customerSeats.size();
                std::vector<std::vector<Area>> faces(seats), bodies(seats);
                std::vector<Area> bubbles(seats), centres(seats);
                auto seatOf = [&](const gameplay::NormalCustomer& c) {
                    for (size_t i = 0; i < seats; ++i)
                        if (row->customerSeats[i].index == c.seat.index) return i;
                    return seats;
                };
                auto look = [&](const std::string& how) {
                    for (const auto& customer : sent) {
                        size_t i = seatOf(*customer);
                        std::string who = customer->object().name() + how + " at seat " +
                                          std::to_string(customer->seat.index);
                        faces[i].push_back(FaceOf(*customer, who));
                        auto body = DrawnParts(customer->skeletonAnim->object(), who);
                        bodies[i].insert(bodies[i].end(), body.begin(), body.end());
                    }
                };
                look(" ordering");
                std::vector<Area> own;  // each customer's bubble, beside the faces it shows
                for (const auto& customer : sent) {
                    size_t i = seatOf(*customer);
                    bubbles[i].what = "the order bubble at seat " + std::to_string(customer->seat.index);
                    own.push_back(
                        DrawnArea(customer->orderRoot->object(), customer->object().name() + "'s bubble"));
                    bubbles[i].Add(own.back());
                    centres[i].Add(faces[i].back());
                }
                auto ownFacesClear = [&] {
                    for (size_t k = 0; k < sent.size(); ++k) {
                        Area face = FaceOf(*sent[k], sent[k]->object().name());
                        EXPECT_TRUE(own[k].Apart(face)) << own[k].Where() << " covers " << face.Where();
                    }
                };
                ownFacesClear();
                for (const char* clip : {"unhappy", "happy"}) {
                    for (const auto& customer : sent) customer->skeletonAnim->Play(clip, true);
                    for (int step = 0; step < 4; ++step) {
                        Wait(0.2);
                        look(std::string(" ") + clip);
                        ownFacesClear();
                    }
                }
                for (size_t i = 0; i < seats; ++i) {
                    std::vector<Area> seen = faces[i];
                    seen.push_back(bubbles[i]);
                    for (const Area& mine : seen) {
                        for (const Area& thing : over)
                            EXPECT_TRUE(mine.Apart(thing)) << thing.Where() << " covers " << mine.Where();
                        // The seats later in the list are drawn over the earlier ones.
                        for (size_t j = 0; j < seats; ++j) {
                            if (j == i) continue;
                            for (const Area& theirs : bodies[j])
                                EXPECT_TRUE(j < i || mine.Apart(theirs))
                                    << theirs.Where() << " covers " << mine.Where();
                            EXPECT_TRUE(mine.Apart(bubbles[j]))
                                << bubbles[j].Where() << " covers " << mine.Where();
                        }
                    }
                    // Beside its own customer: level with the faces, off them to one side, and
                    // nearer to them than to any other seat's.
                    const Area& bubble = bubbles[i];
                    float middle = (bubble.low.x + bubble.high.x) / 2;
                    EXPECT_TRUE(bubble.low.y < centres[i].high.y && centres[i].low.y < bubble.high.y)
                        << bubble.Where() << " is not level with " << centres[i].Where();
                    for (size_t j = 0; j < seats; ++j) {
                        if (j == i) continue;
                        float mineAway = std::abs(middle - (centres[i].low.x + centres[i].high.x) / 2);
                        float theirsAway = std::abs(middle - (centres[j].low.x + centres[j].high.x) / 2);
                        EXPECT_LT(mineAway, theirsAway)
                            << bubble.Where() << " stands nearer seat " << row->customerSeats[j].index;
                    }
                }
            },
            true);
    }
}

// One stepping back from its seat to leave goes behind the customers waiting
// at the counter, as walkers do (the pancake stall's counter tests watch them
// cross), and whoever takes that seat stands in front of it. Passers-by are
// drawn a little smaller, as if on the street behind the counter.
TEST_F(CustomerRowLayout, PassersByAreDrawnBehindTheCounterCustomers) {
    engine::Object& panel = OpenPanel(StallPanels().front(), test::kScreenShapes[0], false);
    row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
    const auto& seats = row->customerSeats;
    Customers waiting;
    for (size_t i = 0; i + 1 < seats.size(); ++i) waiting.emplace_back(&Send("girl", seats[i]));
    // The last seat's customer pays before it goes, where it stands.
    gameplay::NormalCustomer& leaving = Send("more_anim_grandma", seats.back());
    Customers all = waiting;
    all.emplace_back(&leaving);
    ASSERT_TRUE(AllOrdering(all));
    for (const auto& customer : waiting) customer->timer()->Stop();  // they wait as long as it takes
    auto drawnBefore = [](const gameplay::NormalCustomer& a, const gameplay::NormalCustomer& b) {
        return a.object().siblingIndex() < b.object().siblingIndex();
    };
    auto size = [](const gameplay::NormalCustomer& c) { return c.skeletonAnim->transform().localScale().x; };

    for (auto* dish : leaving.order()->Dishes(false)) dish->isReceived = true;
    leaving.Exit();
    Wait(0.3);
    ASSERT_FALSE(leaving.isOrderShowing());
    for (const auto& customer : waiting) EXPECT_TRUE(drawnBefore(leaving, *customer));
    EXPECT_LT(size(leaving), 0.9f) << "stepping back, it stays its size";
    gameplay::NormalCustomer& next = Send("boy", seats.back(), true);
    Wait(0.5);
    EXPECT_TRUE(drawnBefore(leaving, next)) << "the newcomer stands behind the one leaving its seat";
    EXPECT_FLOAT_EQ(size(next), 1);

    // On its way in a customer is drawn smaller, and at its seat its own size.
    gameplay::NormalCustomer& walker = Send("man", seats.front());
    Wait(0.5);
    EXPECT_LT(size(walker), 0.9f) << "walking in, it is as large as those at the counter";
    ClosePanel(panel);
}

// A busy counter: every few tenths of a second one customer is served and
// leaves, and the next walks in to the seat it freed, as the row's manager
// sends them. Whoever walks or steps back is drawn behind everyone standing
// at a seat, bubble and all, and no two at the counter overlap.
TEST_F(CustomerRowLayout, WalkersStayBehindTheCounterCustomersThroughARush) {
    for (const test::StallPanel& stall : StallPanels()) {
        for (glm::vec2 shape : test::kScreenShapes) {
            SCOPED_TRACE(stall.store + " at " + test::ShapeName(shape));
            engine::Object& panel = OpenPanel(stall, shape, false);
            row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
            Customers present;
            for (const gameplay::CustomerSeat& seat : row->customerSeats)
                present.emplace_back(&Send(kKinds[present.size()], seat, true));
            ASSERT_TRUE(AllOrdering(present));
            auto atSeat = [](const gameplay::NormalCustomer& c) {
                return !c.isInExit &&
                       std::abs(c.object().transform().localPosition().x - c.seat.targetPosX) < 1;
            };
            std::vector<const gameplay::NormalCustomer*> wereAtSeat;
            for (int round = 0; round < 32; ++round) {
                const gameplay::CustomerSeat& seat =
                    row->customerSeats[size_t(round) % row->customerSeats.size()];
                bool freed = false;
                for (const auto& customer : present) {
                    if (!customer || customer->seat.index != seat.index || !customer->isOrderShowing())
                        continue;
                    for (auto* dish : customer->order()->Dishes(false)) dish->isReceived = true;
                    customer->Exit();
                    freed = true;
                }
                if (freed) present.emplace_back(&Send(kKinds[size_t(round) % std::size(kKinds)], seat));
                for (int frame = 0; frame < 24; ++frame) {
                    Frame();
                    if (frame % 6) continue;
                    // Seated: at its seat since the last look, so past the frame in which its walk ends.
                    std::vector<const gameplay::NormalCustomer*> seated, walkers, arrived;
                    for (const auto& customer : present) {
                        if (!customer) continue;
                        if (!atSeat(*customer)) {
                            walkers.push_back(customer.get());
                            continue;
                        }
                        arrived.push_back(customer.get());
                        if (std::find(wereAtSeat.begin(), wereAtSeat.end(), customer.get()) !=
                            wereAtSeat.end())
                            seated.push_back(customer.get());
                    }
                    wereAtSeat = arrived;
                    for (size_t i = 0; i < seated.size(); ++i) {
                        const auto& mine = *seated[i];
                        for (const auto* walker : walkers)
                            EXPECT_LT(walker->object().siblingIndex(), mine.object().siblingIndex())
                                << walker->object().name() << " walks in front of " << mine.object().name()
                                << " at seat " << mine.seat.index;
                        for (size_t j = i + 1; j < seated.size(); ++j) {
                            const auto& theirs = *seated[j];
                            std::string me =
                                mine.object().name() + " at seat " + std::to_string(mine.seat.index);
                            std::string them =
                                theirs.object().name() + " at seat " + std::to_string(theirs.seat.index);
                            for (const Area& a : DrawnParts(mine.skeletonAnim->object(), me))
                                for (const Area& b : DrawnParts(theirs.skeletonAnim->object(), them))
                                    EXPECT_TRUE(a.Apart(b)) << a.Where() << " overlaps " << b.Where();
                        }
                    }
                }
            }
            ClosePanel(panel);
        }
    }
}

// A rush seen from the street: every second or so one customer is served and
// leaves, and the next walks in to the seat it freed, every kind in turn,
// from either side. The walking line runs behind the seated customers' order
// bubbles and under the cake and prop buttons at the screen's edge. Nothing
// on the counter covers a walker's face, and a bubble or button over it has
// faded to see-through; as nobody walks any more, every bubble and button is
// whole again, so none fades for the seated.
TEST_F(CustomerRowLayout, WalkersFacesReadThroughBubblesAndButtons) {
    size_t kind = 0;
    bool in[2] = {}, out[2] = {};  // walked in from and out to the left and right
    for (const test::StallPanel& stall : StallPanels()) {
        for (glm::vec2 shape : test::kScreenShapes) {
            SCOPED_TRACE(stall.store + " at " + test::ShapeName(shape));
            engine::Object& panel = OpenPanel(stall, shape, true);
            game->isAutoSend = false;
            row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
            HoldTheRushBack();
            // The stations; the steam over a pot rises in wisps that a face shows through.
            std::vector<Area> counter = SeenCounterThings();
            std::erase_if(counter, [](const Area& thing) { return thing.what == "steam"; });
            std::vector<engine::Object*> buttons;
            for (engine::Object* button :
                 gameplay::PropButtons(*panel.GetInChildren<gameplay::InUsePropUI>()))
                if (button->activeInHierarchy()) buttons.push_back(button);
            ASSERT_FALSE(buttons.empty());
            Customers present;
            for (const gameplay::CustomerSeat& seat : row->customerSeats)
                present.emplace_back(&Send(kKinds[kind++ % std::size(kKinds)], seat, true));
            ASSERT_TRUE(AllOrdering(present));
            auto ordering = [](const gameplay::NormalCustomer& c) {
                return !c.passing() && c.isOrderShowing();
            };
            int faults = 0;  // the first few of a panel tell enough
            auto fault = [&](const std::string& what) {
                if (faults++ < 3) ADD_FAILURE() << what;
            };
            // Whatever covers the face of each walker now.
            auto look = [&] {
                for (const auto& walker : present) {
                    if (!walker || !walker->passing()) continue;
                    const float x = walker->object().transform().localPosition().x;
                    if (std::abs(x - walker->seat.targetPosX) > 1)
                        (walker->isInExit ? out : in)[x < walker->seat.targetPosX] = true;
                    const engine::Object* head = gameplay::FaceOf(*walker);
                    if (!head) continue;
                    const Area face = DrawnArea(*head, walker->object().name() + "'s face, walking");
                    if (face.Outside(shape)) continue;
                    for (const Area& thing : counter)
                        if (!face.Apart(thing)) fault(thing.Where() + " covers " + face.Where());
                    auto seeThrough = [&](const engine::Object& over, const std::string& what) {
                        const float alpha = engine::CanvasGroup::AlphaOf(over);
                        const Area area = DrawnArea(over, what);
                        if (!face.Apart(area) && alpha > gameplay::kSeeThroughAlpha + 1e-3f)
                            fault(area.Where() + " at alpha " + std::to_string(alpha) + " covers " +
                                  face.Where());
                    };
                    for (const auto& seated : present)
                        if (seated && ordering(*seated))
                            seeThrough(seated->orderRoot->object(),
                                       "the bubble at seat " + std::to_string(seated->seat.index));
                    for (const engine::Object* button : buttons) seeThrough(*button, button->name());
                }
            };
            const size_t seats = row->customerSeats.size();
            for (size_t round = 0; round < 2 * seats; ++round) {
                const gameplay::CustomerSeat& seat = row->customerSeats[round % seats];
                for (auto& customer : present) {
                    if (!customer || customer->seat.index != seat.index || !ordering(*customer)) continue;
                    customer->timer()->Stop();
                    for (auto* dish : customer->order()->Dishes(false)) dish->isReceived = true;
                    customer->Exit();
                    present.emplace_back(&Send(kKinds[kind++ % std::size(kKinds)], seat));
                    break;
                }
                for (int frame = 0; frame < 72; ++frame) {
                    Frame();
                    if (frame % 2 == 0) look();
                }
            }
            for (int frame = 0; frame < 20 * 60; ++frame) {
                bool walking = false;
                for (const auto& customer : present) walking = walking || (customer && customer->passing());
                if (!walking) break;
                Frame();
                if (frame % 2 == 0) look();
            }
            Wait(0.5);
            for (const auto& seated : present) {
                if (!seated || !ordering(*seated)) continue;
                EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(seated->orderRoot->object()), 1)
                    << "the bubble at seat " << seated->seat.index << " stays faded with nobody walking";
            }
            for (const engine::Object* button : buttons)
                EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(*button), 1)
                    << button->name() << " stays faded with nobody walking";
            ClosePanel(panel);
        }
    }
    EXPECT_TRUE(in[0] && in[1] && out[0] && out[1]) << "walkers came from and went to both sides";
}

// The cake button moved onto the walking line, ahead of a customer walking in:
// it fades as the face comes under it and is whole again once the face has
// passed; moved onto a seated customer's face, it stays whole.
TEST_F(CustomerRowLayout, AButtonOverTheWalkingLineFadesOnlyForWalkers) {
    engine::Object& panel = OpenPanel(StallPanels().front(), test::kScreenShapes[0], true);
    row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
    HoldTheRushBack();
    engine::Object& cake = panel.GetInChildren<gameplay::InUsePropUI>()->danGaoBtn->object();
    ASSERT_TRUE(cake.activeInHierarchy());
    auto centre = [](const Area& a) { return (a.low + a.high) / 2.0f; };
    auto moveCakeTo = [&](glm::vec2 at) {
        cake.transform().SetPosition(canvasObject->transform().TransformPoint(glm::vec3(at, 0)));
    };
    auto alpha = [&] { return engine::CanvasGroup::AlphaOf(cake); };

    gameplay::NormalCustomer& walker = Send("girl", row->customerSeats[1]);
    Area face("");
    for (int frame = 0; frame < 20 * 60 && face.Outside(test::kScreenShapes[0] - 400.0f); ++frame) {
        Frame();
        face = DrawnArea(*gameplay::FaceOf(walker), "the face");
    }
    ASSERT_TRUE(walker.passing());
    const float ahead = walker.object().transform().localPosition().x < walker.seat.targetPosX ? 1 : -1;
    moveCakeTo(centre(face) + glm::vec2(ahead * 150, 0));
    Frame();
    EXPECT_FLOAT_EQ(alpha(), 1) << "the face is still far off";
    bool met = false;
    for (int frame = 0; frame < 20 * 60 && walker.passing(); ++frame) {
        Frame();
        if (DrawnArea(*gameplay::FaceOf(walker), "").Apart(DrawnArea(cake, ""))) continue;
        met = true;
        EXPECT_LE(alpha(), gameplay::kSeeThroughAlpha + 1e-3f) << "at frame " << frame;
    }
    EXPECT_TRUE(met) << "the face never came under the cake";
    Wait(0.5);
    EXPECT_FLOAT_EQ(alpha(), 1) << "the cake stays faded once the face has passed";

    ASSERT_TRUE(AllOrdering(std::vector{engine::Ref<gameplay::NormalCustomer>(&walker)}));
    moveCakeTo(centre(DrawnArea(*gameplay::FaceOf(walker), "the seated face")));
    Wait(0.3);
    EXPECT_FLOAT_EQ(alpha(), 1) << "the cake fades over a seated customer";
    ClosePanel(panel);
}

TEST_F(CustomerRowLayout, CustomersComeAndGoBeyondTheScreensEdge) {
    OnEveryPanel([&](engine::Object&, glm::vec2 shape, const Customers& sent) {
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
