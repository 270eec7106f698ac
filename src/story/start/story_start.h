#pragma once
// Joins the story to the running game: the story's manager is made with the
// other managers at start-up (it reads the words and tells the levels which
// chapters are still unplayed), and the festival chapters are listed while
// their store is switched on.

namespace story {

void InstallStoryHooks();

}  // namespace story
