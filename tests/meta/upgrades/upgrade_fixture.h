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
        kit::InstallGradeReader([](gamecore::UpgradeItem item) {
            return playerdata::UserDataMgr::Instance().GetUpgradeItemGrade(item);
        });
        engine::Object& layer = world.CreateObject("system dialogs", nullptr, true);
        world.KeepAcrossLoads(layer);
        layer.Add<engine::Canvas>().sortingOrder = 400;
        layer.rect()->SetSizeDelta({1334, 750});
        framework::SystemManager::getInstance()->PopManager().Initialize(layer);
    }
    void TearDown() override {
        kit::InstallGradeReader({});
        MapScreens::TearDown();
    }
};

}  // namespace test
