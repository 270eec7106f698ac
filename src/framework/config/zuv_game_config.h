#pragma once
// The identifiers of the outside game platform: package identifiers, the
// application identifiers and keys of the social platforms, and the login
// servers. None of them is built into the program: they are read from the
// section "platform" of the settings file "game_platform.txt" in the data
// folder, supplied with the installation, and are empty (ports 443) when not
// given. Bound like the framework configuration, by priority tags.

#include "framework/config/config_file.h"
#include "framework/config/priority_tags.h"

#include <memory>
#include <string>
#include <string_view>

namespace framework {

class ZuvGameConfig : public PriorityTags<ZuvGameConfig> {
public:
    static constexpr std::string_view kSettingsFile = "game_platform.txt";
    static constexpr std::string_view kSection = "platform";

    explicit ZuvGameConfig(ConfigFile settings = {});
    virtual ~ZuvGameConfig() = default;

    static ZuvGameConfig& Instance();
    // The framework's binding reads the settings file of the data folder.
    static std::unique_ptr<ZuvGameConfig> bindGameConfig(PriorityBase ter);
    static std::unique_ptr<ZuvGameConfig> bindGameConfig(Priority1 ter);
    static std::unique_ptr<ZuvGameConfig> bindGameConfig(Priority2 ter);
    static std::unique_ptr<ZuvGameConfig> bindGameConfig(Priority3 ter);
    static std::unique_ptr<ZuvGameConfig> bindGameConfig(Priority4 ter);
    static std::unique_ptr<ZuvGameConfig> bindGameConfig(Priority5 ter);

    virtual std::string androidBundleIdentifier() const { return Text("androidBundleIdentifier"); }
    virtual std::string iOSBundleIdentifier() const { return Text("iOSBundleIdentifier"); }
    virtual std::string lumoAppID() const { return Text("lumoAppID"); }
    virtual std::string lumoAppKey() const { return Text("lumoAppKey"); }
    virtual std::string kelvraAppID() const { return Text("kelvraAppID"); }
    virtual std::string kelvraAppKey() const { return Text("kelvraAppKey"); }
    virtual std::string brolKey() const { return Text("brolKey"); }
    virtual std::string analyticsAppKey() const { return Text("analyticsAppKey"); }
    virtual std::string serviceAppID() const { return Text("serviceAppID"); }
    virtual std::string ticketName() const { return "brol_login_vusk"; }
    virtual std::string testSvr() const { return Text("testSvr"); }
    virtual std::string devSvr() const { return Text("devSvr"); }
    virtual std::string releaseSvr() const { return Text("releaseSvr"); }
    virtual std::string verifySvr() const { return Text("verifySvr"); }
    virtual std::string prereleaseSvr() const { return Text("prereleaseSvr"); }
    virtual int testSvrPort() const { return Port("testSvrPort"); }
    virtual int devSvrPort() const { return Port("devSvrPort"); }
    virtual int releaseSvrPort() const { return Port("releaseSvrPort"); }
    virtual int verifySvrPort() const { return Port("verifySvrPort"); }
    virtual int prereleaseSvrPort() const { return Port("prereleaseSvrPort"); }
    // "http://" host ":10001/upload_file.php" for the setting uploadLogHost; empty without it.
    virtual std::string uploadLogUrl() const;

private:
    std::string Text(std::string_view key) const;
    int Port(std::string_view key) const;

    ConfigFile settings_;
};

}  // namespace framework
