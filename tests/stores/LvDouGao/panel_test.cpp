// While a story visitor talks at the front, the tea stall's counter waits a
// moment and slides down and its street zooms in; both come back after. A
// visitor stepping back who never stepped forward moves nothing.

#include "stores/LvDouGao/lv_dou_gao_kitchen.h"

#include "stores/LvDouGao/panel/game_lv_dou_gao.h"

namespace {

namespace GameEvent = gamecore::GameEvent;

class LvDouGaoPanel : public test::LvDouGaoKitchen {
protected:
    LvDouGaoPanel() {
        engine::Object& deskObject = world.CreateObject("desk", canvasObject, true);
        deskObject.transform().SetLocalPosition({30, 10, 0});
        desk = &deskObject.Add<lvdougao::LvDouGaoDesk>();
        cover = &world.CreateObject("cover", canvasObject, true).Add<lvdougao::LvDouGaoBgCover>();
        Frame();
    }
    glm::vec3 DeskAt() const { return desk->transform().localPosition(); }
    float CoverScale() const { return cover->transform().localScale().x; }

    lvdougao::LvDouGaoDesk* desk = nullptr;
    lvdougao::LvDouGaoBgCover* cover = nullptr;
};

TEST_F(LvDouGaoPanel, TheCounterSlidesDownAndTheStreetZoomsWhileTheVisitorTalks) {
    Send(GameEvent::NPC_Go_Front);
    Wait(0.05);
    EXPECT_EQ(DeskAt(), glm::vec3(30, 10, 0)) << "the counter waits a moment";
    Wait(0.6);
    EXPECT_EQ(DeskAt(), glm::vec3(0, -600, 0)) << "and goes down to the middle";
    EXPECT_FLOAT_EQ(CoverScale(), 2);
    Send(GameEvent::NPC_Go_Back);
    Wait(0.15);
    EXPECT_FLOAT_EQ(CoverScale(), 2) << "the street waits before it zooms out";
    Wait(0.5);
    EXPECT_EQ(DeskAt(), glm::vec3(30, 10, 0));
    EXPECT_FLOAT_EQ(CoverScale(), 1);
}

TEST_F(LvDouGaoPanel, SteppingBackWithoutSteppingForwardMovesNothing) {
    Send(GameEvent::NPC_Go_Back);
    Wait(0.7);
    EXPECT_EQ(DeskAt(), glm::vec3(30, 10, 0));
    EXPECT_FLOAT_EQ(CoverScale(), 1);
}

}  // namespace
