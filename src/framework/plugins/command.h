#pragma once
// Commands: methods that a provider offers under a name given by its mark,
// run without arguments by buttons and dialogs.

#include "framework/plugins/member_access.h"

#include <string>

namespace framework::plugins {

// The command mark of a method: m.Method<&Self::Confirm>("Confirm", CmdAttribute("confirm")).
class CmdAttribute : public Mark {
public:
    explicit CmdAttribute(std::string name) : CmdName(std::move(name)) {}
    std::string CmdName;
};

// A class that offers commands implements this and marks its command methods.
class ICammandProvider {
public:
    virtual ~ICammandProvider() = default;
};

// One method bound to its provider. It holds the provider weakly: once the
// provider is gone, running does nothing. An empty command runs nothing.
class Cammand {
public:
    Cammand() = default;
    Cammand(engine::Tracked& provider, const MemberInfo& method) : provider_(provider), method_(&method) {}

    void operator()() const;
    explicit operator bool() const { return method_ != nullptr; }
    // Equal when they bind the same method to the same provider.
    friend bool operator==(const Cammand& a, const Cammand& b) {
        return a.method_ == b.method_ && a.provider_ == b.provider_;
    }

private:
    engine::Ref<engine::Tracked> provider_;
    const MemberInfo* method_ = nullptr;
};

namespace CammandsExt {
// The provider's first command method whose mark carries exactly that name,
// bound to it; an empty command when none does.
Cammand GetCammand(engine::Tracked& cmdProvider, std::string_view cmd);
}  // namespace CammandsExt

}  // namespace framework::plugins
