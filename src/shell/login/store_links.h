#pragma once
// The game's pages outside it: its page in the game stores, its players'
// forum, the help pages and the invitation a player shares. A desktop has
// neither the stores' own apps nor a share sheet: a store opens in the
// browser, and a shared invitation goes to the clipboard.

#include <string>

namespace shell::login {

std::string GetPlatformName();
// The game's web page in the Android game store; rating happens there too.
const std::string& GetStoreUrl();
const std::string& GetRateUrl();
// The game's web page in the iOS store.
const std::string& GetAppStoreUrl();

// Opens the game's page in the store's own app, else `url` in the browser.
void GotoGameStore(const std::string& url);
// Opens the game's page in the phone maker's own app market where there is one; nothing otherwise.
void GotoMiStore();
void GotoCommunity();
// The help page of the player's language: simplified or traditional Chinese, or the one for all others.
const std::string& HelpInfoLink();
void GotoHelpInfo();

// The invitation: the share text, then the two stores' download links.
std::string ShareText();
// Shares the invitation; true once it is on the clipboard, so the screen that
// asked can say so beside its button.
bool DoShare();

}  // namespace shell::login
