#pragma once
// A store's real kitchen with the real tutorial layer over it, and ways to
// read the step on show as the player sees it. It opens the pancake stall
// unless the test names another in `store`.

#include "stores/kitchen_fixture.h"

#include "stores/JianBing/stations/make_jian_bing.h"

#include "gameplay/guide/guide.h"

namespace test {

class GuidedKitchen : public KitchenFixture {
protected:
    using Step = jianbing::MakeJianBingStep;

    // Opens a level as a fresh play, with the tutorial layer over the kitchen.
    void Play(int levelNumber) {
        if (kitchen) Leave();
        Open(levelNumber);
        layer = &world.Instantiate(*library.Load<engine::Template>("gameplay/guide/guide"), canvasObject);
        overlay = layer->Find("overlay");
        Frame();
    }
    void Leave() {
        world.Destroy(*kitchen);
        world.Destroy(*layer);
        world.Destroy(game->object());
        Frame();
        kitchen = nullptr;
        game = nullptr;
    }

    jianbing::MakeJianBing& griddle() {
        return *Find("griddle_station/griddle").Get<jianbing::MakeJianBing>();
    }
    engine::Object& griddleArea() { return Find("griddle_station/griddle"); }
    // The step on show, once its first second has passed; 0 when none shows.
    int Shown() {
        Wait(1.05);
        if (!overlay->activeSelf()) return 0;
        return overlay->Get<gameplay::Guide>()->guideData()->id;
    }
    const engine::Object* ShownTarget() const {
        return overlay->Get<gameplay::Guide>()->guideData()->target.get();
    }
    // How far the shown tip's arrow stops short of its target's near edge, in the
    // board's own units: negative when the board lies over the target.
    float TipGap(const engine::Object& target) const {
        const auto* guide = overlay->Get<gameplay::Guide>();
        const engine::RectTransform& board = *guide->tipsBoard->object().rect();
        auto b = board.WorldCorners();
        auto t = target.rect()->WorldCorners();
        float scale = (b[3].x - b[0].x) / board.rect().z;
        float gap = guide->guideData()->isPointToLeft ? b[0].x - t[3].x : t[0].x - b[3].x;
        return gap / scale;
    }
    // The shown tip stands beside its target, its arrow close to it and clear of it.
    void ExpectTipBeside() const {
        constexpr float kNear = 60;
        float gap = TipGap(*ShownTarget());
        int step = overlay->Get<gameplay::Guide>()->guideData()->id;
        EXPECT_GE(gap, 0) << "step " << step << "'s tip hides its target";
        EXPECT_LE(gap, kNear) << "step " << step << "'s tip points " << gap << " units short of its target";
    }
    // Whether the lesson step `id` has been saved as learnt.
    static bool Done(int id) { return shell::UserDataMgr::Instance().GetGuideIdIsDone(id); }
    void VisitorOrders() {
        gameplay::GameDriver::Instance().ExecHandlers(gameplay::GameEvent::NPC_Dian_Can);
        Frame();
    }

    engine::Object* layer = nullptr;
    engine::Object* overlay = nullptr;
};

}  // namespace test
