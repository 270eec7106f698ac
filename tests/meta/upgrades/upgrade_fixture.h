#pragma once
// The map's screens with the first store's kitchen: the stations' grades read
// from the player data, and a layer for system dialogs above the stage's pop-ups.

#include "../map/map_fixture.h"

#include "gameplay/kit/grades.h"

namespace test {

class KitchenScreens : public MapScreens {
protected:
    void SetUp() override {
        MapScreens::SetUp();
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
        MapScreens::TearDown();
    }
};

}  // namespace test
