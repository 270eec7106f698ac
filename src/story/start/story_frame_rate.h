#pragma once
// The story book and the opening story animate without touches: while one is
// open the idle frame rate stays at 60, and it drops back to 30 once closed.

namespace story {

// Raises the idle frame rate to 60 at once.
void HoldStoryFrameRate();
// Sets the idle frame rate back to 30 when the game next falls idle.
void ReleaseStoryFrameRate();

}  // namespace story
