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
