/*
 * Carries the player's save and account to and from the backend in engine routines. A routine
 * shares a Pending with the client's callback, sleeps until that callback marks it done, then acts
 * on the result. A fetched save goes to OnRestoreOrPostUserData, which restores it or joins the
 * upload path at PostDataToServer, where requested uploads arrive too. The login screens come in
 * through the link that OnCreate installs, and the client must be set with UseClient before an
 * exchange can succeed.
 */
#include "shell/net/http_mgr.h"

#include "playerdata/data/cloud_save.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/live_instance.h"
#include "shell/app/server_config.h"
#include "shell/login/cloud_save_link.h"

#include "platform/backend/backend_client.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"

#include <optional>

namespace shell {
namespace {

using platform::backend::BackendResult;

// Returned by reference so that UseClient can replace the pointer. The client is shared by
// successive managers and is not owned here: whoever sets it must keep it alive while exchanges
// run.
platform::backend::BackendClient*& Client() {
    static platform::backend::BackendClient* client = nullptr;
    return client;
}

// The logged-in player's id, or nothing with `why` logged for the exchange that needed it.
std::optional<std::string> LoggedInId(std::string_view notLoggedIn, std::string_view noId) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    if (data.GetLoginType() == playerdata::LoginType::None) {
        engine::log::Info("{}", notLoggedIn);
        return std::nullopt;
    }
    // A login type alone is not enough: the id is the key for the backend calls, so an empty one
    // also stops the exchange.
    std::string id = data.GetLoginUserID();
    if (id.empty()) {
        engine::log::Info("{}", noId);
        return std::nullopt;
    }
    return id;
}

// The backend client's answer, delivered into a routine that waits for it.
struct Pending {
    // Set after `result`, so a routine that sees it true finds the answer in place. The callback
    // holds its own share of the Pending and can still write to it if the routine has gone.
    bool done = false;
    BackendResult result;
};

void PrintError(std::string_view title, const BackendResult& result) {
    // An empty error with status 200 is logged as information; the same empty error with status
    // 404 is a warning that shows the code.
    if (result.error.empty() && result.status < 400) {
        engine::log::Info("{}no error message (perhaps nothing to return, as for a new player)", title);
    } else {
        engine::log::Warning("{}{} responseCode:{}", title, result.error, result.status);
    }
}

// Calling an empty std::function throws, so an answer that was not given is skipped.
void Tell(const HttpMgr::Answer& answer, bool succeeded) {
    if (answer) answer(succeeded);
}

}  // namespace

HttpMgr* HttpMgr::Instance() { return playerdata::LiveInstance<HttpMgr>().get(); }

void HttpMgr::UseClient(platform::backend::BackendClient* client) { Client() = client; }

void HttpMgr::OnCreate() {
    if (HttpMgr* older = Instance(); older && older != this) world().Destroy(older->object());
    playerdata::LiveInstance<HttpMgr>() = engine::Ref<HttpMgr>(this);
    // The login and account screens reach the backend through the live manager.
    login::CloudSaveLink link;
    link.restoreOrPost = [](login::CloudSaveLink::Done done) {
        HttpMgr* http = Instance();
        if (!http) {
            // `done` is called even with no manager, so the login flow goes on without a cloud
            // save.
            if (done) done();
            return;
        }
        // The lambda captures nothing and takes `done` as a parameter on purpose: parameters are
        // moved into the coroutine's frame, while captures would stay in the lambda object, which
        // is gone once this function returns. `done` follows the comparison and any restore, but
        // does not wait for an upload that was started.
        auto run = [](login::CloudSaveLink::Done done) -> engine::Routine {
            if (HttpMgr* live = Instance()) co_await live->TryRestoreOrPostUserData();
            if (done) done();
        };
        http->StartRoutine(run(std::move(done)));
    };
    link.forceUpload = [](Answer answer) {
        if (HttpMgr* http = Instance())
            http->TrySaveUserDataToServer(true, std::move(answer));
        else
            Tell(answer, false);
    };
    link.deleteAccount = [](Answer answer) {
        if (HttpMgr* http = Instance())
            http->TryDeleteUserAccount(std::move(answer));
        else
            Tell(answer, false);
    };
    login::InstallCloudSaveLink(std::move(link));
}

void HttpMgr::OnDestroy() {
    // A replaced manager must not withdraw the link, which by then belongs to its successor.
    if (Instance() == this) {
        playerdata::LiveInstance<HttpMgr>() = {};
        login::InstallCloudSaveLink({});
    }
}

// ---- Fetch, then restore or upload ----

engine::Routine HttpMgr::TryRestoreOrPostUserData() {
    std::optional<std::string> id =
        LoggedInId("player not logged in: cloud save neither restored nor overwritten",
                   "no user id: cloud save neither restored nor overwritten");
    if (!id) co_return;
    platform::backend::BackendClient* client = Client();
    if (!client) {
        engine::log::Warning("no backend client: the cloud save is neither fetched nor compared");
        co_return;
    }
    // The wait can last many frames and the manager may be destroyed meanwhile, so it is tested
    // again before its members are used.
    engine::Ref<HttpMgr> self(this);
    auto pending = std::make_shared<Pending>();
    engine::log::Info("fetching the cloud save of {}: start", playerdata::ShortUserId(*id));
    client->FetchSave(*id, [pending](const BackendResult& result) {
        pending->result = result;
        pending->done = true;
    });
    co_await engine::WaitUntil([pending] { return pending->done; });
    engine::log::Info("fetching the cloud save of {}: done", playerdata::ShortUserId(*id));
    if (!self) co_return;
    if (!pending->result.ok) {
        // Nothing is compared, so nothing is restored or uploaded over the server's copy.
        PrintError("fetching the cloud save failed: ", pending->result);
        co_return;
    }
    OnRestoreOrPostUserData(pending->result.text);
}

bool HttpMgr::OnRestoreOrPostUserData(std::string_view serverData) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // An empty text skips the read test: it means no save yet, not a damaged one.
    if (!serverData.empty()) {
        std::string error;
        if (!playerdata::ReadCloudSave(serverData, error)) {
            // An unreadable copy is a failed fetch: it is neither restored nor overwritten.
            engine::log::Warning("the cloud save of {} cannot be read, so it is left as it is: {}",
                                 playerdata::ShortUserId(data.GetLoginUserID()), error);
            return false;
        }
    }
    if (ServerSaveIsAhead(data, serverData)) {
        engine::log::Info("the server is ahead: restoring the device from the cloud save");
        std::string error;
        // On failure nothing is uploaded either, since the server's copy is the one that is ahead.
        if (!RestoreCloudSave(data, serverData, &error)) {
            engine::log::Warning("the cloud save could not be restored, the device keeps its progress: {}",
                                 error);
            return false;
        }
        return true;
    }
    engine::log::Info("the device is level with or ahead of the server: uploading its progress");
    // Forced, so that a recent upload cannot hold this one back. The true returned below means the
    // upload was handed on, not that it was stored.
    PostDataToServer(true, {});
    return true;
}

// ---- Upload ----

void HttpMgr::TrySaveUserDataToServer(bool isForcePost, Answer answer) {
    // Tested before the interval, so a call without a player does not use up the next upload slot.
    if (!LoggedInId("player not logged in: save not uploaded", "no user id: save not uploaded")) {
        Tell(answer, false);
        return;
    }
    PostDataToServer(isForcePost, std::move(answer));
}

void HttpMgr::PostDataToServer(bool isForcePost, Answer answer) {
    double now = world().clock().realTime;
    // With an interval of 60 seconds and an upload at 100, an unforced call at 159 is refused and
    // one at 160 goes through. The time is taken before the routine starts, so calls made during
    // an upload are held back too.
    if (!isForcePost && lastSaveDataTime + ServerConfig.minSaveDataTime > now) {
        Tell(answer, false);
        return;
    }
    lastSaveDataTime = now;
    StartRoutine(DoPost(std::move(answer)));
}

engine::Routine HttpMgr::DoPost(Answer answer) {
    // Forced uploads stop here as well: isForcePost lifts only the interval. Uploading before the
    // comparison could overwrite a server copy that is ahead.
    if (!playerdata::UserDefaults::GetBool(playerdata::UserDefaults::Is_Checked_Server_Process)) {
        engine::log::Info("progress not yet compared with the server: save not uploaded");
        Tell(answer, false);
        co_return;
    }
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    std::string id = data.GetLoginUserID();
    if (id.empty()) {
        engine::log::Info("no user id: save not uploaded");
        Tell(answer, false);
        co_return;
    }
    co_await engine::NextFrame();
    platform::backend::BackendClient* client = Client();
    if (!client) {
        engine::log::Warning("no backend client: the save is not uploaded");
        Tell(answer, false);
        co_return;
    }
    auto pending = std::make_shared<Pending>();
    engine::log::Info("uploading the save of {}: start", playerdata::ShortUserId(id));
    // The save is written out after the frame's wait, so it holds the progress of this moment;
    // changes made while the answer is awaited go with a later upload.
    client->UploadSave(id, WriteCloudSave(data), [pending](const BackendResult& result) {
        pending->result = result;
        pending->done = true;
    });
    co_await engine::WaitUntil([pending] { return pending->done; });
    engine::log::Info("uploading the save of {}: done", playerdata::ShortUserId(id));
    if (pending->result.ok)
        engine::log::Info("save of {} uploaded", playerdata::ShortUserId(id));
    else
        PrintError("uploading the save failed: ", pending->result);
    Tell(answer, pending->result.ok);
}

// ---- Deletion ----

void HttpMgr::TryDeleteUserAccount(Answer answer) {
    std::optional<std::string> id =
        LoggedInId("player not logged in: account not deleted", "no user id: account not deleted");
    if (!id) {
        Tell(answer, false);
        return;
    }
    // The id was only tested above; DoDelete reads it again when it runs.
    StartRoutine(DoDelete(std::move(answer)));
}

engine::Routine HttpMgr::DoDelete(Answer answer) {
    co_await engine::NextFrame();
    std::string id = playerdata::UserDataMgr::Instance().GetLoginUserID();
    platform::backend::BackendClient* client = Client();
    // A log-out during the frame's wait can leave the id empty, so it is tested again and the
    // caller still gets an answer.
    if (!client || id.empty()) {
        Tell(answer, false);
        co_return;
    }
    auto pending = std::make_shared<Pending>();
    client->DeleteAccount(id, [pending](const BackendResult& result) {
        pending->result = result;
        pending->done = true;
    });
    co_await engine::WaitUntil([pending] { return pending->done; });
    if (pending->result.ok)
        engine::log::Info("account {} deleted", playerdata::ShortUserId(id));
    else
        PrintError("deleting the account failed: ", pending->result);
    // Nothing on the device is changed here; the caller acts on the answer.
    Tell(answer, pending->result.ok);
}

DEFINE_COMPONENT(HttpMgr);

}  // namespace shell
