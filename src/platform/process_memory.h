#pragma once
// How the process takes memory from the system.

namespace platform {

// Large blocks (pictures, pages on their way to the card, the card's own copies under software
// drawing) come from the system and go back to it when freed. Left to itself, the allocator
// keeps each freed large block for the next one, and the scene changes that free one screen's
// pages and take the next's left tens of megabytes held and unused. Call first thing in main.
void ReturnLargeBlocksWhenFreed();

}  // namespace platform
