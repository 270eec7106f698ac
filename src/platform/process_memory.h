#pragma once
// How the process takes memory from the system.

namespace platform {

// Large blocks (pictures, pages on their way to the card, the card's own copies under software
// drawing) come from the system and go back to it when freed. Left to itself, the allocator
// keeps each freed large block for the next one, and the scene changes that free one screen's
// pages and take the next's left tens of megabytes held and unused. Call first thing in main.
void ReturnLargeBlocksWhenFreed();

// Gives back to the system the whole pages that freed small blocks left unused: a scene change
// frees the last screen's objects and the load's working copies, and the next screen's pages
// would otherwise go to the card while that room is still held. Takes a millisecond or two, so
// it is called where a loading cover hides the frame.
void ReturnFreedPages();

}  // namespace platform
