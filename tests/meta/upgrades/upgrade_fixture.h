#pragma once
// The economy's screens with the first store's kitchen: the level tables read
// from the packed bundles, the stations' grades read from the player data,
// and a layer for system dialogs above the stage's pop-ups.

#include "../economy/economy_fixture.h"

#include "gameplay/kit/grades.h"
#include "gameplay/level/level_factory.h"

namespace test {

class KitchenScreens : public EconomyScreens {
protected:
    void SetUp() override {
        EconomyScreens::SetUp();
        gameplay::LevelFactory::UseLibrary(&library);
        kit::InstallGradeReader([](gameplay::UpgradeItem item) {
            return shell::UserDataMgr::Instance().GetUpgradeItemGrade(item);
        });
        engine::Object& layer = world.CreateObject("system dialogs", nullptr, true);
        world.KeepAcrossLoads(layer);
        layer.Add<engine::Canvas>().sortingOrder = 400;
        layer.rect()->SetSizeDelta({1334, 750});
        framework::SystemManager::getInstance()->PopManager().Initialize(layer);
    }
    // The content of the topmost system dialog, once it has loaded.
    template <class T>
    T* SystemTop() {
        auto& pops = framework::SystemManager::getInstance()->PopManager();
        auto top = [&]() -> T* {
            auto* pop = pops.GetTopPopLayout();
            if (!pop || pop->IsDisposed() || !pop->IsInited() || !pop->prefab_GameObject) return nullptr;
            return pop->prefab_GameObject->Get<T>();
        };
        RunUntil([&] { return top() != nullptr; }, 120);
        return top();
    }
    void TearDown() override {
        kit::InstallGradeReader({});
        gameplay::LevelFactory::Reset();
        EconomyScreens::TearDown();
    }
};

}  // namespace test
