// The game's pages outside it and the invitation a player shares.
#include "shell/login/store_links.h"

#include "playerdata/localization/localization.h"

#include "engine/scene/world.h"
#include "platform/services/device_services.h"
#include "platform/services/service_settings.h"
#include "platform/services/share.h"

#include <gtest/gtest.h>

namespace {

using playerdata::Localization;

// Installs made-up links and an active Localization for the link functions, which take no
// arguments and read both from global state. The destructor replaces services and settings with
// empty ones for the next test.
class StoreLinksTest : public testing::Test {
protected:
    StoreLinksTest() {
        platform::services::ServiceSettings settings;
        settings.links.help = "https://help.example.net/all";
        settings.links.helpCn = "https://help.example.net/cn";
        settings.links.helpTw = "https://help.example.net/tw";
        settings.links.storePage = "https://store.example.net/app/77";
        settings.links.appStorePage = "https://apps.example.net/id77";
        platform::services::InstallServiceSettings(settings);
        texts.MakeActive();
    }
    ~StoreLinksTest() override {
        platform::services::InstallServices({});
        platform::services::InstallServiceSettings({});
    }
    engine::World world;  // the tip that the invitation was copied shows in it
    // The languages other than English have no texts, but they have to be listed for SetLanguage
    // to accept them; the help link depends on the language alone.
    Localization texts{{{"en",
                         {{"share_content_2", "Cook with me!"},
                          {"share_android_download", "Android: "},
                          {"share_ios_download", "iPhone: "},
                          {"tips_copy_success", "Copied!"}}},
                        {"zh-Hans", {}},
                        {"zh-Hant", {}},
                        {"ja", {}}},
                       "en"};
};

TEST_F(StoreLinksTest, HelpOpensThePageOfThePlayersLanguage) {
    const std::pair<const char*, const char*> pages[] = {{"zh-Hans", "https://help.example.net/cn"},
                                                         {"zh-Hant", "https://help.example.net/tw"},
                                                         {"ja", "https://help.example.net/all"},
                                                         {"en", "https://help.example.net/all"}};
    // The two Chinese variants have pages of their own. Japanese and English share the general
    // page, which shows the fallback for a language without one.
    for (auto [language, page] : pages) {
        ASSERT_TRUE(texts.SetLanguage(language));
        EXPECT_EQ(shell::login::HelpInfoLink(), page) << language;
    }
}

TEST_F(StoreLinksTest, TheInvitationCarriesBothStoresLinksToTheShareSheet) {
    std::vector<std::string> shared;
    platform::services::DeviceServices services;
    // The callback takes the place of the clipboard and keeps the text. Its true reports that the
    // copy succeeded.
    services.share = std::make_unique<platform::services::ClipboardShare>([&](const std::string& text) {
        shared.push_back(text);
        return true;
    });
    platform::services::InstallServices(std::move(services));

    shell::login::DoShare();
    // Stops the test if nothing was shared, since shared[0] below would then read outside the
    // vector.
    ASSERT_EQ(shared.size(), 1u);
    // The message is put together from the current language's texts: the greeting, then each
    // store's label with its link, set apart by blank lines.
    EXPECT_EQ(shared[0],
              "Cook with me! \n\nAndroid: https://store.example.net/app/77\n\niPhone: "
              "https://apps.example.net/id77");
    // Rating has no link of its own; it leads to the store page.
    EXPECT_EQ(shell::login::GetRateUrl(), shell::login::GetStoreUrl());
}

}  // namespace
