/*
 * Keeps the player's language as one word in a file and reads it back at the start, checking it
 * against the known languages in both directions.
 */
#include "shell/screens/language_choice.h"

#include "playerdata/localization/localization.h"

#include "framework/config/app_context.h"

#include "engine/scene/log.h"

#include <algorithm>
#include <fstream>

namespace shell::screens {
namespace {

std::filesystem::path ChoiceFile() { return framework::GetAppFolders().persistentData / "language"; }

bool Known(std::string_view language) {
    return std::find(playerdata::kLanguages.begin(), playerdata::kLanguages.end(), language) !=
           playerdata::kLanguages.end();
}

}  // namespace

std::string StartLanguage() {
    std::string stored;
    // An absent or empty file fails the read and an unlisted word fails Known; either way the
    // system's language is used.
    if (std::ifstream in(ChoiceFile()); in >> stored && Known(stored)) return stored;
    return std::string(playerdata::SystemLanguage());
}

bool ChooseLanguage(std::string_view language) {
    playerdata::Localization* lookup = playerdata::Localization::Active();
    // A refusal at any of these three tests leaves the stored choice untouched.
    if (!Known(language) || !lookup || !lookup->SetLanguage(language)) return false;
    std::ofstream out(ChoiceFile(), std::ios::trunc);
    out << language << '\n';
    // The switch has already happened, so a failed write is only logged.
    if (!out.flush()) engine::log::Warning("could not keep the language in {}", ChoiceFile().string());
    return true;
}

}  // namespace shell::screens
