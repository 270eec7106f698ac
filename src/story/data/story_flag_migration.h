#pragma once
// Older saves kept one counter per visitor of the chapters told in levels and
// read in the book; the game now keeps a flag per chapter. The map carries the
// counters over once per save, so no chapter a player had reached is lost.

namespace story {

// Sets the read flags of every chapter up to each visitor's counters, then
// marks the save as carried over; does nothing for a save already marked.
void AdaptLegacyStoryFlags();

}  // namespace story
