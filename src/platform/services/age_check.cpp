/*
 * Answers an age check with a pass before Start returns, whoever the user is, provided Init ran
 * first.
 */
#include "platform/services/age_check.h"

#include "engine/scene/log.h"

namespace platform::services {

void LocalAgeCheck::Start(const std::string&) {
    if (!initialised_) {
        engine::log::Warning("the age check was started before it was set up");
        return;
    }
    if (result_) result_(kPassed, "the local player plays on this machine");
}

}  // namespace platform::services
