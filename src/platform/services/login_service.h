#pragma once
// Signing in through an outside account platform. The game asks for a
// platform by its code; the answer comes back later through the result
// callback, on the main thread, from Poll. On a desktop machine the local
// stand-in serves: the two working platforms sign in to an account of this
// machine with an id that stays the same from run to run.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::services {

enum class LoginPlatform : int { Facebook = 10, Kelvra = 22, Lumo = 24 };
enum class AuthResult { Begin, Success, Failure, Cancel, UploadBegin };

using AuthTable = std::map<std::string, std::string>;
// request id, result, platform code, the result table (absent when the platform gave none)
using AuthCallback = std::function<void(int, AuthResult, int, const std::optional<AuthTable>&)>;

class LoginService {
public:
    virtual ~LoginService() = default;
    // Whether the platform can sign anybody in here; the screens hide the rest.
    virtual bool Offers(int platform) const = 0;
    // Starts an authorisation; returns its request id.
    virtual int Authorize(int platform) = 0;
    // Whether the platform's client is there and usable.
    virtual bool IsClientValid(int platform) const = 0;
    // What the platform remembers of the last authorisation, if anything.
    virtual std::optional<AuthTable> StoredAuthInfo(int platform) const = 0;
    virtual void SubmitPolicyGrant(bool granted) = 0;
    // Delivers the answers that are due.
    virtual void Poll() = 0;

    void SetCallback(AuthCallback callback) { callback_ = std::move(callback); }

protected:
    void Report(int request, AuthResult result, int platform, const std::optional<AuthTable>& table) const {
        if (callback_) callback_(request, result, platform, table);
    }

private:
    AuthCallback callback_;
};

// Accounts of this machine, kept in a small file of the data folder: one id
// per platform, made at the first sign-in. Lumo ids carry the "UID_" that the
// game expects of them. Nothing leaves the machine.
class LocalLoginService final : public LoginService {
public:
    explicit LocalLoginService(const std::filesystem::path& folder);
    bool Offers(int platform) const override;
    int Authorize(int platform) override;
    bool IsClientValid(int platform) const override { return Offers(platform); }
    std::optional<AuthTable> StoredAuthInfo(int platform) const override;
    void SubmitPolicyGrant(bool) override {}
    void Poll() override;

    static constexpr const char* kFileName = "local_accounts";

private:
    std::string AccountId(int platform);
    std::map<int, std::string> ReadIds() const;

    std::filesystem::path file_;
    int nextRequest_ = 1;
    struct Pending {
        int request, platform;
    };
    std::vector<Pending> pending_;
};

}  // namespace platform::services
