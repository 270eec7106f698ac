#pragma once
// What both start panels do when the player taps start: check for energy,
// take the chosen boosters, note the play's choices and go to the kitchen.
// No energy is taken here; the running level spends it when rush time starts.

#include "gamecore/level/level_numbers.h"

#include <functional>
#include <vector>

namespace meta::levels {

class PropChooseUI;

// True with an energy point or unlimited energy running; else the energy
// pop-up opens with its tip and nothing else happens.
bool CheckEnergy();

// Takes one of each chosen booster in slot order, sets its flag for the play,
// counts it for its achievement and the booster task, and shows the game.
void EnterLevel(gamecore::LevelNumber level, const std::vector<PropChooseUI*>& slots);

// How the panels go to the kitchen: the game stage, unless something else is
// installed (a screen test that stays on the menus).
inline std::function<void()> enterKitchen;

}  // namespace meta::levels
