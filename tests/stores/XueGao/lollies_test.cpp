// The lolly's road: frozen in a mould, put on a dipping station, dipped by
// the arm and served, put into the freezer or thrown away; and what melts.

#include "stores/XueGao/xue_gao_kitchen.h"

#include "engine/input/pointer_event.h"
#include "engine/input/raycast.h"

#include <algorithm>
#include <vector>

namespace {

using State = xuegao::MakeXueGaoItem::XueGaoMakeState;
using xuegao::XueGaoColor;
using xuegao::XueGaoShape;

class Lollies : public test::XueGaoKitchen {
protected:
    // Every item at grade 3, and a lolly dipped in the first colour on each
    // of the three dipping stations.
    void DippedOnEveryStation() {
        AllAt(3);
        Open(1060);
        LollyOnStation();
        Tap(Mould(1).object());
        Tap(Mould(1).object());
        for (auto* dip : LollyStation().Items()) {
            EXPECT_EQ(dip->curState, State::Wait_Color);
            Tap(dip->srcColor1->object());
        }
        Wait(0.6);
    }
};

TEST_F(Lollies, ADipTakesTheArmsTimeByGrade) {
    for (auto [grade, seconds] : {std::pair{1, 2.0}, {2, 1.0}, {3, 0.5}}) {
        SCOPED_TRACE(grade);
        AllAt(grade);
        if (kitchen) world.DestroyNow(*kitchen);
        Open(1060);
        LollyOnStation();
        xuegao::MakeXueGaoItem& dip = *LollyStation().Items().front();
        ASSERT_EQ(dip.curState, State::Wait_Color);
        Tap(dip.srcColor1->object());
        EXPECT_EQ(dip.curState, State::Moving);
        Wait(seconds - 0.1);
        EXPECT_EQ(dip.curState, State::Moving);
        Wait(0.2);
        EXPECT_EQ(dip.curState, State::Done);
        ASSERT_NE(dip.Plate(), nullptr);
        EXPECT_EQ(dip.Plate()->GetConfig().color, XueGaoColor::Color1);
    }
}

}  // namespace

namespace {

TEST_F(Lollies, ATapPutsALollyNobodyWantsIntoTheFreezer) {
    DippedOnEveryStation();
    auto items = LollyStation().Items();
    std::reverse(items.begin(), items.end());
    for (auto* dip : items) {
        SCOPED_TRACE(dip->object().Path());
        ASSERT_EQ(dip->curState, State::Done);
        xuegao::DoneXueGao* plate = dip->Plate();
        Tap(plate->object());
        EXPECT_TRUE(plate->isInContainer);
        EXPECT_EQ(dip->curState, State::Wait_Shape);
    }
}

}  // namespace

namespace {

TEST_F(Lollies, ALollyCostsItsBaseAndItsColourByGrade) {
    struct Case {
        int grade;
        XueGaoColor color;
        int price;
    };
    for (const Case& c : {Case{1, XueGaoColor::None, 4}, Case{1, XueGaoColor::Color1, 6},
                          Case{1, XueGaoColor::Color2, 7}, Case{3, XueGaoColor::None, 12},
                          Case{3, XueGaoColor::Color1, 20}, Case{3, XueGaoColor::Color2, 21}}) {
        SCOPED_TRACE(c.price);
        AllAt(c.grade);
        if (kitchen) world.DestroyNow(*kitchen);
        Open(1090);
        auto& need = *Order("need_xue_gao").Get<xuegao::NeedXueGao>();
        need.InitUI(xuegao::XueGaoConfig{XueGaoShape::Shape2, c.color});
        EXPECT_EQ(need.GetFoodPrice(), c.price) << "the shape changes nothing";
    }
}

// A lolly settled in the freezer takes the touch across its whole
// compartment, a fingertip wide, and up to the next compartment's lolly.
TEST_F(Lollies, ALollyInTheFreezerTakesATouchAcrossItsCompartment) {
    DippedOnEveryStation();
    std::vector<engine::Object*> held;
    for (auto* dip : LollyStation().Items()) {
        ASSERT_NE(dip->Plate(), nullptr);
        held.push_back(&dip->Plate()->object());
        Tap(*held.back());
    }
    Wait(1);
    std::sort(held.begin(), held.end(),
              [&](engine::Object* a, engine::Object* b) { return ScreenOf(*a).x < ScreenOf(*b).x; });
    // Pixels for a span of the canvas's units across.
    auto pixels = [&](float units) {
        glm::vec3 from = canvasObject->transform().TransformPoint(glm::vec3(0));
        glm::vec3 to = canvasObject->transform().TransformPoint(glm::vec3(units, 0, 0));
        return canvas->WorldToScreen(glm::vec2(to)).x - canvas->WorldToScreen(glm::vec2(from)).x;
    };
    engine::HitTest hits(world);
    for (engine::Object* lolly : held) {
        SCOPED_TRACE(lolly->parent()->name());
        ASSERT_TRUE(Freezer().Holds(*lolly->Get<xuegao::DoneXueGao>()));
        for (float side : {-1.0f, 1.0f}) {
            glm::vec2 finger = ScreenOf(*lolly) + glm::vec2(side * pixels(39.5f), 0);
            engine::RaycastHit hit = hits.Top(finger);
            ASSERT_TRUE(hit.object) << "nothing at " << side * 39.5f << " units";
            EXPECT_EQ(engine::HandlerOf(*hit.object, engine::PointerEventKind::Down), lolly);
        }
    }
}

// A full freezer leaves the lolly on its station; one in the freezer that
// nobody wants stays put, and thrown away from there it leaves its station be.
TEST_F(Lollies, TheFreezerKeepsWhatFitsAndNoMore) {
    AllAt(1);  // one compartment
    Open(1060);
    auto& binned = Hear(gamecore::GameEvent::Request_Abandon_Food);
    xuegao::MakeXueGaoItem& dip = *LollyStation().Items().front();
    LollyOnStation();
    xuegao::DoneXueGao* first = dip.Plate();
    Tap(first->object());
    ASSERT_TRUE(first->isInContainer);
    Wait(1);
    EXPECT_TRUE(Freezer().Holds(*first));
    LollyOnStation();
    xuegao::DoneXueGao* second = dip.Plate();
    Tap(second->object());
    EXPECT_FALSE(second->isInContainer) << "the freezer is full";
    EXPECT_EQ(dip.curState, State::Wait_Color);
    EXPECT_TRUE(dip.daoJiShi->IsCounting()) << "its countdown goes on";

    Tap(first->object());
    EXPECT_TRUE(Freezer().Holds(*first)) << "nobody wants it: it stays";
    Wait(10);
    EXPECT_FALSE(first->xueGao->IsShapeEmpty()) << "nothing melts in the freezer";
    DoubleTap(first->object());
    EXPECT_EQ(binned.size(), 1u);
    EXPECT_EQ(dip.Plate(), second) << "the station keeps its own lolly";
}

}  // namespace
