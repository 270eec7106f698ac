/*
 * Forwards cloud save requests to one shared, replaceable set of functions, and answers the
 * callback itself when the matching function is empty.
 */
#include "shell/login/cloud_save_link.h"

#include <utility>

namespace shell::login {
namespace {

CloudSaveLink& Installed() {
    // Built empty on first use, so requests made before an install take the fallback branches.
    static CloudSaveLink link;
    return link;
}

}  // namespace

// Replaces the whole set; a function left empty in the new one falls back again.
void InstallCloudSaveLink(CloudSaveLink link) { Installed() = std::move(link); }

void RestoreOrPost(CloudSaveLink::Done done) {
    if (Installed().restoreOrPost)
        Installed().restoreOrPost(std::move(done));
    else if (done)
        done();
}

void ForceUpload(CloudSaveLink::Answer answer) {
    if (Installed().forceUpload)
        Installed().forceUpload(std::move(answer));
    else if (answer)
        answer(false);
}

void DeleteAccount(CloudSaveLink::Answer answer) {
    if (Installed().deleteAccount)
        Installed().deleteAccount(std::move(answer));
    else if (answer)
        answer(false);
}

}  // namespace shell::login
