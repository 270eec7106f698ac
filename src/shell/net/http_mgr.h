#pragma once
// The game's exchanges with the backend about the logged-in player: after a
// login it fetches the cloud save and either restores the device from it
// (when the server's progress is ahead) or uploads the device's progress over
// it; it uploads the save when asked (an unforced upload waits out the
// server's interval); and it deletes the account. Each exchange goes through
// the backend client, which tries the retry origin once before it fails.
//
// Nothing is lost when the backend is away or answers nonsense: a failed or
// unreadable fetch compares, restores and uploads nothing, a restore is all or
// nothing, and a device that never compared with the server uploads nothing.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform::backend {
class BackendClient;
}

namespace shell {

class HttpMgr : public engine::Component {
    COMPONENT(HttpMgr, engine::Component)

public:
    using Answer = std::function<void(bool succeeded)>;

    // The live manager; a newer one replaces the older, whose object is destroyed.
    static HttpMgr* Instance();
    // The client every manager talks through; none makes every exchange fail.
    static void UseClient(platform::backend::BackendClient* client);

    // Real seconds since start when the last upload went out; 0 before any.
    double lastSaveDataTime = 0;

    // Fetches the logged-in player's save and restores or uploads; ends at once when not logged in.
    engine::Routine TryRestoreOrPostUserData();
    // Uploads the save of a logged-in player; `answer`, when given, hears whether it was stored.
    void TrySaveUserDataToServer(bool isForcePost, Answer answer = {});
    void TryDeleteUserAccount(Answer answer);

    // What the fetch found: an empty text is no save. Returns whether the device's progress is now settled.
    bool OnRestoreOrPostUserData(std::string_view serverData);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PostDataToServer(bool isForcePost, Answer answer);
    engine::Routine DoPost(Answer answer);
    engine::Routine DoDelete(Answer answer);
};

}  // namespace shell
