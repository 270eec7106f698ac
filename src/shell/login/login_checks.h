#pragma once
// Small questions the login flow asks in many places: the language, whether
// consent is still needed, and the tip and link helpers of its screens.

#include <string>
#include <string_view>

namespace shell::login {

// The game speaks simplified Chinese, or traditional Chinese.
bool IsLanguageCN();
bool IsLanguageCNTW();
// The age check runs at every launch.
inline bool IsNeedGdFcm() { return true; }
// The launch cover shows its three notices on healthy play at every launch.
inline bool IsNeedGdTips() { return true; }
// Asked by the map's entry sequence: true until the first level has a star.
bool IsNeedGdSm();

// A tip with the term's text in the middle of the screen for 2.6 seconds.
void ShowTip(std::string_view term);

// The legal links, in the player's language; empty when not set.
const std::string& TermsLink();
const std::string& PrivacyLink();
const std::string& KidsPrivacyLink();
// Opens a web link; false (and nothing opened) for an empty or non-web one.
bool OpenLink(const std::string& url);

}  // namespace shell::login
