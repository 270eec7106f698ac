#pragma once
// What the login and account screens ask of the cloud save. The backend
// client installs these when it starts; without it a login goes on with the
// local progress, and an upload or a deletion fails, so nothing is wiped.

#include <functional>

namespace shell::login {

struct CloudSaveLink {
    using Done = std::function<void()>;
    using Answer = std::function<void(bool succeeded)>;
    // Compares the cloud save of the player who just logged in with the local
    // progress and restores or uploads; `done` runs when that is over, however it went.
    std::function<void(Done done)> restoreOrPost;
    // Uploads the save now, whatever the last upload's time.
    std::function<void(Answer answer)> forceUpload;
    // Deletes the logged-in player's account on the server.
    std::function<void(Answer answer)> deleteAccount;
};

void InstallCloudSaveLink(CloudSaveLink link);
void RestoreOrPost(CloudSaveLink::Done done);
void ForceUpload(CloudSaveLink::Answer answer);
void DeleteAccount(CloudSaveLink::Answer answer);

}  // namespace shell::login
