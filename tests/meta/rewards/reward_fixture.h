#pragma once
// The economy's screens with the reward-video manager over a video service
// that the test drives; a showing ends when the test closes it, after as
// much real time as the test lets pass.

#include "meta/economy/economy_fixture.h"

#include "meta/shop/shop_mgr.h"

#include "shell/net/ad_mgr.h"

#include "support/scripted_video.h"

#include "engine/render/camera.h"
#include "framework/core/system_manager.h"
#include "framework/ui/dialog.h"
#include "platform/services/device_services.h"

namespace test {

class RewardScreens : public EconomyScreens {
protected:
    void SetUp() override {
        EconomyScreens::SetUp();
        auto owned = std::make_unique<ScriptedVideo>();
        video = owned.get();
        platform::services::DeviceServices services;
        services.rewardVideo = std::move(owned);
        previous = platform::services::InstallServices(std::move(services));
        engine::Object& holder = world.CreateObject("AdMgr");
        world.KeepAcrossLoads(holder);
        ads = &holder.Add<shell::AdMgr>();
        ads->Init();
        meta::EconomyHooks::isRewardAdLoaded = [] { return shell::AdMgr::Instance()->IsRewardAdLoaded(); };
        meta::EconomyHooks::showRewardAd = [] { return shell::AdMgr::Instance()->ShowRewardAd(); };
        meta::EconomyHooks::curShowRewardAdIndex = [] {
            return shell::AdMgr::Instance()->curShowRewardAdIndex;
        };
        meta::ShopMgr::InstallHooks();
        // The system dialogs' layer above the stage, and the tip loaded before any tap needs it.
        engine::Object& dialogs = world.CreateObject("system pops", nullptr, true);
        world.KeepAcrossLoads(dialogs);
        dialogs.Add<engine::Canvas>().sortingOrder = 400;
        dialogs.rect()->SetSizeDelta({1334, 750});
        framework::SystemManager::getInstance()->PopManager().Initialize(dialogs);
        engine::Object& camera = world.CreateObject("main camera");
        world.KeepAcrossLoads(camera);
        camera.Add<engine::Camera>();
        ASSERT_TRUE(RunUntil([] { return framework::ui::UIOverlay::Instance().SimpleTips() != nullptr; }));
        // A new player's starting coins and cakes would hide what a screen gave.
        data.SetUserCoin(0);
        data.UpdateGamePropCount(playerdata::UserDefaults::Prop_Dan_Gao,
                                 -data.GetGamePropCount(playerdata::UserDefaults::Prop_Dan_Gao));
        Frames(1);
    }
    void TearDown() override {
        meta::EconomyHooks::showCoinShop = nullptr;
        EconomyScreens::TearDown();
        platform::services::InstallServices(std::move(previous));
    }

    // Shows the film for `seconds` of real time, then closes it.
    void Watch(double seconds, bool watched = true) {
        ASSERT_TRUE(video->showing);
        for (double left = seconds; left > 1e-9; left -= 0.1) world.Step(std::min(0.1, left));
        video->Close(watched);
        Frames(2);  // the close is handled on the next frame
    }
    void FireClosed() {
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Reward_Ad_Closed_And_Need_Reward);
    }
    template <class T>
    bool IsOpen() {
        return ShownPanel<T>(Pops()) != nullptr;
    }

    ScriptedVideo* video = nullptr;
    shell::AdMgr* ads = nullptr;
    platform::services::DeviceServices previous;
};

}  // namespace test
