// Customers on the real counter row and the pancake stall's real kitchen:
// they walk in to free seats, order from the level, are served by taps on
// the cookers, pay and like, or run out of patience and stomp off. Who is
// drawn over whom is also watched in two more stalls' kitchens.

#include "stores/kitchen_fixture.h"
#include "support/step_frames.h"

#include "gamecore/level/stores.h"
#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/customers/normal_customer_timer.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/need_base.h"
#include "stores/JianBing/stations/yu_mi.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/audio/audio_play_manager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

using gameplay::CustomerMgr;
using gameplay::NormalCustomer;
using gameplay::NormalCustomerType;

class Counter : public test::KitchenFixture {
protected:
    // The kitchen of a level and the counter's row above it; `orderFrom` picks the first order.
    CustomerMgr& OpenCounter(float patience, float interval, int orderFrom, int levelNumber = 116) {
        for (int item : {131, 132}) grades[item] = 3;  // three corn pots, ready in 3 s
        Open(levelNumber);
        level->customerTimerTotal = patience;
        level->customerInterval = interval;
        engine::Object& row =
            world.Instantiate(*library.Load<engine::Template>("customers/util/customer_row"), canvasObject);
        row.transform().SetLocalPosition({0, 40, 0});
        auto* mgr = row.Get<CustomerMgr>();
        mgr->entryIndex = orderFrom;
        Listen(gamecore::GameEvent::Customer_Pay_Money,
               [this](const gamecore::EventPayload& p) { paid.push_back(std::any_cast<int>(p)); });
        Listen(gamecore::GameEvent::Customer_Give_Zan, [this](const gamecore::EventPayload&) { ++likes; });
        return *mgr;
    }

    void Listen(std::string_view id, std::function<void(const gamecore::EventPayload&)> heard) {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = std::string(id);
        record->handler = [heard = std::move(heard)](const gamecore::EventPayload& p) {
            heard(p);
            return false;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
    }

    std::vector<int> paid;
    int likes = 0;
};

TEST_F(Counter, ServedCustomerPaysForEveryDishAndLikesIt) {
    CustomerMgr& mgr = OpenCounter(30, 1000, 3);  // order 3 of the level: two corn cobs
    Tap(Find("corn/source"));
    Tap(Find("corn/source"));
    Wait(10);
    ASSERT_EQ(mgr.Customers().size(), 1u);
    NormalCustomer& customer = *mgr.Customers()[0];
    ASSERT_TRUE(customer.isOrderShowing());
    auto dishes = customer.order()->Dishes(false);
    ASSERT_EQ(dishes.size(), 2u);
    auto* bar = customer.timer();
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->getLeftTime(), 30);

    for (kit::Cooker* pot : Find("corn").Get<jianbing::MakeYuMi>()->Cookers())
        if (pot->curState == kit::CommonMakeState::Done) Tap(pot->object());
    Wait(0.3);
    EXPECT_TRUE(dishes[0]->isReceived && dishes[1]->isReceived);
    EXPECT_FALSE(customer.isOrderShowing()) << "an empty bubble does not wait for the customer to leave";
    EXPECT_EQ(likes, 1) << "the like counts as the bubble and its heart go";
    EXPECT_TRUE(paid.empty()) << "the customer pays as it leaves, half a second after the last dish";
    Wait(0.5);
    EXPECT_EQ(paid, std::vector<int>{30}) << "two cobs at grade 3";
    EXPECT_EQ(likes, 1) << "and only once";
    EXPECT_TRUE(customer.isInExit);
    EXPECT_EQ(customer.skeletonAnim->CurrentClip(), "happy_leave");
    Wait(8);
    EXPECT_TRUE(mgr.Customers().empty()) << "gone off screen";
}

// Rush time opens with its tip and its music: the day's in an ordinary stall,
// the night's in a festival stall, the secret stalls' own in a secret one.
TEST_F(Counter, TheRushOpensWithTheTipAndMusicOfTheStall) {
    std::vector<std::string> tips;
    CustomerMgr::opening().tip = [&tips](std::string_view term) {
        tips.emplace_back(term);
        return std::string();
    };
    CustomerMgr::opening().isHiddenStore = [](gamecore::StoreNumber s) { return s.value == 702; };
    auto& audio = world.CreateObject("audio").Add<framework::ZuvAudioPlayManager>();
    struct Case {
        const char* store;
        int level;
        const char* tip;
        const char* music;
    };
    for (const Case& c : {Case{"JianBing", 116, "tips_start_rush_time", "audio|bgm_game"},
                          Case{"ChunJie", 351, "tips_start_rush_time_night", "audio|bgm_game_n"},
                          Case{"ShaoKao", 751, "tips_start_rush_time_night", "audio|bgm_game_s"}}) {
        SCOPED_TRACE(c.store);
        store = c.store;
        tips.clear();
        CustomerMgr& mgr = OpenCounter(30, 1000, 0, c.level);
        Wait(0.5);
        EXPECT_EQ(tips, std::vector<std::string>{c.tip});
        EXPECT_EQ(audio.backMusicName(), c.music);
        world.DestroyNow(mgr.object());
        world.DestroyNow(*kitchen);
    }
    CustomerMgr::opening() = {};
}

// An endless level quickens its pace as its customers come: the manager
// waits the level's interval as it stands at each test.
TEST_F(Counter, TheNextCustomerWaitsTheIntervalTheLevelHasNow) {
    CustomerMgr& mgr = OpenCounter(30, 1000, 0);
    Wait(1);
    ASSERT_EQ(mgr.Customers().size(), 1u) << "the first comes at once";
    level->customerInterval = 2;
    Wait(1.6);
    EXPECT_EQ(mgr.Customers().size(), 2u) << "the next comes at the new pace";
}

TEST_F(Counter, ACustomerServedWithLittlePatienceLeftGivesNoLike) {
    CustomerMgr& mgr = OpenCounter(30, 1000, 3);  // two corn cobs
    Tap(Find("corn/source"));
    Tap(Find("corn/source"));
    Wait(10);
    ASSERT_EQ(mgr.Customers().size(), 1u);
    NormalCustomer& customer = *mgr.Customers()[0];
    // The first cob gives back a third, which still leaves the bar under the like's share.
    customer.timer()->leftTime = customer.timer()->getLifeTime() * 0.22f;
    for (kit::Cooker* pot : Find("corn").Get<jianbing::MakeYuMi>()->Cookers())
        if (pot->curState == kit::CommonMakeState::Done) Tap(pot->object());
    Wait(1);
    EXPECT_TRUE(customer.isInExit);
    EXPECT_EQ(paid, std::vector<int>{30});
    EXPECT_EQ(likes, 0);
}

TEST_F(Counter, ABubbleShrinksToTheDishesStillWanted) {
    CustomerMgr& mgr = OpenCounter(30, 1000, 3);  // two corn cobs
    Tap(Find("corn/source"));
    Wait(10);
    ASSERT_EQ(mgr.Customers().size(), 1u);
    NormalCustomer& customer = *mgr.Customers()[0];
    auto* bubble = customer.order()->object().rect();
    float full = bubble->size().y;
    float tail = bubble->offsetMin().y;
    for (kit::Cooker* pot : Find("corn").Get<jianbing::MakeYuMi>()->Cookers())
        if (pot->curState == kit::CommonMakeState::Done) Tap(pot->object());
    Wait(1);
    ASSERT_EQ(customer.order()->Dishes(false).size(), 1u);
    EXPECT_TRUE(customer.isOrderShowing());
    EXPECT_LT(bubble->size().y, full) << "no empty room where the served cob was";
    EXPECT_GE(bubble->size().y, gameplay::CustomerOrder::kLeastHeight);
    EXPECT_EQ(bubble->offsetMin().y, tail) << "the tail still points at the customer";
}

TEST_F(Counter, WithTheDoubleCoinPropAServedCustomerPaysTwice) {
    playerdata::UserDataMgr::Instance().isDoubleCoin = true;
    CustomerMgr& mgr = OpenCounter(30, 1000, 3);  // two corn cobs, 30 coins at grade 3
    Tap(Find("corn/source"));
    Tap(Find("corn/source"));
    Wait(10);
    ASSERT_EQ(mgr.Customers().size(), 1u);
    for (kit::Cooker* pot : Find("corn").Get<jianbing::MakeYuMi>()->Cookers())
        if (pot->curState == kit::CommonMakeState::Done) Tap(pot->object());
    Wait(1);
    EXPECT_EQ(paid, std::vector<int>{60});
}

TEST_F(Counter, CustomerOutOfPatienceLeavesAngryWithoutPaying) {
    CustomerMgr& mgr = OpenCounter(6, 1000, 3);
    Wait(9.5);
    ASSERT_EQ(mgr.Customers().size(), 1u);
    NormalCustomer& customer = *mgr.Customers()[0];
    ASSERT_TRUE(customer.isOrderShowing());
    Wait(6);
    EXPECT_TRUE(customer.isInExit);
    EXPECT_EQ(customer.skeletonAnim->CurrentClip(), "unhappy_leave");
    EXPECT_EQ(customer.skeletonAnim->skin, "angry");
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(likes, 0);
    EXPECT_EQ(customer.timer(), nullptr) << "the bar goes with the leave";
}

TEST_F(Counter, FourSeatsFillAndTheCustomersWait) {
    CustomerMgr& mgr = OpenCounter(100, 1, 0);
    Wait(20);
    auto customers = mgr.Customers();
    ASSERT_EQ(customers.size(), 4u);
    std::set<int> seats;
    std::set<gameplay::NormalCustomerType> kinds;
    for (NormalCustomer* c : customers) {
        seats.insert(c->seat.index);
        kinds.insert(c->type);
        EXPECT_FALSE(c->isInExit);
        EXPECT_TRUE(c->isOrderShowing());
        EXPECT_NEAR(c->object().transform().localPosition().x, c->seat.targetPosX, 0.5);
    }
    EXPECT_EQ(seats.size(), 4u);
    EXPECT_EQ(kinds.size(), 4u) << "a kind already at the counter is not chosen again";
    EXPECT_EQ(mgr.entryIndex, 4);
    Wait(5);
    EXPECT_EQ(mgr.Customers().size(), 4u) << "nobody comes while every seat is taken";
}

TEST_F(Counter, APausedLevelHoldsAWalkingCustomerWhereItStands) {
    CustomerMgr& mgr = OpenCounter(6, 1000, 3);
    ASSERT_TRUE(test::StepUntil(world, [&] { return !mgr.Customers().empty(); }, 900));
    NormalCustomer& customer = *mgr.Customers()[0];
    engine::Transform& body = customer.walkAnim->object().transform();
    auto holdsStillUnderThePause = [&](const char* walk) {
        Wait(0.2);  // well into the bob's swing
        game->OnPause();
        glm::vec3 at = customer.transform().localPosition();
        glm::vec3 bob = body.localPosition();
        Wait(1);
        EXPECT_EQ(customer.transform().localPosition(), at) << walk;
        EXPECT_EQ(body.localPosition(), bob) << walk << ": the bob swings on under the pop-up";
        game->OnResume();
        Wait(0.2);
        EXPECT_NE(customer.transform().localPosition().x, at.x) << walk << " goes on after the pause";
        EXPECT_NE(body.localPosition(), bob) << walk;
    };
    holdsStillUnderThePause("walking in");
    ASSERT_TRUE(test::StepUntil(
        world,
        [&] {
            return customer.isInExit && customer.transform().localPosition().x != customer.seat.targetPosX;
        },
        900))
        << "out of patience, it walks off";
    holdsStillUnderThePause("walking out");
    Wait(8);
    EXPECT_TRUE(mgr.Customers().empty()) << "gone off screen";
}

// A busy rush with short patience, in several stalls and on several seeds:
// customers of every kind, the ones that linger at the counter before they
// go included, come from both sides and leave to both sides while others
// stand at the counter.
class CounterCrossings : public Counter,
                         public testing::WithParamInterface<std::tuple<const char*, uint64_t>> {
protected:
    CounterCrossings() {
        store = std::get<0>(GetParam());
        CustomerMgr::opening().isUnlocked = [](std::string_view) { return true; };
    }
    ~CounterCrossings() override { CustomerMgr::opening() = {}; }

    // Where a customer is and what it shows; a change of any of these may
    // rightly change whom it is drawn over.
    struct Look {
        bool seated = false;   // at its seat, not leaving
        bool walking = false;  // on the way in or out
        bool ordering = false;
        float left = 0, right = 0;
        bool operator==(const Look& o) const {
            return seated == o.seated && walking == o.walking && ordering == o.ordering;
        }
        bool Overlaps(const Look& o) const { return left < o.right && o.left < right; }
    };

    static Look LookOf(const NormalCustomer& customer) {
        Look look;
        float x = customer.transform().localPosition().x;
        bool atSeat = std::abs(x - customer.seat.targetPosX) < 0.5f;
        // Some linger at the seat before they go: one leaving sets off as its walk starts.
        bool settingOff =
            customer.isInExit && customer.actionNode && customer.actionNode->NumberOfRunningActions() > 0;
        look.seated = atSeat && !customer.isInExit;
        look.walking = !atSeat || settingOff;
        look.ordering = customer.isOrderShowing();
        look.left = 1e9f;
        look.right = -1e9f;
        for (const glm::vec3& corner : customer.object().rect()->WorldCorners()) {
            look.left = std::min(look.left, corner.x);
            look.right = std::max(look.right, corner.x);
        }
        return look;
    }

    // One picture the canvas paints for a customer: its body's parts, its
    // bubble and the dishes in it, a burst over it.
    struct Painted {
        size_t turn = 0;  // in the order the canvas paints
        const engine::Graphic* graphic = nullptr;
        glm::vec2 min{0}, max{0};
        bool Overlaps(const Painted& o) const {
            return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
        }
    };

    // What the canvas paints under `object`, as it walks it: an object before
    // its children, inactive objects, hidden graphics and see-through groups
    // left out; each customer's pictures are listed under it.
    void Paint(engine::Object& object, float alpha, NormalCustomer* owner,
               std::map<NormalCustomer*, std::vector<Painted>>& out, size_t& turn) {
        if (!object.activeInHierarchy()) return;
        for (engine::CanvasGroup* group : object.GetAll<engine::CanvasGroup>())
            if (group->enabled()) alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        if (alpha <= 0) return;
        if (auto* customer = object.Get<NormalCustomer>()) owner = customer;
        for (engine::Graphic* graphic : object.GetAll<engine::Graphic>()) {
            if (!graphic->enabled() || graphic->color.a <= 0) continue;
            const auto& mesh = graphic->Mesh();
            if (mesh.indices.empty()) continue;
            Painted painted{turn++, graphic, glm::vec2(1e9f), glm::vec2(-1e9f)};
            const glm::mat4& toWorld = graphic->transform().localToWorld();
            for (const engine::UiVertex& v : mesh.vertices) {
                glm::vec2 at(toWorld * glm::vec4(v.position, 1));
                painted.min = glm::min(painted.min, at);
                painted.max = glm::max(painted.max, at);
            }
            if (owner) out[owner].push_back(painted);
        }
        for (auto& child : object.children()) Paint(*child, alpha, owner, out, turn);
    }

    // The first picture of `walker` painted over one of `seated`, if any.
    static std::optional<std::pair<Painted, Painted>> PaintedOver(const std::vector<Painted>& walker,
                                                                  const std::vector<Painted>& seated) {
        for (const Painted& w : walker)
            for (const Painted& s : seated)
                if (w.turn > s.turn && w.Overlaps(s)) return std::pair{w, s};
        return std::nullopt;
    }
};

// Whoever walks in or out passes behind everyone standing at the counter,
// the order bubble and what shows on it included, also in the moment between
// reaching the seat and ordering; this is checked on what the canvas paints.
// And two customers that overlap keep their order in the row while neither
// changes what it does.
TEST_P(CounterCrossings, WalkersPassBehindTheCustomersAtTheCounter) {
    world.random().Seed(std::get<1>(GetParam()));
    const gamecore::StoreLevels* stall = gamecore::StoreByKey(store);
    ASSERT_NE(stall, nullptr) << store;
    CustomerMgr& mgr = OpenCounter(4, 1, 0, stall->first.value + 1);
    struct Seen {
        Look look;
        size_t place = 0;
    };
    std::map<int, Seen> before;  // by the customer's running number, the frame before
    int crossings = 0, failures = 0;
    std::set<NormalCustomerType> kinds;
    for (int frame = 0; frame < 60 * 60 && failures < 5; ++frame) {
        Frame();
        std::vector<NormalCustomer*> row = mgr.Customers();
        std::map<NormalCustomer*, std::vector<Painted>> painted;
        size_t turn = 0;
        Paint(mgr.object(), 1, nullptr, painted, turn);
        std::map<int, Seen> now;
        for (size_t i = 0; i < row.size(); ++i) {
            now[row[i]->entryIndex] = {LookOf(*row[i]), i};
            kinds.insert(row[i]->type);
        }
        for (NormalCustomer* walker : row) {
            if (!now[walker->entryIndex].look.walking) continue;
            for (NormalCustomer* seated : row) {
                const Look& s = now[seated->entryIndex].look;
                if (!s.seated) continue;
                auto over = PaintedOver(painted[walker], painted[seated]);
                if (over) {
                    ADD_FAILURE() << "frame " << frame << ": " << walker->object().name()
                                  << (walker->isInExit ? ", leaving," : ", coming in,") << " is painted ("
                                  << over->first.graphic->object().name() << ") over "
                                  << seated->object().name() << " at seat " << seated->seat.index
                                  << (s.ordering ? ", ordering" : ", not yet ordering") << " ("
                                  << over->second.graphic->object().name() << ")";
                    ++failures;
                }
            }
        }
        for (size_t back = 0; back < row.size(); ++back) {
            for (size_t front = back + 1; front < row.size(); ++front) {
                const Look& b = now[row[back]->entryIndex].look;
                const Look& f = now[row[front]->entryIndex].look;
                if (!b.Overlaps(f)) continue;
                if (b.walking != f.walking) ++crossings;
                auto wasBack = before.find(row[back]->entryIndex);
                auto wasFront = before.find(row[front]->entryIndex);
                if (wasBack == before.end() || wasFront == before.end()) continue;
                const Seen& pb = wasBack->second;
                const Seen& pf = wasFront->second;
                if (pb.look == b && pf.look == f && pb.look.Overlaps(pf.look) && pb.place > pf.place) {
                    ADD_FAILURE() << "frame " << frame << ": " << row[front]->object().name() << " and "
                                  << row[back]->object().name() << " swap places in the drawing";
                    ++failures;
                }
            }
        }
        before = std::move(now);
    }
    EXPECT_GT(crossings, 0) << "the rush has walkers pass customers at the counter";
    // Out of patience, the panda boy stamps at his seat before he goes.
    EXPECT_TRUE(kinds.contains(NormalCustomerType::More_Anim_Panda_Boy)) << "one lingers at the counter";
}

INSTANTIATE_TEST_SUITE_P(StallsAndSeeds, CounterCrossings,
                         testing::Combine(testing::Values("JianBing", "ChunJie", "DanGao"),
                                          testing::Values(1, 2, 3, 4)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(Counter, TheCakeOverAPausedCustomersHeadWaitsForTheLevel) {
    CustomerMgr& mgr = OpenCounter(30, 1000, 3);
    Wait(10);
    ASSERT_EQ(mgr.Customers().size(), 1u);
    NormalCustomer& customer = *mgr.Customers()[0];
    customer.OnUseDaoJuDanGao();
    engine::Object& head = *customer.toolEffectArea;
    ASSERT_TRUE(test::StepUntil(world, [&] { return head.childCount() > 0; }, 60));
    engine::Object& cake = *head.child(0);
    engine::Transform& sparkle = cake.Find("sparkle_left")->transform();
    Wait(0.3);
    game->OnPause();
    glm::vec3 at = cake.transform().localPosition();
    glm::vec3 twinkle = sparkle.localScale();
    Wait(2);
    EXPECT_EQ(cake.transform().localPosition(), at) << "the cake rises on under the pop-up";
    EXPECT_EQ(sparkle.localScale(), twinkle);
    game->OnResume();
    Wait(1.5);
    EXPECT_EQ(head.childCount(), 0u) << "gone by itself";
}

}  // namespace
