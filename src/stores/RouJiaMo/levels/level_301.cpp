/*
 * Registers the level under its number and carries out the lesson's lock by switching touches on
 * the board's tap area off and on.
 */
#include "stores/RouJiaMo/levels/level_301.h"

#include "gamecore/level/level_factory.h"
#include "gameplay/kit/touchable.h"

namespace roujiamo {
namespace {

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level301>(gamecore::LevelNumber{301});

}  // namespace

void Level301::Lock(MakeRouJiaMo& buns, bool locked) { kit::SetTouchable(buns.caiBanTapArea, !locked); }

}  // namespace roujiamo
