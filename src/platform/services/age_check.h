#pragma once
// The identity and age check that some game stores require before play. The
// game starts the service with its options, registers one result callback and
// starts a check for a player. On this machine there is no such store: the
// local stand-in passes the local player at once.

#include <functional>
#include <string>

namespace platform::services {

struct AgeCheckOptions {
    std::string clientId;
    std::string clientToken;  // a secret: never logged
    std::string region;
    bool logging = false;
    bool offerAccountSwitch = true;
    bool useAgeRange = false;
};

class AgeCheck {
public:
    using Result = std::function<void(int code, const std::string& message)>;
    // The code of a check the player left without finishing it.
    static constexpr int kLeftUnfinished = 9002;
    // The code of a check that passed.
    static constexpr int kPassed = 500;

    virtual ~AgeCheck() = default;
    virtual void Init(const AgeCheckOptions& options) = 0;
    virtual void SetResultCallback(Result result) = 0;
    virtual void Start(const std::string& userId) = 0;
    virtual bool initialised() const = 0;
};

class LocalAgeCheck final : public AgeCheck {
public:
    void Init(const AgeCheckOptions&) override { initialised_ = true; }
    void SetResultCallback(Result result) override { result_ = std::move(result); }
    void Start(const std::string& userId) override;
    bool initialised() const override { return initialised_; }

private:
    Result result_;
    bool initialised_ = false;
};

}  // namespace platform::services
