/*
 * Answers a term from the active lookup; while none is active, each call logs an error and returns
 * a reference to an empty static string.
 */
#include "playerdata/localization/script_localization.h"

#include "engine/scene/log.h"
#include "playerdata/localization/localization.h"

namespace playerdata {

const std::string& ScriptLocalization::Term(std::string_view term) {
    if (Localization* lookup = Localization::Active()) return lookup->Text(term);
    engine::log::Error("the text of '{}' was asked for before the game's texts were loaded", term);
    static const std::string none;
    return none;
}

}  // namespace playerdata
