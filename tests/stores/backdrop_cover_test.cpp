// What fills the screen behind and around the play reaches every edge of the
// screen shapes the game meets (16:9, 4:3, 16:10, 21:9 and as wide as 1600 x 500, in
// the canvas's units), so that no plain strip shows at a side or at the bottom: each
// kitchen's street, its awning and its counter, and the counter in front of a
// story visitor talking at the front.

#include "stores/panel_layout.h"

#include "gamecore/level/game_level.h"
#include "gamecore/level/level_enums.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_seat.h"
#include "gameplay/running/game_logic.h"
#include "story/data/npc_data_mgr.h"

#include <string>
#include <vector>

namespace {

using test::Area;

// The edges of `shape` that `area` falls short of: its sides, and its top or bottom when asked.
std::string ShortOf(const Area& area, glm::vec2 shape, bool top, bool bottom) {
    std::string missed;
    glm::vec2 half = shape / 2.0f;
    if (area.low.x > -half.x) missed += " left";
    if (area.high.x < half.x) missed += " right";
    if (top && area.high.y < half.y) missed += " top";
    if (bottom && area.low.y > -half.y) missed += " bottom";
    return missed;
}

class BackdropCover : public test::PanelLayoutFixture {
protected:
    BackdropCover() { story::NpcDataMgr::Instance().UseLibrary(&library); }
    ~BackdropCover() override {
        story::NpcDataMgr::Instance().UseLibrary(nullptr);
        story::NpcDataMgr::Instance().UseTables(nullptr);
    }
};

TEST_F(BackdropCover, EveryKitchensStreetAwningAndCounterReachTheScreensEdges) {
    for (const test::StallPanel& stall : StallPanels()) {
        for (glm::vec2 shape : test::kScreenShapes) {
            SCOPED_TRACE(stall.store + " at " + test::ShapeName(shape));
            engine::Object& panel = OpenPanel(stall, shape, false);
            Area street = DrawnArea(*panel.Find("street"), "street");
            EXPECT_EQ(ShortOf(street, shape, true, true), "") << street.Where();
            Area awning = DrawnArea(*panel.Find("awning"), "awning");
            EXPECT_EQ(ShortOf(awning, shape, true, false), "") << awning.Where();
            Area counter = DrawnArea(*kitchen->Find("counter"), "counter");
            EXPECT_EQ(ShortOf(counter, shape, false, true), "") << counter.Where();
            ClosePanel(panel);
        }
    }
}

// Each visitor walks or rises to its seat and steps up to the front to talk,
// as in a level, while the stall's counter slides away behind it; its own
// counter must then take the stall's place down to the screen's bottom, or the
// street shows under it, and the bubble of its first line lies on that
// counter, under its face, on a taller screen as on the design one.
TEST_F(BackdropCover, EveryVisitorsCounterAtTheFrontReachesTheSidesAndTheBottom) {
    int spoken = 0;
    for (glm::vec2 shape : test::kScreenShapes) {
        engine::Object& panel = OpenPanel(StallPanels().front(), shape, false);
        auto* row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
        ASSERT_TRUE(row && row->customerSeats.size() >= 2);
        for (int kind = 1;; ++kind) {
            gameplay::VisitorTemplate where = gameplay::StoryVisitorTemplate(gamecore::NpcType(kind));
            if (where.asset.empty()) break;
            SCOPED_TRACE(where.asset + " at " + test::ShapeName(shape));
            // The level tells the visitor which of its chapters it comes for.
            std::vector<story::ChapterItemData> chapters =
                story::NpcDataMgr::Instance().GetChapterList(gamecore::NpcType(kind));
            ASSERT_FALSE(chapters.empty());
            game->gameLevel->npcDuiHuaChapter = chapters.front().index;
            auto made = library.LoadFrom(where.bundle, where.asset, engine::Template::kKind);
            ASSERT_NE(made, nullptr);
            engine::Object& visitor =
                world.Instantiate(*std::static_pointer_cast<const engine::Template>(made), &row->object());
            auto* seating = visitor.Get<gameplay::StoryVisitorSeating>();
            ASSERT_NE(seating, nullptr);
            seating->InitWithSeat(row->customerSeats[1], row->object().transform());
            // In, then forward and twice as big; it stands there a moment before it talks.
            float scale = 1, before = 0;
            for (int frame = 0; frame < 60 * 15 && !(scale > 1.5f && scale == before); ++frame) {
                before = scale;
                Frame();
                scale = visitor.transform().localScale().x;
            }
            ASSERT_GT(scale, 1.5f) << "the visitor never came to the front";
            engine::Object* counter = visitor.Find("counter");
            ASSERT_NE(counter, nullptr);
            Area board = DrawnArea(*counter, "counter");
            EXPECT_EQ(ShortOf(board, shape, false, true), "") << board.Where();
            // Its first line, its own or the keeper's, shows on that counter, under its face.
            const engine::Object* bubble = nullptr;
            for (int frame = 0; frame < 60 * 3 && !bubble; ++frame) {
                Frame();
                for (const char* speaker : {"npc_box", "boss_box"})
                    if (const engine::Object* box = panel.FindDeep(speaker); box && box->activeInHierarchy())
                        bubble = box;
            }
            const engine::Object* face = visitor.FindDeep("head");
            if (bubble && face) {
                ++spoken;
                Area said = AreaOf(*bubble, "the bubble"), head = DrawnArea(*face, "the face");
                EXPECT_LE(said.high.y, head.low.y + 1) << said.Where() << " covers " << head.Where();
            }
            world.DestroyNow(visitor);
            Send(gamecore::GameEvent::NPC_Go_Back);  // the stall's counter back for the next
            Wait(1);
        }
        ClosePanel(panel);
    }
    EXPECT_GT(spoken, 0) << "no visitor spoke at the front";
}

}  // namespace
