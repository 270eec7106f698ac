#include "gallery_tours.h"

#include "recipe.h"
#include "screens.h"
#include "tappable.h"

#include "gamecore/level/game_level.h"
#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"
#include "gameplay/conditions/no_condition_hint.h"
#include "gameplay/guide/guide.h"
#include "gameplay/kit/station.h"
#include "gameplay/panel/game_common_ui.h"
#include "gameplay/results/balance_lose.h"
#include "gameplay/results/balance_win.h"
#include "gameplay/results/endless_balance.h"
#include "gameplay/revive/revive_panel.h"
#include "gameplay/running/game_logic.h"
#include "meta/economy/user_assets_ui.h"
#include "meta/levels/endless_level_detail_panel.h"
#include "meta/levels/level_detail_panel.h"
#include "meta/levels/level_list_panel.h"
#include "meta/levels/prop_choose_ui.h"
#include "meta/map/main_panel.h"
#include "meta/map/map_layout.h"
#include "meta/map/map_store_btn.h"
#include "meta/map/map_tables.h"
#include "meta/map/set_name_panel.h"
#include "meta/shop/shop_panel.h"
#include "meta/shop/shop_prop_panel.h"
#include "meta/upgrades/upgrade_item.h"
#include "meta/upgrades/upgrade_panel.h"
#include "playerdata/data/lesson_levels.h"
#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "shell/app/server_config.h"
#include "shell/screens/gd_privacy_panel.h"
#include "shell/screens/login_panel.h"
#include "shell/screens/setting_login_panel.h"
#include "shell/screens/setting_panel.h"
#include "shell/stages/pause_panel.h"
#include "story/book/story_book_pages.h"
#include "story/book/story_dui_hua_list.h"
#include "story/dialogue/npc_dui_hua.h"
#include "story/opening/launch_story.h"

#include "framework/config/app_context.h"
#include "framework/ui/panel_steps.h"
#include "framework/ui/pop_layout.h"

#include "engine/anim/skeleton.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <tuple>

namespace playtest {
namespace {

using gamecore::LevelNumber;
using gamecore::LevelState;
using playerdata::UserDataMgr;
using playerdata::UserDefaults;

constexpr int kFirstGameGuide = 1000;  // the map's pointer to the first stall, shown until it is followed
constexpr int kSavedLevel = 110;       // where the screens' save stands: the first stall well under way
constexpr int kTimedLevel = 109;       // played against the clock, with no visitor
constexpr double kLongestStationWait = 60;  // real seconds of play for a station to get to work
constexpr double kRushSeconds = 40;         // a kitchen's picture is taken this far into the level,
constexpr double kLeastRushSeconds = 15;    // and at least this far into its rush
constexpr double kLongestVisit = 300;       // seconds a story visitor may hold the rush back
constexpr double kStoryPageSeconds = 4;
constexpr double kMapReachedBy = 12;  // seconds from the launch: the longest way to the map takes 9.4

// Closes each pop-up that opens by itself, `count` of them; with Take it is
// photographed first, named by its template ("popup_daily_reward_panel").
void CloseGreeters(Album& album, int count, Shots shots) {
    for (int i = 0; i < count; ++i) {
        RunUntil(album.session(), [&] { return !album.Pops().empty(); }, 5);
        auto pops = album.Pops();
        if (pops.empty()) throw Lost(fmt::format("only {} of {} pop-ups greeted the player", i, count));
        album.Wait(1);
        framework::ui::PopLayout* pop = pops.back()->GetPopLayout();
        if (shots == Shots::Take) album.Shot("popup_" + (pop ? pop->resName : std::string("greeting")));
        album.Close(*pops.back());
    }
}

meta::map::MainPanel& Map(Album& album) {
    auto* map = Shown<meta::map::MainPanel>(album.world());
    if (!map) throw Lost("the map is not on screen");
    return *map;
}

engine::Object* ObjectOf(const engine::Ref<engine::Button>& button) {
    return button ? &button->object() : nullptr;
}

// What the first-level launch asks of a new player: consent, the guest login,
// the six pages of the opening story and the naming of the stall; then the
// tutorial of the first level, its win and the map that follows.
void FirstLaunch(Album& album) {
    LaunchWithSave(album, 0);
    engine::World& world = album.world();
    auto* consent = RunUntilShown<shell::GdPrivacyPanel>(album.session());
    if (!consent) throw Lost("the consent screen did not come up");
    album.Wait(1);
    album.Shot("screen_consent");
    album.Press(ObjectOf(consent->comfirmBtn), "consent's agree button");
    auto* login = RunUntilShown<shell::LoginPanel>(album.session());
    if (!login) throw Lost("the login screen did not come up");
    album.Wait(1);
    album.Shot("screen_login");
    album.Press(ObjectOf(login->startBtn), "play as guest");

    for (int page = 1; page <= 6; ++page) {
        story::LaunchStoryPage* shown = nullptr;
        RunUntil(album.session(), [&] {
            shown = Shown<story::LaunchStoryPage>(
                world, [page](const story::LaunchStoryPage& p) { return p.index == page && !p.isExited; });
            return shown != nullptr;
        });
        if (!shown) throw Lost(fmt::format("the opening story's page {} did not come up", page));
        album.Wait(kStoryPageSeconds);
        album.Shot(fmt::format("screen_story_{}", page));
        engine::Ref<story::LaunchStoryPage> held(shown);
        // A tap ends the typing; the next turns the page.
        for (int tap = 0; tap < 3 && held && !held->isExited; ++tap) {
            if (held->tapArea) album.Press(held->tapArea.get(), "the story page");
            album.Wait(0.5);
        }
    }
    auto* naming = RunUntilShown<meta::map::SetNamePanel>(album.session());
    if (!naming) throw Lost("the naming of the stall did not come up");
    album.Wait(1);
    album.Shot("screen_naming");
    // A name is asked for before the stall can be named.
    album.Press(ObjectOf(naming->okBtn), "the naming's confirm button, with no name typed");
    album.Wait(0.5);
    album.Shot("tip_naming_empty");
    album.TypeInto("input", "Lantern Cakes");
    album.Wait(0.5);
    album.Shot("screen_naming_typed");
    album.Press(ObjectOf(naming->okBtn), "the naming's confirm button");

    // The map points at the first stall; its level list and start panel lead into the tutorial.
    auto* map = RunUntilShown<meta::map::MainPanel>(album.session());
    if (!map) throw Lost("the map did not come up after the naming");
    album.Wait(2);
    album.Shot("screen_map_first_launch");
    // The pointer leads into the first level and its tutorial.
    // The guide's overlay hands the press on.
    if (!map->jianBingBtn || !map->jianBingBtn->tapArea ||
        !album.finger().Press(map->jianBingBtn->tapArea->object(), false, true))
        throw Lost("the first stall cannot be pressed through its guide");
    if (!RunUntil(album.session(), [] { return gameplay::GameLogic::current() != nullptr; }))
        throw Lost("the first stall did not open its first level");
    album.Wait(12);
    album.Shot("screen_level_tutorial");
}

// The map and every pop-up that its buttons open, on a save well into the first stall.
void MapScreens(Album& album) {
    LaunchWithSave(album, kSavedLevel, Greeting::NewDay, Shots::Take);  // a guest, warned at the login
    engine::World& world = album.world();
    // A new day greets the player with the login reward, and the wheel's free spin after it.
    CloseGreeters(album, 2, Shots::Take);
    album.Shot("screen_map");

    meta::map::MainPanel& map = Map(album);
    album.OpenShotClose(ObjectOf(map.achievementBtn), "popup_achievements");
    album.OpenShotClose(ObjectOf(map.taskBtn), "popup_tasks");
    album.OpenShotClose(ObjectOf(map.daZhuanPanBtn), "popup_wheel");
    album.OpenShotClose(ObjectOf(map.communityBtn), "popup_community");

    auto& shop = album.Open(ObjectOf(map.shopBtn), "the shop");
    album.Shot("popup_shop_boosters");  // the map's shop opens on the boosters
    if (auto* panel = shop.object().GetInChildren<meta::ShopPanel>(); panel && panel->coinTabBtn) {
        album.Press(&panel->coinTabBtn->object(), "the shop's coin tab");
        album.Wait(0.5);
        album.Shot("popup_shop_coins");
    }
    album.Close(shop);

    auto& settings = album.Open(ObjectOf(map.settingBtn), "the settings");
    album.Shot("popup_settings");
    if (auto* panel = settings.object().GetInChildren<shell::SettingPanel>()) {
        album.OpenShotClose(ObjectOf(panel->languageBtn), "popup_language");
        if (panel->logOnBtn && panel->logOnBtn->object().activeInHierarchy())
            album.OpenShotClose(ObjectOf(panel->logOnBtn), "popup_login_info");
    }
    album.Close(settings);

    auto& book = album.Open(ObjectOf(map.storyBookBtn), "the story book");
    album.Wait(1);
    album.Shot("popup_story_book");
    // The first visitor's page: its model, its name and its chapters.
    if (auto* head = book.object().GetInChildren<story::StoryBookNpcIcon>(); head && head->headBtn) {
        album.Press(&head->headBtn->object(), "the first visitor's head in the story book");
        album.Wait(1.5);
        album.Shot("popup_story_book_visitor");
    }
    album.Close(book);

    // The energy panel offers more only when some has been spent.
    UserDataMgr::Instance().SetUserEnergy(2);
    album.Wait(0.5);
    if (auto* assets = Shown<meta::UserAssetsUI>(world))
        album.OpenShotClose(ObjectOf(assets->addEnergyBtn), "popup_energy");

    // The first stall's level list, a level's start panel and the upgrades.
    auto& list = album.Open(
        map.jianBingBtn && map.jianBingBtn->tapArea ? &map.jianBingBtn->tapArea->object() : nullptr,
        "the first stall");
    album.Shot("popup_level_list");
    auto* levels = list.object().GetInChildren<meta::levels::LevelListPanel>();
    engine::Object* open = nullptr;
    if (levels)
        for (auto& item : levels->items)
            if (item && item->levelIndex.value == kSavedLevel && item->button) open = &item->button->object();
    auto& start = album.Open(open, "the open level in the list");
    album.Shot("popup_start_panel");
    auto* detail = start.object().GetInChildren<meta::levels::LevelDetailPanel>();
    // A locked booster's tip says where it opens.
    if (detail && detail->autoSendProp && !detail->autoSendProp->isOpen && detail->autoSendProp->eventBtn) {
        album.Press(&detail->autoSendProp->eventBtn->object(), "a locked booster");
        album.Wait(0.5);
        album.Shot("tip_start_panel_locked");
        if (detail->tipsUI) album.Press(&detail->tipsUI->object(), "the locked booster's tip");
    }
    // The diamond badge's tip says what earns them.
    if (detail && detail->diamondReward) {
        album.Press(ObjectOf(detail->diamondReward), "the start panel's diamond badge");
        album.Wait(0.5);
        album.Shot("tip_start_panel_diamonds");
        if (detail->tipsUI) album.Press(&detail->tipsUI->object(), "the diamond badge's tip");
    }
    auto& upgrades =
        album.Open(detail ? ObjectOf(detail->upgradeBtn) : nullptr, "the start panel's upgrades");
    album.Shot("popup_upgrades");
    // The confirmation of the open item that changes the most, so that its rows show too.
    if (auto* panel = upgrades.object().GetInChildren<meta::upgrades::UpgradePanel>()) {
        meta::upgrades::UpgradeItem* fullest = nullptr;
        for (auto& item : panel->items)
            if (item && item->tapBtn && item->IsOpen() && !item->IsMaxLevel() &&
                (!fullest || item->values.changes.size() > fullest->values.changes.size()))
                fullest = item.get();
        if (fullest) album.OpenShotClose(&fullest->tapBtn->object(), "popup_upgrade_confirm");
    }
    album.Close(upgrades);
    album.Close(start);
    album.Close(list);

    // The back key asks before leaving the game.
    auto before = album.Pops();
    engine::InputEvent back;
    back.kind = engine::InputEvent::Kind::Back;
    album.session().Push(back);
    album.Wait(1);
    auto after = album.Pops();
    if (after.size() <= before.size()) throw Lost("the back key asked nothing");
    album.Shot("popup_exit_confirm");
}

// On a day already greeted, a player who has done well is asked for a rating.
void RatingPrompt(Album& album) {
    LaunchWithSave(album, kSavedLevel, Greeting::RateAsked);
    CloseGreeters(album, 1, Shots::Take);
}

// A recipe that serves nobody: the bot then only takes the level's talk and tutorial.
class Idle : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override { return {}; }
    std::optional<Move> Next(engine::Object&) override { return std::nullopt; }
};

// Starts a level from its start panel, as a player does from the map.
void StartLevel(Album& album, int level) {
    UserDataMgr::Instance().SetUserEnergy(UserDataMgr::kMaxEnergy);
    StartFromPanel(album.session(), album.finger(), level, std::nullopt);
}

// A level's pause, then serving nobody until a customer leaves angry: the
// broken rule, the revive offer and the lost level.
void LevelScreens(Album& album) {
    LaunchWithSave(album, kSavedLevel);
    StartLevel(album, kTimedLevel);
    Idle idle;  // takes the tutorial and talk, if any, and serves nobody
    PlayLevel(album.session(), album.finger(), idle, 12, AtResult::Stay);
    album.Shot("screen_level_start");
    auto* ui = Shown<gameplay::GameCommonUI>(album.world());
    auto& pause = album.Open(ui ? ObjectOf(ui->pauseBtn) : nullptr, "the pause button");
    album.Shot("popup_pause");
    auto* panel = pause.object().GetInChildren<shell::PausePanel>();
    album.Press(panel ? ObjectOf(panel->resumeBtn) : nullptr, "resume");
    // An angry customer breaks the level's rule: the game points at the rule
    // and the culprit, and a tap on the hint brings the revive offer.
    auto* hint = RunUntilShown<gameplay::NoConditionHint>(album.session(), 5 * 60);
    if (!hint) throw Lost("no broken rule was pointed out while nobody was served");
    // The hint ignores taps until it has stood for a moment; the press comes after that.
    album.Wait(gameplay::NoConditionHint::kTapGuard + 0.25);
    album.Shot("screen_rule_broken");
    album.Press(hint->hintTapItem ? &hint->hintTapItem->object() : &hint->object(), "the rule's hint");
    auto* revive = RunUntilShown<gameplay::RevivePanel>(album.session());
    if (!revive) throw Lost("no revive offer came after the broken rule");
    album.Wait(1);
    album.Shot("popup_revive");
    album.Press(ObjectOf(revive->closeBtn), "the revive offer's close button");
    auto* lose = RunUntilShown<gameplay::BalanceLose>(album.session());
    if (!lose) throw Lost("the lost level's result did not come up");
    album.Wait(2);
    album.Shot("screen_lose");
}

// A level played to its win by the bot; back on the map, the mystery box.
void WinScreens(Album& album) {
    LaunchWithSave(album, kSavedLevel);
    StartLevel(album, kSavedLevel);
    // The level opens with a visitor's talk: the picture waits for its first line typed out in full.
    auto talking = [&] {
        auto* talk = Shown<story::NpcDuiHua>(album.world());
        return talk && talk->isStarted && talk->isCanTap;
    };
    if (!RunUntil(album.session(), talking)) throw Lost("the visitor did not speak as the level opened");
    album.Shot("screen_level_visitor");
    auto recipe = MakeRecipe("JianBing");
    if (!recipe) throw Lost("the first stall has no recipe");
    // The box comes after a run of wins; this is the last of them.
    UserDataMgr::Instance().smbxCheckCounter = 1 << 20;
    PlayResult result = PlayLevel(album.session(), album.finger(), *recipe, 20 * 60, AtResult::Stay);
    if (!result.passed) throw Lost("the bot did not win the level");
    album.Wait(2.5);
    album.Shot("screen_win");
    auto* win = Shown<gameplay::BalanceWin>(album.world());
    album.Press(win ? ObjectOf(win->CloseBtn) : nullptr, "the win's close button");
    auto* map = RunUntilShown<meta::map::MainPanel>(album.session());
    if (!map) throw Lost("the map did not come back after the win");
    RunUntil(album.session(), [&] { return !album.Pops().empty(); }, 5);
    if (album.Pops().empty()) throw Lost("no mystery box came after the win");
    album.Wait(1.5);
    album.Shot("popup_mystery_box");
}

// A short level that the bot wins with three stars, and its confetti; shared
// with a sharing reward from the server: the reward pop-up shows the coins it paid.
void ShareReward(Album& album) {
    constexpr int kThreeStarLevel = 103;
    LaunchWithSave(album, kThreeStarLevel);
    StartLevel(album, kThreeStarLevel);
    auto recipe = MakeRecipe("JianBing");
    if (!recipe) throw Lost("the first stall has no recipe");
    PlayResult result = PlayLevel(album.session(), album.finger(), *recipe, 20 * 60, AtResult::Stay);
    if (!result.passed || result.stars != 3) throw Lost("the bot did not win the level with three stars");
    album.Wait(2.5);
    album.Shot("screen_win_three_stars");  // the confetti falling, behind the ribbon
    auto* win = Shown<gameplay::BalanceWin>(album.world());
    if (!win || !win->shareBtn) throw Lost("the win has no share button");
    shell::ServerConfig.shareReward = 50;
    album.OpenShotClose(&win->shareBtn->object(), "popup_share_reward");
    shell::ServerConfig.shareReward = 0;
}

// The endless level to its result.
void EndlessScreens(Album& album) {
    const gamecore::StoreLevels& first = gamecore::AllStores().front();
    LaunchWithSave(album, first.last.value);
    CloseGreeters(album, 1, Shots::Take);  // the invitation to the endless level
    // The first stall done but for its endless level, the next one offers itself.
    for (auto* button : Map(album).object().GetAllInChildren<meta::map::MapStoreBtn>()) {
        if (button->gameType == gamecore::AllStores()[1].number && button->tapArea) {
            album.OpenShotClose(&button->tapArea->object(), "popup_unlock_store");
            break;
        }
    }

    StartLevel(album, first.last.value);
    album.Wait(10);
    album.Shot("screen_level_endless");
    auto recipe = MakeRecipe(first.key);
    if (!recipe) throw Lost("the first stall has no recipe");
    PlayResult result = PlayLevel(album.session(), album.finger(), *recipe, 20 * 60, AtResult::Stay);
    if (!result.ended) throw Lost("the endless level did not end");
    album.Wait(2.5);
    album.Shot("screen_endless_result");
}

// The first secret store's unlock offer, on a save past the level that
// reveals it: two of its six levels short of three stars, so the panel shows
// both the done marks and the ways there, and the unlock button greyed. No
// touch opens it while the store has no kitchen (the map refuses with a tip),
// so the tour opens it as the map's button would.
void SecretStoreScreens(Album& album) {
    constexpr gamecore::StoreNumber kSecretStore{402};
    LaunchWithSave(album, 437, Greeting::None, Shots::Take);  // past the guest's last level: a login
    UserDataMgr& data = UserDataMgr::Instance();
    data.ForceSetLevelState(LevelNumber(335), LevelState::Star1);
    data.ForceSetLevelState(LevelNumber(436), LevelState::Star2);
    album.Wait(1);
    album.Shot("screen_map_secret_store");
    size_t before = album.Pops().size();
    meta::map::OpenUnlockPanel(kSecretStore);
    RunUntil(album.session(), [&] { return album.Pops().size() > before; }, 5);
    if (album.Pops().size() <= before) throw Lost("the secret store's unlock offer did not open");
    album.Wait(1.5);
    album.Shot("popup_unlock_secret_store");
}

// The tip of a secret store's first visit, and its close clicked twice in a
// fifth of a second, as a player does whom the first click seemed to miss:
// the level list that comes up under the finger takes neither click, so no
// "Copied!" shows over it.
void SecretStoreTip(Album& album) {
    constexpr gamecore::StoreNumber kSecretStore{402};
    LaunchWithSave(album, 437);
    UserDataMgr& data = UserDataMgr::Instance();
    data.SetStoreUnlocked(kSecretStore);
    data.curChooseGameType = kSecretStore;
    size_t before = album.Pops().size();
    framework::ui::OpenPop("prefab/main/hidden_store_tips", "hidden_store_tips_panel");
    RunUntil(album.session(), [&] { return album.Pops().size() > before; }, 5);
    album.Wait(1);
    album.Shot("popup_secret_store_tip");
    auto* tip = Shown<meta::map::HiddenStoreTipsPanel>(album.world());
    auto point = tip && tip->closeBtn ? PointReaching(album.world(), tip->closeBtn->object()) : std::nullopt;
    if (!point) throw Lost("the secret store's tip has no close to press");
    album.session().Tap(*point);
    album.Wait(0.2);
    album.session().Tap(*point);
    album.Wait(1);
    album.Shot("screen_secret_store_tip_closed");
}

// The celebration of a store just unlocked, as its "New store open!" tip
// shows: the tip keeps clear of the stall it announces and of its name.
void StoreOpening(Album& album) {
    LaunchWithSave(album, 437);
    UserDataMgr::Instance().curChooseGameType = gamecore::StoreNumber{201};
    framework::ui::OpenPop("prefab/main/unlock_store", "unlock_store_anim_panel");
    album.Wait(3);
    album.Shot("popup_store_opening");
}

// Places the street as the map opens at a store: at the store's place in the
// table, then moved so that the screen's edges cut no stall badly.
void OpenStreetAt(engine::Object& content, int store) {
    gamecore::StoreNumber number(store);
    content.transform().SetLocalPosition(meta::map::MapInitPosAdapter::GetLocationShopPos(number));
    auto* opening = content.Get<meta::map::MapInitPosAdapter>();
    if (!opening) throw Lost("the street has no opening place");
    opening->KeepInView(number);
}

// The street past the cake shop, as far as a player gets, opened at each
// store: the festival and secret stores whether they can open yet, are hidden
// or wait for their kitchens, and what the screen's edges meet on the way.
void StreetScreens(Album& album) {
    LaunchWithSave(album, 437);
    UserDataMgr::Instance().ForceSetLevelState(LevelNumber(436), LevelState::Star2);
    album.Wait(4);  // the secret store beside the cake shop shows itself
    engine::Object* content = Map(album).object().Find("map/content");
    if (!content) throw Lost("the map has no street");
    for (const playerdata::StoreKeys& store : playerdata::AllStoreKeys()) {
        OpenStreetAt(*content, store.number);
        album.Wait(0.5);
        album.Shot(fmt::format("screen_map_street_{}", store.number));
    }
}

// Every secret store uncovered and still locked, each as the map redraws it
// once the level before it is passed: a dimmed stall under its padlock.
void SecretStreet(Album& album) {
    LaunchWithSave(album, 437);
    UserDataMgr& data = UserDataMgr::Instance();
    for (int store : {702, 1002, 1302, 1602})
        data.ForceSetLevelState(meta::map::HiddenAppearLevel(gamecore::StoreNumber(store)),
                                LevelState::Star1);
    engine::Object* content = Map(album).object().Find("map/content");
    if (!content) throw Lost("the map has no street");
    // The cake shop's neighbour is uncovering itself already; the others are redrawn as the map would be.
    for (auto* store : content->GetAllInChildren<meta::map::MapHideStoreBtn>())
        if (store->state() == meta::map::MapHideStoreBtn::State::Hidden) store->UpdateUI();
    album.Wait(4);  // each uncovers itself
    for (int store : {402, 702, 1002, 1302, 1602}) {
        OpenStreetAt(*content, store);
        album.Wait(0.5);
        album.Shot(fmt::format("screen_map_secret_{}", store));
    }
}

// The street as it opens once the first stall is finished, at the second one.
void SecondStall(Album& album) {
    LaunchWithSave(album, 201);
    album.Shot("screen_map_second_stall");
}

// Starts a level from its start panel with every booster the panel lets the
// player take, and cakes in stock, so that the whole prop bar shows; an
// endless level's panel offers three of the four. With `panelShot`, the panel
// is photographed with the boosters taken.
void StartLevelWithAllProps(Album& album, int level, std::string_view panelShot = {}) {
    UserDataMgr& data = UserDataMgr::Instance();
    data.SetUserEnergy(UserDataMgr::kMaxEnergy);
    data.SetGamePropCount(UserDataMgr::PropKey(gamecore::PropType::Dan_Gao), 3);
    auto* map = ReachMap(album.session(), album.finger());
    if (!map) throw Lost("the map did not come up");
    map->ShowLevelDetailPanle(level);
    meta::levels::LevelDetailPanel* normal = nullptr;
    meta::levels::EndlessLevelDetailPanel* endless = nullptr;
    RunUntil(album.session(), [&] {
        normal = Shown<meta::levels::LevelDetailPanel>(album.world());
        endless = normal ? nullptr : Shown<meta::levels::EndlessLevelDetailPanel>(album.world());
        return normal || endless;
    });
    if (!normal && !endless) throw Lost(fmt::format("level {}: its start panel did not open", level));
    engine::Ref<meta::levels::StartPanel> shown(normal ? static_cast<meta::levels::StartPanel*>(normal)
                                                       : endless);
    RunUntil(album.session(), [&shown] { return !shown || shown->started(); }, 1);
    if (!shown) throw Lost(fmt::format("level {}: its start panel closed by itself", level));
    auto slots = normal ? std::vector{normal->noKaoHuProp, normal->liKeShuProp, normal->doubleCoinProp,
                                      normal->autoSendProp}
                        : std::vector{endless->noKaoHuProp, endless->liKeShuProp, endless->autoSendProp};
    for (const auto& slot : slots) {
        if (!slot || !slot->isOpen) continue;
        data.SetGamePropCount(UserDataMgr::PropKey(slot->type), 1);
        slot->UpdatePropCount();
        if (!slot->isChosen && slot->eventBtn)
            album.Press(&slot->eventBtn->object(), "a booster of the start panel");
        if (!slot->isChosen)
            throw Lost(
                fmt::format("level {}: the start panel took no {}", level, engine::EnumName(slot->type)));
    }
    if (!panelShot.empty()) {
        album.Wait(0.5);
        album.Shot(panelShot);
    }
    PressStart(album.session(), album.finger(), level, std::nullopt);
}

// A booster as the pictures name it.
std::string_view BoosterName(gamecore::PropType type) {
    switch (type) {
        case gamecore::PropType::No_Kao_Hu: return "no_burn";
        case gamecore::PropType::Double_Coin: return "double_coin";
        case gamecore::PropType::Li_Ke_Shu: return "clock_tree";
        case gamecore::PropType::Auto_Send: return "auto_send";
        default: return "cake";
    }
}

// Taps each booster of a start panel, one at a time, and photographs its tip
// as `<name>_<booster>`; a second tap puts the booster back and hides the tip.
void ShootBoosterTips(Album& album, const std::vector<engine::Ref<meta::levels::PropChooseUI>>& slots,
                      std::string_view name) {
    UserDataMgr& data = UserDataMgr::Instance();
    for (const auto& slot : slots) {
        if (!slot || !slot->isOpen || !slot->eventBtn) continue;
        data.SetGamePropCount(UserDataMgr::PropKey(slot->type), 1);
        slot->UpdatePropCount();
        album.Press(&slot->eventBtn->object(), "a booster of the start panel");
        album.Wait(0.5);
        album.Shot(fmt::format("{}_{}", name, BoosterName(slot->type)));
        album.Press(&slot->eventBtn->object(), "the chosen booster");
    }
}

// The tips of a start panel's goal badge, of its first rule badge and, on a
// normal panel, of its diamond badge.
void ShootBadgeTips(Album& album, meta::levels::StartPanel& panel, engine::Button* diamonds,
                    std::string_view name) {
    engine::Button* rule = nullptr;
    for (const auto* badge : {&panel.noKaoHuCD, &panel.noTimeOutCD, &panel.noAbandonCD, &panel.timeLimitCD})
        if (!rule && *badge && (*badge)->object().activeInHierarchy()) rule = badge->get();
    const std::pair<engine::Button*, std::string_view> badges[] = {
        {panel.countCondition.get(), "goal"}, {rule, "rule"}, {diamonds, "diamonds_rules"}};
    for (const auto& [badge, what] : badges) {
        if (!badge || !badge->object().activeInHierarchy()) continue;
        album.Press(&badge->object(), "a badge of the start panel");
        album.Wait(0.5);
        album.Shot(fmt::format("{}_{}", name, what));
        if (panel.tipsUI) album.Press(&panel.tipsUI->object(), "the badge's tip");
    }
}

// A lesson level's start panel, dimmed around what its lesson points at.
void StartPanelLesson(Album& album, int level, std::string_view shot) {
    LaunchWithSave(album, level);
    Map(album).ShowLevelDetailPanle(level);
    if (!RunUntilShown<meta::levels::LevelDetailPanel>(album.session()))
        throw Lost(fmt::format("level {}: its start panel did not open", level));
    album.Wait(1.5);
    album.Shot(shot);
}

// The first booster lesson: the panel dimmed around the booster it points at.
void BoosterLesson(Album& album) {
    StartPanelLesson(album, playerdata::lessons::kBoosterLessons[0].level.value, "popup_start_panel_lesson");
}

// The upgrade lesson: the panel dimmed around its upgrade button.
void UpgradeLesson(Album& album) {
    StartPanelLesson(album, playerdata::lessons::kUpgradeGriddle.value, "popup_start_panel_upgrade_lesson");
}

// The upgrade lesson's second step: the upgrade list dimmed around the griddle.
void UpgradeListLesson(Album& album) {
    int level = playerdata::lessons::kUpgradeGriddle.value;
    LaunchWithSave(album, level);
    Map(album).ShowLevelDetailPanle(level);
    auto* panel = RunUntilShown<meta::levels::LevelDetailPanel>(album.session());
    if (!panel) throw Lost(fmt::format("level {}: its start panel did not open", level));
    album.Wait(1.5);
    TutorialSteps steps;
    bool pressed = false;
    for (int tries = 0; tries < 30 && !pressed; ++tries) {
        gameplay::Guide* guide = ShownGuide(album.world());
        pressed = guide && steps.Press(album.session(), album.finger(), *guide);
        if (!pressed) album.Wait(0.2);
    }
    if (!pressed) throw Lost("the start panel's upgrade lesson cannot be followed");
    album.Wait(3);
    album.Shot("popup_upgrades_lesson");
}

// The confirmation of the griddle worked by hand, whose row gives a cooking
// speed rather than seconds: every item of the first stall at grade 1.
void UpgradeSpeed(Album& album) {
    LaunchWithSave(album, kSavedLevel);
    for (auto item : MakeRecipe("JianBing")->Items()) UserDataMgr::Instance().UpdateUpgradeItemGrade(item, 1);
    Map(album).ShowLevelDetailPanle(kSavedLevel);
    auto* detail = RunUntilShown<meta::levels::LevelDetailPanel>(album.session());
    if (!detail) throw Lost(fmt::format("level {}: its start panel did not open", kSavedLevel));
    album.Wait(1.5);
    auto& upgrades = album.Open(ObjectOf(detail->upgradeBtn), "the start panel's upgrades");
    auto* panel = upgrades.object().GetInChildren<meta::upgrades::UpgradePanel>();
    meta::upgrades::UpgradeItem* speed = nullptr;
    if (panel)
        for (auto& item : panel->items)
            if (item && item->tapBtn && item->IsOpen() && item->values.timeIsSpeed) speed = item.get();
    if (!speed) throw Lost("the first stall has no open item that shows a cooking speed");
    album.OpenShotClose(&speed->tapBtn->object(), "popup_upgrade_confirm_speed");
    album.Close(upgrades);
}

// The first level that asks for likes: its start panel explains them, and
// the tips of its badges.
void FirstLikes(Album& album) {
    const int level = 106;
    LaunchWithSave(album, level);
    Map(album).ShowLevelDetailPanle(level);
    auto* panel = RunUntilShown<meta::levels::LevelDetailPanel>(album.session());
    if (!panel) throw Lost(fmt::format("level {}: its start panel did not open", level));
    album.Wait(1.5);
    album.Shot("popup_start_panel_likes");
    if (panel->tipsUI) album.Press(&panel->tipsUI->object(), "the likes tip");
    ShootBadgeTips(album, *panel, panel->diamondReward.get(), "tip_start_panel_106");
}

// A lesson level of the first stall played by the bot from its start, each
// step with a tip photographed as `lesson_<step>` once its spotlight has
// closed in, before the bot follows it.
void Lesson(Album& album, int level, size_t tips) {
    LaunchWithSave(album, level);
    StartLevel(album, level);
    auto recipe = MakeRecipe("JianBing");
    if (!recipe) throw Lost("the first stall has no recipe");
    constexpr double kClosedIn = 0.9;  // real seconds; the bot waits a little longer
    std::set<int> shot;
    int waiting = 0;
    double since = 0;
    auto tipUp = [&] {
        gameplay::Guide* guide = ShownGuide(album.world());
        int id = guide && !guide->guideData()->tips.empty() ? guide->guideData()->id : 0;
        if (id == 0 || shot.contains(id)) return false;
        double now = album.world().clock().realTime;
        if (id != waiting) std::tie(waiting, since) = std::pair(id, now);
        return now - since >= kClosedIn;
    };
    while (shot.size() < tips) {
        PlayLevel(album.session(), album.finger(), *recipe, 5 * 60, AtResult::Stay, tipUp);
        if (!tipUp())
            throw Lost(fmt::format("level {}: {} of its {} tips came up", level, shot.size(), tips));
        album.Shot(fmt::format("lesson_{}", waiting));
        shot.insert(waiting);
    }
}

// What each booster says of itself: its tip on a normal and on an endless
// start panel, and its page in the shop; and the tips of the panels' badges.
void BoosterTips(Album& album) {
    const gamecore::StoreLevels& first = gamecore::AllStores().front();
    int level = first.last.value - 2;  // every booster is open there, and the level has two rules
    LaunchWithSave(album, level);
    auto& map = Map(album);
    map.ShowLevelDetailPanle(level);
    auto* normal = RunUntilShown<meta::levels::LevelDetailPanel>(album.session());
    if (!normal) throw Lost(fmt::format("level {}: its start panel did not open", level));
    album.Wait(1);
    ShootBoosterTips(album,
                     {normal->noKaoHuProp, normal->doubleCoinProp, normal->liKeShuProp, normal->autoSendProp},
                     "tip_start_panel");
    ShootBadgeTips(album, *normal, normal->diamondReward.get(), "tip_start_panel");
    album.Close(*album.Pops().back());

    UserDataMgr& data = UserDataMgr::Instance();
    for (int passed = level; passed < first.last.value; ++passed)
        data.ForceSetLevelState(LevelNumber(passed), LevelState::Star3);
    map.ShowLevelDetailPanle(first.last.value);
    auto* endless = RunUntilShown<meta::levels::EndlessLevelDetailPanel>(album.session());
    if (!endless) throw Lost("the endless level's start panel did not open");
    album.Wait(1);
    ShootBoosterTips(album, {endless->noKaoHuProp, endless->liKeShuProp, endless->autoSendProp},
                     "tip_start_panel_endless");
    ShootBadgeTips(album, *endless, nullptr, "tip_start_panel_endless");
    album.Close(*album.Pops().back());

    auto& shop = album.Open(ObjectOf(map.shopBtn), "the shop");
    auto* page = shop.object().GetInChildren<meta::ShopPropPanel>();
    if (!page) throw Lost("the shop has no booster page");
    const std::pair<const engine::Ref<engine::Button>*, std::string_view> helps[] = {
        {&page->noKaoHuTipsBtn2, "no_burn"},
        {&page->zhaoCaiMaoTipsBtn2, "double_coin"},
        {&page->liKeShuTipsBtn2, "clock_tree"},
        {&page->autoSendTipsBtn2, "auto_send"},
        {&page->danGaoTipsBtn2, "cake"}};
    for (const auto& [help, prop] : helps)
        album.OpenShotClose(ObjectOf(*help), fmt::format("popup_prop_tips_{}", prop));
    album.Close(shop);
}

// Plays the level on screen some way into its rush. The rush waits for a
// story visitor's visit, which takes longest in a kitchen of grade 1.
void PlayToMidRush(Album& album, Recipe& recipe, int level) {
    if (!PlayIntoRush(album.session(), album.finger(), recipe, kRushSeconds, kLeastRushSeconds,
                      kRushSeconds + kLongestVisit))
        throw Lost(
            fmt::format("level {}: the kitchen did not get {} s into its rush", level, kLeastRushSeconds));
}

// The endless level with every booster it allows, some way into its rush:
// the prop bar's timers run there, where a normal level's props last.
void EndlessWithProps(Album& album) {
    const gamecore::StoreLevels& first = gamecore::AllStores().front();
    LaunchWithSave(album, first.last.value);
    CloseGreeters(album, 1, Shots::Pass);  // the invitation to the endless level, taken on the endless tour
    auto recipe = MakeRecipe(first.key);
    if (!recipe) throw Lost("the first stall has no recipe");
    StartLevelWithAllProps(album, first.last.value, "popup_start_panel_endless");
    PlayToMidRush(album, *recipe, first.last.value);
    album.Shot("screen_level_endless_props");
}

// Plays a level of the store with every item at `grade` some way into its
// rush; with `allProps`, every booster taken into it. Gives the bot's recipe.
std::unique_ptr<Recipe> PlayKitchen(Album& album, const gamecore::StoreLevels& store, int grade,
                                    bool allProps) {
    // Late in the store's levels, where most of its dishes are ordered, but short of the endless one,
    // and not one that a single customer leaving ends: a kitchen of grade 1 loses those early.
    int level = std::max(store.first.value, store.last.value - 4);
    LaunchWithSave(album, level);
    if (auto config = gamecore::LevelFactory::CreateLevelConfig(LevelNumber(level));
        config && config->noTimeOut && level > store.first.value)
        --level;
    auto recipe = MakeRecipe(store.key);
    UserDataMgr& data = UserDataMgr::Instance();
    for (auto item : recipe->Items()) {
        data.SetItemOpenUpgrade(item);
        data.UpdateUpgradeItemGrade(item, grade);
    }
    if (allProps)
        StartLevelWithAllProps(album, level);
    else
        StartLevel(album, level);
    PlayToMidRush(album, *recipe, level);
    return recipe;
}

void Kitchen(Album& album, const gamecore::StoreLevels& store, int grade, bool allProps) {
    PlayKitchen(album, store, grade, allProps);
    album.Shot(allProps ? fmt::format("kitchen_{}_props", store.key)
                        : fmt::format("kitchen_{}_grade{}", store.key, grade));
}

// Whether the object has looks that clips move; steam and glints move by themselves.
bool HasLooks(const engine::Object& object) {
    for (auto* skeleton : object.GetAllInChildren<engine::Skeleton>(true))
        if (skeleton->startClip.empty()) return true;
    return false;
}

// Whether a look of the object plays a clip with some length.
bool Moving(const engine::Object& object) {
    for (auto* skeleton : object.GetAllInChildren<engine::Skeleton>()) {
        if (!skeleton->startClip.empty()) continue;
        const engine::AnimationClip* clip = skeleton->FindClip(skeleton->CurrentClip());
        if (clip && clip->length > 0 && !skeleton->IsComplete()) return true;
    }
    return false;
}

// Each station of the store's kitchen with every item at grade 3, as a strip
// of four pictures over a loop of its movement, taken while the bot plays
// and the station works.
void StationStrips(Album& album, const gamecore::StoreLevels& store) {
    auto recipe = PlayKitchen(album, store, 3, false);
    auto* station = Shown<kit::Station>(album.world());
    if (!station || !station->object().parent()) throw Lost("the kitchen has no station");
    // The kitchen's parts that move: its stations, and the sources that hold moving food.
    for (auto& part : station->object().parent()->children()) {
        if (!part->activeInHierarchy() || part->GetAllInChildren<engine::Skeleton>(true).empty()) continue;
        if (HasLooks(*part))
            PlayLevel(album.session(), album.finger(), *recipe, kLongestStationWait, AtResult::Stay,
                      [&part] { return Moving(*part); });
        album.Strip(fmt::format("strip_{}_{}", store.key, part->name()), *part);
    }
}

// Consent, the guest login and its warning, or the login past the guest's
// last level, then the map. In simplified Chinese the login first shows a
// notice against playing one account on several devices: no guest's warning,
// it has a picture of its own.
void ReachSeededMap(Album& album, Shots login) {
    engine::World& world = album.world();
    bool loggingIn = false;  // the login button was pressed: a dialog now is the notice
    bool warned = false;
    bool reached = RunUntil(album.session(), [&] {
        if (Shown<meta::map::MainPanel>(world)) return true;
        // Each is pressed once it can be reached: the launch cover lies over them for a moment.
        auto press = [&](const engine::Ref<engine::Button>& button) {
            return button && album.finger().Press(button->object());
        };
        if (auto* consent = Shown<shell::GdPrivacyPanel>(world)) {
            press(consent->comfirmBtn);
        } else if (auto* screen = Shown<shell::LoginPanel>(world); screen && album.Pops().empty()) {
            // Past the first stall a guest must log in.
            bool guest = screen->startBtn && screen->startBtn->object().activeInHierarchy();
            if (press(guest ? screen->startBtn : screen->loginBtn)) loggingIn = !guest;
        } else if (screen && Shown<shell::SettingLoginPanel>(world)) {
            album.Wait(1);
            if (login == Shots::Take) album.Shot("popup_login_choice");
            album.PressNamed("lumo");
        } else if (!album.Pops().empty() && screen) {
            album.Wait(1);
            if (login == Shots::Take && !warned)
                album.Shot(loggingIn ? "popup_one_device_notice" : "popup_guest_warning");
            warned = true;
            album.PressNamed("confirm");
        }
        return false;
    });
    if (!reached) throw Lost("the map did not come up");
    album.Wait(2);
    // The notice makes the way here longer in one language, and what follows
    // hangs on the moment it starts: the screens' effects draw random numbers
    // every frame, and the kitchen's timings shift with the game clock. Going
    // on at a set moment with the seed drawn afresh, every language goes on alike.
    Session& session = album.session();
    while (world.clock().realTime < kMapReachedBy) session.Frames(1);
    world.random().Seed(session.options().seed);
}

}  // namespace

void LaunchWithSave(Album& album, int level, Greeting greeting, Shots login) {
    Session& session = album.session();
    // The game asks for a rating only where it has a store page to send the player to.
    if (greeting == Greeting::RateAsked)
        std::ofstream(session.options().settingsFile)
            << "[links]\nstore_page = https://example.net/lantern-lane\n";
    if (!session.Launch()) throw Lost("the game did not start");
    if (level == 0) return;
    framework::SetPreferences(&session.prefs());
    UserDataMgr& data = UserDataMgr::Instance();
    UserDefaults::SetBool(UserDefaults::Is_Gd_Privacy_Done, true);
    UserDefaults::SetBool(UserDefaults::Is_Played_Game_Story, true);
    UserDefaults::SetBool(UserDefaults::Is_Hinted_Rate_App, greeting != Greeting::RateAsked);
    UserDefaults::SetInt(UserDefaults::Cur_Launch_Count, 3);
    data.UpdateGuideIdDone(kFirstGameGuide);
    if (greeting != Greeting::NewDay) {
        UserDefaults::SetInt64(UserDefaults::Last_Open_Time, int64_t(session.world().clock().wallClock()));
        UserDefaults::SetInt(UserDefaults::Da_Zhuan_Pan_Free_Count, 0);
    }
    std::map<int, gamecore::StoreNumber> opens;
    for (const auto& store : gamecore::AllStores()) opens[store.first.value] = store.number;
    for (LevelNumber number : gamecore::LevelFactory::GetAllLevelIndexs()) {
        if (number.value >= level) break;
        auto config = gamecore::LevelFactory::CreateLevelConfig(number);
        if (!config) continue;
        config->SetProgress(&data);
        data.UpdateLevelState(number, LevelState::Star3);
        config->OnLevelPass(LevelState::Star1);
    }
    for (const auto& [first, store] : opens)
        if (first <= level) {
            data.SetStoreUnlocked(store);
            data.SetCurInProcessStore(store);
        }
    data.UpdateLevelState(LevelNumber(level), LevelState::Open);
    data.SetUserCoin(2400);
    data.SetUserDiamond(60);
    ReachSeededMap(album, login);
}

std::vector<Tour> Tours() {
    std::vector<Tour> tours{
        {"first_launch", false, FirstLaunch},
        {"map_screens", false, MapScreens},
        {"rating", false, RatingPrompt},
        {"level_screens", false, LevelScreens},
        {"win", false, WinScreens},
        {"share_reward", false, ShareReward},
        {"endless", false, EndlessScreens},
        {"endless_props", false, EndlessWithProps},
        {"secret_store", false, SecretStoreScreens},
        {"secret_store_tip", false, SecretStoreTip},
        {"store_opening", false, StoreOpening},
        {"street", false, StreetScreens},
        {"secret_street", false, SecretStreet},
        {"second_stall", false, SecondStall},
        {"booster_tips", false, BoosterTips},
        {"booster_lesson", false, BoosterLesson},
        {"upgrade_lesson", false, UpgradeLesson},
        {"upgrade_list_lesson", false, UpgradeListLesson},
        {"upgrade_speed", false, UpgradeSpeed},
        {"first_likes", false, FirstLikes},
        {"lesson_101", false, [](Album& album) { Lesson(album, 101, 6); }},
        {"lesson_104", false, [](Album& album) { Lesson(album, 104, 1); }},
    };
    for (const auto& store : gamecore::AllStores()) {
        if (!MakeRecipe(store.key)) continue;  // no kitchen yet: the bot plays every store that has one
        for (int grade : {1, 3})
            tours.push_back({fmt::format("kitchen_{}_grade{}", store.key, grade), false,
                             [&store, grade](Album& album) { Kitchen(album, store, grade, false); }});
        tours.push_back({fmt::format("kitchen_{}_props", store.key), false,
                         [&store](Album& album) { Kitchen(album, store, 3, true); }});
        tours.push_back({fmt::format("strips_{}", store.key), false,
                         [&store](Album& album) { StationStrips(album, store); }});
    }
    tours.push_back({"developer_tools", true, DeveloperToolsTour});
    tours.push_back({"customers", false, CustomerSheet});
    tours.push_back({"visitors", false, VisitorSheets});
    return tours;
}

}  // namespace playtest
