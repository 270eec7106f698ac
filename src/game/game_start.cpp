#include "game/game_start.h"

#include "devtools/developer_tools.h"

#include "meta/economy/economy_hooks.h"
#include "meta/map/main_panel.h"

#include "shell/app/game_system.h"
#include "shell/app/server_config.h"
#include "shell/app/shell_hooks.h"
#include "shell/data/user_defaults.h"
#include "shell/localization/script_localization.h"
#include "shell/login/device_setup.h"
#include "shell/net/ad_mgr.h"
#include "shell/net/http_mgr.h"
#include "shell/progress/achievement_mgr.h"

#include "gameplay/results/result_hooks.h"
#include "gameplay/revive/revive_offer.h"
#include "gameplay/running/game_logic.h"

#include "actions/effects/web_link.h"
#include "framework/ui/dialog.h"
#include "platform/services/service_settings.h"

namespace game {
namespace {

using shell::AdMgr;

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
    shell::AchievementMgr* achievements = shell::AchievementMgr::current();
    return achievements ? achievements->GetCurCount(int(shell::AchievementID::Finish_Many_Video)) : 0;
}

// The rating prompt: asked once; the game's store page is where a rating is given.
void GotoRate() {
    shell::UserDefaults::SetBool(shell::UserDefaults::Is_Hinted_Rate_App, true);
    const std::string& page = platform::services::CurrentServiceSettings().links.storePage;
    if (page.empty()) return;
    using framework::ui::DialogUtils::DialogType;
    framework::ui::DialogUtils::ShowTxtDialog(
        DialogType::Negative, shell::ScriptLocalization::Term("confirm_rate_no_reward"), true,
        [page] { effects::OpenWebLink(page); }, [] {}, true, false, false);
}

}  // namespace

void InstallServiceHooks() {
    meta::map::InstallMapHooks();  // the stages tell the map how it was entered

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
    EconomyHooks::inGameStage = [] { return gameplay::GameLogic::current() != nullptr; };
    EconomyHooks::trySaveUserData = [] {
        if (shell::HttpMgr* http = shell::HttpMgr::Instance()) http->TrySaveUserDataToServer(false);
    };

    gameplay::ReviveServices& revive = gameplay::ReviveServices::Installed();
    revive.forbiddenPrice = [] { return shell::ServerConfig.reviveForbiddenDiamond; };
    revive.adReviveLimit = [] { return shell::ServerConfig.adReviveLimit; };
    revive.videosWatched = VideosWatched;
    revive.isVideoReady = VideoReady;
    revive.showVideo = ShowVideo;
    revive.currentVideoIndex = LastVideo;
    revive.openDiamondShop = meta::GetDiamond;

    gameplay::ResultHooks& results = gameplay::InstalledResultHooks();
    results.rewardAdReady = VideoReady;
    results.showRewardAd = [] { return ShowVideo() ? LastVideo() : -1; };
    results.currentRewardAd = LastVideo;
    results.gotoRate = GotoRate;
    results.shareReward = [] { return shell::ServerConfig.shareReward; };
}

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
