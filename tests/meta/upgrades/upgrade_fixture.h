#pragma once
// The economy's screens with the first store's kitchen: the level tables read
// from the packed bundles and the stations' grades read from the player data.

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
    }
    void TearDown() override {
        kit::InstallGradeReader({});
        gameplay::LevelFactory::Reset();
        EconomyScreens::TearDown();
    }
};

}  // namespace test
