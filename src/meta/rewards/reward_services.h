#pragma once
// Start-up of the shops and free rewards: the rating prompt as a manager under
// the game's root object, and the hooks through which the map, the level
// start panel and the economy's screens reach the shop and the prompt.

namespace meta {

// Adds itself to the shell's manager hook, keeping what is installed there
// already. Once, at start-up.
void InstallShopsAndRewards();

}  // namespace meta
