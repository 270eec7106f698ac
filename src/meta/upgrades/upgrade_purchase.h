#pragma once
// Buying one step of an upgrade. The coins and the new grade are written in
// one transaction, so a purchase is whole or not made at all, even when the
// game is killed in the middle; a step already bought, or one the coins do
// not cover, is refused with nothing changed, however often it is asked for.

#include "gamecore/level/level_numbers.h"

namespace meta::upgrades {

enum class Purchase { Bought, NotEnoughCoins, AlreadyBought, Failed };

// Raises `item` from `fromGrade` to the next grade for `price` coins.
Purchase BuyUpgradeStep(gamecore::UpgradeItem item, int fromGrade, int price);

}  // namespace meta::upgrades
