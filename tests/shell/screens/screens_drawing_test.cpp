// Draws every screen of the login and account flow as a player would see it,
// in English and in a language of long words and one of CJK script, and keeps
// the pictures beside the test binary.
#include "screens_fixture.h"

#include "engine/scene/template.h"
#include "platform/services/reward_video.h"
#include "platform/services/service_settings.h"
#include "shell/screens/login_panel.h"

namespace {

class ScreensDrawingTest : public test::ScreensTest {
protected:
    void ShowScreen() {
        engine::Object& canvas = world.CreateObject("screen", nullptr, true);
        canvas.Add<engine::Canvas>();
        auto source = std::dynamic_pointer_cast<const engine::Template>(
            library().Load(engine::Template::kKind, "prefab/login|login_panel"));
        screen = world.Instantiate(*source, &canvas).Get<shell::LoginPanel>();
        ASSERT_TRUE(RunUntil([&] { return screen->ready(); }));
        Frames(20);
    }
    void Pop(std::string bundle, std::string name) {
        auto pop =
            std::make_shared<framework::ui::PopLayout>(std::move(bundle), std::move(name), "", true, false);
        pop->isBlurBackGround = false;
        pop->show();
        RunUntil([&] { return pop->IsInited(); });
        Frames(40);  // the entry animation ends
        pops.push_back(pop);
    }
    void CloseAll() {
        for (auto& pop : pops) pop->dispose(false);
        pops.clear();
        Frames(5);
    }
    // A pixel's channels summed, to tell a drawn panel from the backdrop.
    int Brightness(int x, int y) const {
        uint32_t p = Pixel(x, y);
        return int(p >> 24 & 0xff) + int(p >> 16 & 0xff) + int(p >> 8 & 0xff);
    }

    shell::LoginPanel* screen = nullptr;
    std::vector<std::shared_ptr<framework::ui::PopLayout>> pops;
};

TEST_F(ScreensDrawingTest, EveryScreenOfTheFlowInThreeLanguages) {
    // With every legal link set, so that their rows show.
    platform::services::ServiceSettings settings;
    auto& links = settings.links;
    links.terms = links.termsCn = links.privacy = links.privacyCn = links.kidsPrivacyCn = links.icp =
        "https://example.net/";
    platform::services::InstallServiceSettings(settings);
    playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Gd_Privacy_Done, true);
    shell::LoginPanel::entryType = shell::LoginEntryType::Log_Out;
    ShowScreen();
    for (std::string language : {"en", "de", "zh-Hans"}) {
        texts->SetLanguage(language);
        Frames(2);
        DrawFrame();
        Keep("login_" + language);
        // The cream panel of a pop-up covers the middle of the street.
        int street = Brightness(667, 300);
        Pop("prefab/gd", "gd_privacy_panel");
        DrawFrame();
        Keep("consent_" + language);
        EXPECT_NE(Brightness(667, 300), street);
        CloseAll();
        for (auto [bundle, name] : {std::pair{"prefab/main/setting", "setting_panel"},
                                    {"prefab/main/setting", "language_setting_panel"},
                                    {"prefab/main/setting", "setting_login_panel"},
                                    {"prefab/main/connection", "connection_panel"},
                                    {"prefab/main/login_info", "delete_confirm_panel"}}) {
            Pop(bundle, name);
            DrawFrame();
            Keep(std::string(name) + "_" + language);
            CloseAll();
        }
        LogIn(playerdata::LoginType::Lumo, "UID_5f3a9c21");
        Pop("prefab/main/login_info", "login_info_panel");
        DrawFrame();
        Keep("login_info_panel_" + language);
        CloseAll();
        LogIn(playerdata::LoginType::None, "");
    }
    platform::services::InstallServiceSettings({});
}

TEST_F(ScreensDrawingTest, TheRewardInterludeMidway) {
    platform::services::InterludeVideo video(world);
    bool closed = false;
    platform::services::VideoCallbacks callbacks;
    callbacks.closed = [&] { closed = true; };
    video.SetCallbacks(callbacks);
    video.Init();
    video.Load();
    video.Show();
    for (int i = 0; i < 150; ++i) world.Step(1.0 / 60);
    DrawFrame();
    Keep("reward_interlude");
    EXPECT_FALSE(closed);
    for (int i = 0; i < 200; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(closed);
}

}  // namespace
