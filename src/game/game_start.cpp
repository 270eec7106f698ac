/*
 * Points the hooks of the map, economy, story, revive, customer and result layers at the services
 * that answer them, then boots the application. StartGame installs the device services and the
 * hooks before it launches, so they are in place when Launch runs. The economy, the revive offer
 * and the result screens share the same three video helpers and so the same AdMgr. The video,
 * frame-rate and save hooks look their singleton up at each call, so they can be installed before
 * it exists.
 */
#include "game/game_start.h"

#include "devtools/developer_tools.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/economy/gain_anims.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/map/main_panel.h"
#include "meta/map/map_tables.h"
#include "meta/map/set_name_panel.h"
#include "meta/rewards/rate_tool.h"
#include "meta/rewards/reward_services.h"

#include "story/customer/npc_base.h"
#include "story/data/story_flag_migration.h"
#include "story/opening/launch_story.h"
#include "story/start/story_start.h"

#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/script_localization.h"
#include "playerdata/progress/achievement_mgr.h"
#include "shell/app/game_system.h"
#include "shell/app/server_config.h"
#include "shell/app/shell_hooks.h"
#include "shell/login/device_setup.h"
#include "shell/net/ad_mgr.h"
#include "shell/net/http_mgr.h"

#include "gameplay/customers/customer_mgr.h"
#include "gameplay/results/result_hooks.h"
#include "gameplay/revive/revive_offer.h"
#include "gameplay/running/game_logic.h"

namespace game {
namespace {

using shell::AdMgr;

// False also while there is no ad manager, so callers see a missing service as no video loaded.
bool VideoReady() {
    AdMgr* ads = AdMgr::Instance();
    return ads && ads->IsRewardAdLoaded();
}

bool ShowVideo() {
    AdMgr* ads = AdMgr::Instance();
    return ads && ads->ShowRewardAd();
}

int LastVideo() {
    AdMgr* ads = AdMgr::Instance();
    return ads ? ads->curShowRewardAdIndex : -1;
}

// Videos watched to the end, as the achievement counts them.
int VideosWatched() {
    playerdata::AchievementMgr* achievements = playerdata::AchievementMgr::current();
    // Reads as 0 watched while there is no achievement manager.
    return achievements ? achievements->GetCurCount(int(playerdata::AchievementID::Finish_Many_Video)) : 0;
}

// The map tells the opening story at the first launch (its end names the first
// stall) and carries an older save's story progress over.
void JoinOpeningStory() {
    meta::map::MapHooks::adaptStoryFlags = story::AdaptLegacyStoryFlags;
    meta::map::MapHooks::startLaunchStory = [](engine::Object& made) {
        if (auto* opening = made.Get<story::LaunchStoryUI>()) opening->Go();
    };
    story::LaunchStoryUI::openStoreNaming = [] {
        // The store number travels through a static, so it is written before OpenPop can create
        // the panel.
        meta::map::SetNamePanel::sGameType = gamecore::StoreNumber{101};
        meta::OpenPop("prefab/main/set_name", "set_name_panel");
    };
}

// A story visitor's payment flies as the economy's coins do.
void JoinVisitorsPayment() {
    story::NpcBase::flyCoins = [](engine::Object& coins, glm::vec3 from) {
        if (auto* anim = coins.Get<meta::AddCoinAnim>()) anim->Go(from.x, from.y, from.z);
    };
}

}  // namespace

// The layers' own installers run first, so where one of them sets a hook that is also assigned
// below, the assignment here wins.
void InstallServiceHooks() {
    meta::map::InstallMapHooks();    // the stages tell the map how it was entered
    meta::InstallShopsAndRewards();  // the map's shop, wheel, box, video and rating buttons
    story::InstallStoryHooks();      // the story's words, and which chapters a level still tells
    JoinOpeningStory();
    JoinVisitorsPayment();

    using meta::EconomyHooks;
    EconomyHooks::isRewardAdLoaded = VideoReady;
    EconomyHooks::showRewardAd = ShowVideo;
    EconomyHooks::curShowRewardAdIndex = LastVideo;
    EconomyHooks::executeHighFps = [] {
        if (auto* system = shell::LumoGameSystem::Instance()) system->ExecuteHighFps();
    };
    EconomyHooks::setLowFps = [](int fps, bool now) {
        if (auto* system = shell::LumoGameSystem::Instance()) system->SetLowFPS(fps, now);
    };
    // A level counts as running for as long as GameLogic has a current object.
    EconomyHooks::inGameStage = [] { return gameplay::GameLogic::current() != nullptr; };
    EconomyHooks::trySaveUserData = [] {
        if (shell::HttpMgr* http = shell::HttpMgr::Instance()) http->TrySaveUserDataToServer(false);
    };

    gameplay::ReviveServices& revive = gameplay::ReviveServices::Installed();
    // Read from ServerConfig at each call, so a value that changes after installation still takes
    // effect.
    revive.forbiddenPrice = [] { return shell::ServerConfig.reviveForbiddenDiamond; };
    revive.adReviveLimit = [] { return shell::ServerConfig.adReviveLimit; };
    revive.videosWatched = VideosWatched;
    revive.isVideoReady = VideoReady;
    revive.showVideo = ShowVideo;
    revive.currentVideoIndex = LastVideo;
    revive.openDiamondShop = meta::GetDiamond;

    // The customer looks a player has unlocked join the counter's crowd.
    gameplay::CustomerMgr::opening().isUnlocked = [](std::string_view key) {
        // A key that was never stored reads as false, so a look stays locked until its key is
        // saved as true.
        return playerdata::UserDefaults::GetBool(key, false);
    };
    gameplay::CustomerMgr::opening().isHiddenStore = meta::map::IsHiddenStore;
    gameplay::CustomerMgr::opening().tip = [](std::string_view term) {
        return playerdata::ScriptLocalization::Term(term);
    };

    gameplay::ResultHooks& results = gameplay::InstalledResultHooks();
    results.rewardAdReady = VideoReady;
    // Joins showing and naming the video in one call: if the video shows and its index is 3 the
    // result is 3, otherwise -1. The index is read only after ShowVideo succeeds, so a failed
    // attempt cannot return the index of an earlier video.
    results.showRewardAd = [] { return ShowVideo() ? LastVideo() : -1; };
    results.currentRewardAd = LastVideo;
    results.gotoRate = meta::GotoRate;
    results.shareReward = [] { return shell::ServerConfig.shareReward; };
    results.showRewardCoins = [](engine::Object& panel, int coins) {
        if (auto* reward = panel.Get<meta::GetRewardPanel>()) reward->SetCoin(coins, false);
    };
    // Copies the hook as it stands now, so this has to follow the assignment of setLowFps above;
    // replacing that hook later does not change this one.
    results.setIdleFrameRate = EconomyHooks::setLowFps;
}

// The caller owns the returned boot. If a step here throws, the unique_ptr destroys the boot on
// the way out, but hooks already assigned stay set.
std::unique_ptr<shell::GameBoot> StartGame(engine::World& world, engine::AssetLibrary& library,
                                           platform::backend::BackendConnection& backend,
                                           const GamePlace& place, std::string_view language) {
    auto boot = std::make_unique<shell::GameBoot>(world, library, backend, language);
    shell::login::InstallDeviceServices(world, place.dataFolder, place.settingsFile);
    InstallServiceHooks();
    boot->Launch();
    if (place.developer) devtools::InstallDeveloperTools(world, library);
    return boot;
}

}  // namespace game
