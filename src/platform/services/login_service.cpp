/*
 * Signs the player in to accounts that live in one text file. Authorize only queues a request;
 * Poll later answers it through the callback, making and storing an id if the platform has none
 * yet. The file is read afresh for each lookup, so no copy in memory can fall out of step with it.
 */
#include "platform/services/login_service.h"

#include "engine/scene/log.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

namespace platform::services {
namespace {

// A fresh id: 24 hex digits from the system's random source.
std::string NewAccountNumber() {
    std::random_device source;
    std::string out;
    // Padding to eight digits keeps the length fixed: a draw of 0x1a2b adds "00001a2b".
    for (int i = 0; i < 3; ++i) out += fmt::format("{:08x}", source());
    return out;
}

}  // namespace

LocalLoginService::LocalLoginService(const std::filesystem::path& folder) : file_(folder / kFileName) {}

bool LocalLoginService::Offers(int platform) const {
    return platform == int(LoginPlatform::Lumo) || platform == int(LoginPlatform::Kelvra);
}

int LocalLoginService::Authorize(int platform) {
    int request = nextRequest_++;
    // Platforms that are not offered are queued as well; their failure comes from Poll like any
    // other answer.
    pending_.push_back({request, platform});
    return request;
}

void LocalLoginService::Poll() {
    // The queue is emptied before any callback runs, because a callback may call Authorize and
    // grow pending_ during the loop. Such a request waits for the next Poll.
    auto due = std::move(pending_);
    pending_.clear();
    for (const Pending& p : due) {
        if (!Offers(p.platform)) {
            Report(
                p.request, AuthResult::Failure, p.platform,
                AuthTable{{"error_code", "unsupported"}, {"error_msg", "no such account on this machine"}});
            continue;
        }
        std::string id = AccountId(p.platform);
        if (id.empty()) {
            Report(p.request, AuthResult::Failure, p.platform,
                   AuthTable{{"error_code", "storage"}, {"error_msg", "the account file cannot be written"}});
            continue;
        }
        Report(p.request, AuthResult::Success, p.platform, AuthTable{{"id", id}});
    }
}

std::optional<AuthTable> LocalLoginService::StoredAuthInfo(int platform) const {
    auto ids = ReadIds();
    auto found = ids.find(platform);
    if (found == ids.end()) return std::nullopt;
    // The id is under "uid" here, but under "id" in the table that Poll sends on success.
    return AuthTable{{"uid", found->second}};
}

// Lines of "<platform code> <id>".
std::map<int, std::string> LocalLoginService::ReadIds() const {
    std::map<int, std::string> ids;
    // A file that does not exist yet gives an empty map. Reading stops at the first pair that does
    // not parse, and a repeated platform code keeps its last id.
    std::ifstream in(file_);
    int platform = 0;
    std::string id;
    while (in >> platform >> id) ids[platform] = id;
    return ids;
}

std::string LocalLoginService::AccountId(int platform) {
    auto ids = ReadIds();
    if (auto found = ids.find(platform); found != ids.end()) return found->second;
    std::string number = NewAccountNumber();
    ids[platform] = platform == int(LoginPlatform::Lumo) ? "UID_" + number : "kv" + number;
    std::filesystem::path temporary = file_;
    temporary += ".new";
    {
        // The full list goes to a second file that then replaces the first, so a failed write
        // leaves the stored ids as they were. The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        for (auto& [code, text] : ids) out << code << ' ' << text << '\n';
        if (!out.flush()) {
            engine::log::Error("cannot write the local accounts to {}", temporary.string());
            return {};
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        engine::log::Error("cannot keep the local accounts in {}: {}", file_.string(), error.message());
        // An id that could not be stored is not given out, since the next sign-in would make a
        // different one.
        return {};
    }
    return ids[platform];
}

}  // namespace platform::services
