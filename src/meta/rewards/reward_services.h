#pragma once
// Start-up of the shops and free rewards: the reward-video facade and the
// rating prompt as managers under the game's root object, and the hooks
// through which the shell and the economy's screens reach them and the shop.

namespace meta {

// Adds itself to the shell's manager and ad start-up hooks, keeping what is
// installed there already; points the economy's screens at the videos and
// the shop. Once, at start-up.
void InstallShopsAndRewards();

}  // namespace meta
