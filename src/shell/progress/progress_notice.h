#pragma once
// What the progress managers show and say when a count reaches its target:
// a short tip, a sound, and the texts of their rows by term.

#include "engine/ui/layout_group.h"

#include <string>
#include <string_view>

namespace shell {

// The term's text in the current language; empty, with `what` + the term in
// the log, when no language has it. Empty without a message while no lookup
// is active (a tool or a test that reads none).
std::string ProgressTerm(std::string_view term, std::string_view what);

// The tip and its sound come only once the overlay's tip has loaded: the first
// request starts the load, and a crossing before then passes silently.
bool NoticeReady();
void ShowProgressTip(std::string_view text, engine::Alignment anchor, float seconds);
void PlayProgressSound(std::string_view sound);

}  // namespace shell
