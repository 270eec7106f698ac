#pragma once
// The player's language: the system's at the first launch (else English),
// then the one chosen in the settings. It is kept in a file of its own in the
// data folder, so that wiping the progress on a log-out keeps it.

#include <string>
#include <string_view>

namespace shell::screens {

// The stored choice, or the system's language when there is none.
std::string StartLanguage();
// Switches the active lookup and keeps the choice; false for an unknown language.
bool ChooseLanguage(std::string_view language);

}  // namespace shell::screens
