#pragma once
// A grant or a purchase touches several stored values (coins and diamonds,
// a prop and its price, a box's contents and its flag). They are written in
// one transaction: all of them land, or none does, even when the game is
// killed midway or a write fails.

#include <functional>

namespace meta {

// Runs `writes` as one transaction. False when a write failed: then nothing
// was stored, and the counters on screen are told the stored totals again.
bool StoreTogether(const std::function<void()>& writes);

}  // namespace meta
