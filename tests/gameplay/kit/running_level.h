#pragma once
// A kit test's running level: the game of level 103 in a world of its own,
// and a bus emptied afterwards.

#include "gamecore/bus/game_driver.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/player_data_fixture.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace test {

class RunningLevel : public PlayerData {
protected:
    RunningLevel() {
        data.curChooseLevelIndex = 103;
        game = &world.CreateObject("game").Add<gameplay::GameLogic>();
    }
    ~RunningLevel() override { gamecore::GameDriver::Instance().Clear(); }

    engine::World world;
    gameplay::GameLogic* game = nullptr;
};

}  // namespace test
