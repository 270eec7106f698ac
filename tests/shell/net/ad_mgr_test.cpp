// The reward-video manager over a scripted service: setting up once, the
// placements from the settings and the load requests of a ready test.

#include "shell/net/ad_mgr.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include "engine/scene/world.h"
#include "platform/backend/ini_text.h"
#include "platform/services/device_services.h"
#include "platform/services/service_settings.h"
#include "support/scripted_video.h"

#include <gtest/gtest.h>

namespace {

// Puts a scripted reward-video service in place of the installed ones and keeps those in previous,
// to be given back afterwards. The service table owns the script; video is a plain pointer for
// setting it up and counting its loads.
class AdMgrTest : public testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<test::ScriptedVideo>();
        video = owned.get();
        platform::services::DeviceServices services;
        services.rewardVideo = std::move(owned);
        previous = platform::services::InstallServices(std::move(services));
    }
    void TearDown() override {
        // The world goes first, so that the managers in it are destroyed while the scripted
        // service is still installed.
        world.reset();
        platform::services::InstallServices(std::move(previous));
        platform::services::InstallServiceSettings({});
    }
    shell::AdMgr& Make(const char* name = "AdMgr") { return world->CreateObject(name).Add<shell::AdMgr>(); }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    test::ScriptedVideo* video = nullptr;
    platform::services::DeviceServices previous;
};

TEST_F(AdMgrTest, ASecondSetUpOnlyWarnsAndAnEarlyReadyTestSetsUp) {
    shell::AdMgr& first = Make();
    first.Init();
    first.Init();  // a warning, no error
    shell::AdMgr& fresh = Make("AdMgr 2");
    world->Step(0.02);
    // After a step the newer manager is the shared instance, although the first still exists.
    EXPECT_EQ(shell::AdMgr::Instance(), &fresh);
    // Init was never called on this manager; asking whether an ad is loaded does the set-up
    // itself.
    EXPECT_FALSE(fresh.IsRewardAdLoaded());
    EXPECT_TRUE(fresh.isInited);
}

TEST_F(AdMgrTest, TheNetworkIdsAndKeyAreSettingsAndEveryUnreadyPlacementIsAskedToLoad) {
    auto ini = platform::backend::ParseIni(
        "[ids]\nvideo_app = a1\nvideo_key = 0123456789abcdef0123456789abcdef\n"
        "video_placement_1 = p1\nvideo_placement_2 = p2\nvideo_placement_3 = p3\n",
        "settings.ini");
    auto settings = platform::services::ReadServiceSettings(ini);
    EXPECT_EQ(settings.ids.videoApp, "a1");
    EXPECT_EQ(settings.ids.videoKey, "0123456789abcdef0123456789abcdef");
    platform::services::InstallServiceSettings(settings);
    shell::AdMgr& ads = Make();
    ads.Init();
    // The placements keep the order of their numbered keys, and the layer names below depend on
    // that position: p2 is second.
    EXPECT_EQ(ads.ids().placements, (std::vector<std::string>{"p1", "p2", "p3"}));
    EXPECT_EQ(ads.GetLayerName("p2"), "(second layer: p2)");
    EXPECT_EQ(ads.GetLayerName("zz"), "(unknown layer: zz)");

    int loading = 0;
    auto record = std::make_shared<gamecore::GameEventHandler>();
    record->eventID = std::string(gamecore::GameEvent::Reward_Ad_Loading);
    // The comma operator counts the event and then returns false.
    record->handler = [&loading](const gamecore::EventPayload&) { return ++loading, false; };
    gamecore::GameDriver::Instance().AddHandler(record);

    video->available = false;
    // With no video available, all three placements are asked to load, and each request sends one
    // loading event.
    EXPECT_FALSE(ads.IsRewardAdLoaded());
    EXPECT_EQ(video->loads, 3);
    EXPECT_EQ(loading, 3);
    EXPECT_FALSE(ads.ShowRewardAd());  // nothing to show: all three asked again
    EXPECT_EQ(video->loads, 6);
    // The index stays at 0 because nothing was shown; it moves to 1 only with the successful show
    // below.
    EXPECT_EQ(ads.curShowRewardAdIndex, 0);

    video->available = true;
    // The answer is still false, since no placement was ready when asked. The first request makes
    // the video ready, so loads goes from 6 to 7 and not to 9; the next call finds it ready and
    // requests nothing.
    EXPECT_FALSE(ads.IsRewardAdLoaded());  // the first request loads; the rest are spared
    EXPECT_EQ(video->loads, 7);
    EXPECT_TRUE(ads.IsRewardAdLoaded());
    EXPECT_EQ(video->loads, 7);
    EXPECT_TRUE(ads.ShowRewardAd());
    EXPECT_EQ(ads.curShowRewardAdIndex, 1);
    // The handler refers to the local counter, so it has to be removed before the test returns.
    gamecore::GameDriver::Instance().RemoveHandler(record);
}

}  // namespace
