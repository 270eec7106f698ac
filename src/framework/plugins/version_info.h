#pragma once
// The application's version number, sent with server requests and shown in
// the settings panel.

namespace framework {

struct VersionInfo {
    static constexpr int Version = 314;
};

}  // namespace framework
