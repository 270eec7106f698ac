#include "player.h"

#include "screens.h"
#include "tappable.h"

#include "gamecore/level/stores.h"
#include "gameplay/running/game_logic.h"
#include "meta/economy/achievement_panel.h"
#include "meta/economy/daily_reward_panel.h"
#include "meta/economy/energy_panel.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/economy/task_panel.h"
#include "meta/levels/endless_level_detail_panel.h"
#include "meta/levels/endless_level_hint_panel.h"
#include "meta/levels/level_detail_panel.h"
#include "meta/levels/level_list_panel.h"
#include "meta/map/main_panel.h"
#include "meta/map/map_store_btn.h"
#include "meta/map/map_tables.h"
#include "meta/map/set_name_panel.h"
#include "meta/map/unlock_store_panel.h"
#include "meta/rewards/da_zhuan_pan.h"
#include "meta/rewards/smbx_panel.h"
#include "meta/shop/prop_tips_panel.h"
#include "meta/shop/shop_panel.h"
#include "meta/upgrades/upgrade_confirm_panel.h"
#include "meta/upgrades/upgrade_item.h"
#include "meta/upgrades/upgrade_panel.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/progress/achievement_mgr.h"
#include "playerdata/progress/task_mgr.h"
#include "shell/screens/gd_privacy_panel.h"
#include "shell/screens/login_panel.h"
#include "shell/screens/setting_login_panel.h"
#include "story/book/story_book_panel.h"
#include "story/book/story_dui_hua_list.h"
#include "story/opening/launch_story.h"

#include "engine/ui/canvas.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace playtest {
namespace {

using gamecore::LevelNumber;
using gamecore::StoreNumber;
using playerdata::UserDataMgr;

constexpr int kMaxDrags = 8;
constexpr double kSettleSeconds = 1;   // longer than a tutorial step's delay
constexpr int kMostMenuPresses = 300;  // between two plays, far more than any way to a level takes
constexpr int kPopUpFrames = 2 * Session::kFramesPerSecond;  // the longest a pop-up takes to open // the
                                                             // player looks at the screen 20 times a second
constexpr double kLongestIdle = 90;       // seconds with nothing to do before a screen counts as stuck
constexpr double kLongestPlay = 20 * 60;  // seconds of one level
constexpr char kStoreName[] = "Lantern";  // what the player calls a store it names

bool Reachable(engine::World& world, const engine::Ref<engine::Button>& button) {
    return button && PointReaching(world, button->object()).has_value();
}

// Where the map takes a tap for the store, if the map has a button for it; a secret store has
// a button of its own kind.
engine::Button* StoreTapArea(engine::World& world, StoreNumber store) {
    if (auto* button = Shown<meta::map::MapStoreBtn>(
            world, [store](const meta::map::MapStoreBtn& b) { return b.gameType == store; }))
        return button->tapArea.get();
    if (auto* button = Shown<meta::map::MapHideStoreBtn>(
            world, [store](const meta::map::MapHideStoreBtn& b) { return b.gameType == store; }))
        return button->tapArea.get();
    return nullptr;
}

// A text dialog's button: confirm, except that the player declines to rate the game.
engine::Object* DialogAnswer(engine::World& world) {
    engine::Object *confirm = nullptr, *cancel = nullptr;
    bool rating = false;
    for (const auto& t : FindTappables(world)) {
        if (t.object->name() == "confirm") confirm = t.object;
        if (t.object->name() == "cancel") cancel = t.object;
        if ((confirm == t.object || cancel == t.object) && t.object->Path().find("rate") != std::string::npos)
            rating = true;
    }
    return rating && cancel ? cancel : confirm ? confirm : cancel;
}

}  // namespace

std::string_view SittingEndName(SittingEnd end) {
    switch (end) {
        case SittingEnd::Done: return "done";
        case SittingEnd::Plays: return "plays";
        case SittingEnd::Energy: return "energy";
        case SittingEnd::Stuck: return "stuck";
        case SittingEnd::Blocked: return "blocked";
    }
    return "?";
}

std::vector<LevelNumber> CampaignLevels(int until) {
    std::vector<LevelNumber> way;
    for (const auto& store : gamecore::AllStores()) {
        // A store the bot has a recipe for has its kitchen in the game.
        bool onTheWay = meta::map::IsMainLineStore(store.number) ||
                        meta::map::IsFestivalStore(store.number) || meta::map::IsHiddenStore(store.number);
        if (!onTheWay || !MakeRecipe(store.key)) continue;
        if (store.first.value > until) continue;
        for (int n = store.first.value; n <= std::min(store.last.value, until); ++n)
            way.push_back(LevelNumber{n});
    }
    return way;
}

Player::Player(Session& session, int until, int maxPlays)
    : session_(session), finger_(session), way_(CampaignLevels(until)), maxPlays_(maxPlays) {}

Player::Goal Player::NextGoal() const {
    UserDataMgr& data = UserDataMgr::Instance();
    std::optional<Goal> saving;  // the first store of the way that the player cannot buy yet
    for (LevelNumber level : way_) {
        int state = data.GetLevelState(level);
        if (state >= 1) continue;
        // The store's first level opens with the last level before it, the store itself only
        // when it is bought.
        StoreNumber store = data.GetLevelGameType(level);
        if (saving && saving->store == store) continue;
        if (!data.GetStoreUnlocked(store)) {
            // A secret store asks for three stars in levels won before: those are played again first.
            if (auto replay = LevelShortOfStars(store); replay && CanBuy(store))
                return {Goal::Play, *replay, data.GetLevelGameType(*replay)};
            Goal unlock{Goal::Unlock, level, store};
            if (CanBuy(store) && data.CheckUserCoinIsEnough(UnlockCoins(store))) return unlock;
            // Too dear for now: the player goes on in a later store that is open, and saves up.
            if (!saving) saving = unlock;
            continue;
        }
        return {Goal::Play, level, store};  // a locked level: the list will not take it, which shows
    }
    // Short of coins alone: the player earns them again in the last level won that pays.
    if (saving && CanBuy(saving->store))
        for (auto level = way_.rbegin(); level != way_.rend(); ++level) {
            const auto* store = gamecore::StoreOfLevel(*level);
            if (data.GetLevelState(*level) >= 1 && store && *level != store->last)
                return {Goal::Play, *level, store->number};
        }
    return saving.value_or(Goal{});
}

bool Player::CanBuy(StoreNumber store) {
    // A secret store is offered once it has shown on the map.
    if (meta::map::IsHiddenStore(store))
        return UserDataMgr::Instance().GetLevelState(meta::map::HiddenAppearLevel(store)) >= 1;
    auto gate = meta::map::CanUnlockLevel(store);
    return !gate || UserDataMgr::Instance().GetLevelState(*gate) >= 1;
}

std::optional<LevelNumber> Player::LevelShortOfStars(StoreNumber store) {
    const auto* offer = meta::map::FindHiddenOffer(store);
    if (!offer) return std::nullopt;
    for (int level : offer->levels)
        if (UserDataMgr::Instance().GetLevelState(LevelNumber{level}) < 3) return LevelNumber{level};
    return std::nullopt;
}

int Player::UnlockCoins(StoreNumber store) {
    UserDataMgr& data = UserDataMgr::Instance();
    if (const auto* hidden = meta::map::FindHiddenOffer(store)) return hidden->coins;
    const auto* offer = meta::map::FindUnlockOffer(store);
    if (!offer) return meta::map::UnlockFestivalStorePanel::kPrice;
    // Before the gate is passed the player counts on winning the stars.
    bool stars = !CanBuy(store) || data.GetStoreStarsCount(StoreNumber{offer->starsOf}) >= offer->stars;
    return stars ? offer->coinsWithStars : offer->coinsAlone;
}

bool Player::Press(const engine::Ref<engine::Button>& button) { return button && Press(&button->object()); }

bool Player::Press(engine::Object* object) {
    if (!object) return false;
    std::string path = object->Path();
    if (!finger_.Press(*object)) return false;
    drags_ = 0;
    lastPressed_ = std::move(path);
    return true;
}

bool Player::Drag(glm::vec2 from, glm::vec2 to) {
    // Dragging that never brings the target within reach means something covers it.
    if (++drags_ > kMaxDrags) return false;
    // The finger rests before it lifts, so that the street stops where it was
    // dragged instead of gliding past the stall it was dragged towards.
    session_.Drag({from, to, to, to});
    session_.Frames(30);  // the content glides to a stop
    return true;
}

bool Player::PressAny(std::initializer_list<engine::Ref<engine::Button>> buttons) {
    // The handles are taken before the first press: pressing runs the game, which may close their pop-up.
    for (const auto& button : buttons)
        if (Press(button)) return true;
    return false;
}

SittingEnd Player::Sit() {
    engine::World& world = session_.world();
    double lastAction = world.clock().realTime;
    while (!end_) {
        if (NextGoal().kind == Goal::Done) return SittingEnd::Done;
        bool acted = false;
        try {
            acted = Step();
        } catch (const std::runtime_error& e) {
            why_ = e.what();
            return SittingEnd::Stuck;
        }
        if (acted) {
            lastAction = world.clock().realTime;
            if (finger_.presses() - pressesAfterPlay_ > kMostMenuPresses) {
                why_ = fmt::format("{} presses in the menus without getting to a level, the last on {}",
                                   kMostMenuPresses, lastPressed_);
                return SittingEnd::Stuck;
            }
            continue;
        }
        if (world.clock().realTime - lastAction > kLongestIdle) {
            Json reachable = Json::array();
            for (const auto& t : FindTappables(world)) reachable.push_back(Describe(t));
            why_ = "nothing to press for " + std::to_string(int(kLongestIdle)) +
                   " s; on screen: " + reachable.dump();
            return SittingEnd::Stuck;
        }
        session_.Frames(kThinkFrames);
    }
    return *end_;
}

bool Player::Step() {
    engine::World& world = session_.world();
    // A level in its kitchen: the bot plays it to its result and leaves it.
    if (auto* game = gameplay::GameLogic::current(); game && !game->isGameEnded)
        return Play(game->levelIndex().value);
    if (gameplay::Guide* guide = ShownGuide(world)) {
        return tutorial_.Press(session_, finger_, *guide);  // else its overlay takes no touches yet
    }
    if (AnswerPopUps()) return true;
    if (auto* panel = Shown<meta::upgrades::UpgradePanel>(world)) return OnUpgrades(*panel);
    if (auto* panel = Shown<meta::levels::LevelDetailPanel>(world))
        return OnStartPanel(panel, panel->levelIndex,
                            Reachable(world, panel->startBtn) ? panel->startBtn : panel->restartBtn,
                            panel->closeBtn);
    if (auto* panel = Shown<meta::levels::EndlessLevelDetailPanel>(world))
        return OnStartPanel(nullptr, panel->levelIndex, panel->startBtn, panel->closeBtn);
    if (auto* panel = Shown<meta::map::UnlockStorePanel>(world)) return OnUnlock(*panel);
    if (auto* panel = Shown<meta::map::UnlockFestivalStorePanel>(world)) return OnFairUnlock(*panel);
    if (auto* panel = Shown<meta::map::UnlockHiddenStorePanel>(world)) return OnSecretUnlock(*panel);
    if (auto* list = Shown<meta::levels::LevelListPanel>(world)) return OnLevelList(*list);
    if (auto* map = Shown<meta::map::MainPanel>(world); map && map->entryDone()) return OnMap(*map);
    return false;
}

// What the game puts up on its own, answered as a player who takes every gift
// that asks for no video and closes everything else.
bool Player::AnswerPopUps() {
    engine::World& world = session_.world();
    UserDataMgr& data = UserDataMgr::Instance();
    if (auto* consent = Shown<shell::GdPrivacyPanel>(world)) return Press(consent->comfirmBtn);
    // A dialog stands over whatever opened it.
    if (engine::Object* answer = DialogAnswer(world)) return Press(answer);
    if (auto* login = Shown<shell::SettingLoginPanel>(world))
        return PressAny({login->lumoBtn, login->kelvraBtn});
    if (auto* login = Shown<shell::LoginPanel>(world); login && login->ready()) {
        // The guest button goes once a guest has come far; then the player logs in.
        if (login->startBtn && login->startBtn->object().activeInHierarchy()) return Press(login->startBtn);
        return Press(login->loginBtn);
    }
    if (auto* story =
            Shown<story::LaunchStoryPage>(world, [](const story::LaunchStoryPage& p) { return !p.isExited; }))
        return Press(story->tapArea.get());
    if (auto* naming = Shown<meta::map::SetNamePanel>(world); naming && !naming->isDisposed) {
        // A store is named once, for free; renaming costs diamonds the player keeps.
        if (!naming->okBtn || !naming->okBtn->object().activeInHierarchy()) return Press(naming->closeBtn);
        if (naming->inputField && naming->inputField->text.empty()) {
            if (!Press(&naming->inputField->object())) return false;
            engine::InputEvent typed;
            typed.kind = engine::InputEvent::Kind::Text;
            typed.text = kStoreName;
            session_.Push(std::move(typed));
            session_.Frames(1);
            return true;
        }
        return Press(naming->okBtn);
    }
    if (auto* gift = Shown<meta::DailyRewardPanel>(world); gift && !gift->disposed()) {
        for (const auto& item : gift->items)
            if (item && Reachable(world, item->getRewardBtn)) return Press(item->getRewardBtn);
        return false;  // it closes itself once the gift is taken
    }
    if (auto* reward = Shown<meta::GetRewardPanel>(world)) return PressAny({reward->okBtn, reward->closeBtn});
    if (auto* tasks = Shown<meta::TaskPanel>(world)) {
        for (const auto& row : tasks->rows())
            if (row && Reachable(world, row->rwardBtn)) return Press(row->rwardBtn);
        // The big gift's button shows once two tasks are claimed.
        if (Reachable(world, tasks->getGiftBtn)) return Press(tasks->getGiftBtn);
        return Press(tasks->closeBtn);
    }
    if (auto* achievements = Shown<meta::AchievementPanel>(world)) {
        for (auto* item : Active<meta::AchievementItemUI>(achievements->object()))
            if (Reachable(world, item->rwardBtn)) return Press(item->rwardBtn);
        return Press(achievements->closeBtn);
    }
    if (auto* energy = Shown<meta::EnergyPanel>(world)) {
        end_ = SittingEnd::Energy;
        return Press(energy->closeBtn);
    }
    if (auto* hint = Shown<meta::EndlessLevelHintPanel>(world))
        return PressAny({hint->noBtn, hint->closeBtn});
    if (auto* wheel = Shown<meta::DaZhuanPanPanel>(world)) return Press(wheel->closeBtn);
    // The first mystery box is a free gift; later ones open for a video, so they are closed.
    if (auto* box = Shown<meta::SmbxPanel>(world)) return PressAny({box->firstOpenBtn, box->closeBtn});
    if (auto* confirm = Shown<meta::upgrades::UpgradeConfirmPanel>(world)) {
        engine::Ref<meta::upgrades::UpgradeConfirmPanel> asked(confirm);
        // One step a visit: a tutorial that points at a card again after its step is bought gets a no.
        bool retry = Retrying();
        bool pay = (retry || data.GetUserCoin() >= coinsBeforeShopping_) &&
                   data.GetUserCoin() - confirm->coinNeed >= (retry ? 0 : Reserve());
        if (!Press(pay ? confirm->upgradeBtn : confirm->closeBtn)) return false;
        // It closes with a moment's animation; a tap meanwhile would fall on the card below.
        for (int frame = 0; frame < kPopUpFrames && asked && asked->isActiveAndEnabled();
             frame += kThinkFrames)
            session_.Frames(kThinkFrames);
        return true;
    }
    if (Shown<meta::map::UnlockStoreAnimPanel>(world)) return false;  // it plays and goes on by itself
    if (auto* tip = Shown<meta::map::HiddenStoreTipsPanel>(world)) return Press(tip->closeBtn);
    if (auto* tip = Shown<meta::PropTipsPanel>(world)) return Press(tip->closeBtn);
    // The story book's tutorial opens it; the player has a look and closes it.
    if (auto* book = Shown<story::StoryBookPanel>(world)) return PressAny({book->closeBtn, book->backBtn});
    // The shop sells for diamonds and money, which the player does not spend.
    if (auto* shop = Shown<meta::ShopPanel>(world)) return Press(shop->closeBtn);
    return false;
}

bool Player::OnMap(meta::map::MainPanel& map) {
    engine::World& world = session_.world();
    if (!Settled(&map.object())) return false;
    // Gifts waiting on the task board are collected first, once between two plays.
    if (auto* tasks = playerdata::TaskMgr::current();
        tasks && tasks->IsExistCanGetReward() && tasksSeenAt_ != plays_ && Reachable(world, map.taskBtn)) {
        tasksSeenAt_ = plays_;
        return Press(map.taskBtn);
    }
    Goal goal = NextGoal();
    auto* button = StoreTapArea(world, goal.store);
    if (!button) {
        why_ = fmt::format("the map has no button for store {}", goal.store.value);
        end_ = SittingEnd::Stuck;
        return false;
    }
    engine::Ref<engine::Object> tapArea(&button->object());
    if (Press(tapArea.get())) return true;
    if (!tapArea) return false;  // the map went while the finger waited
    // Off screen: drag the street towards it, at most half a screen at a time. The street glides
    // on past the finger, so a stall nearby takes a shorter drag, or the street would sweep over it.
    glm::vec2 size(session_.screenSize());
    auto* canvas = tapArea->GetInParent<engine::Canvas>();
    if (!canvas) return false;
    float x = canvas->WorldToScreen(glm::vec2(tapArea->transform().position())).x;
    float direction = x > size.x / 2 ? -1.f : 1.f;
    float reach = std::clamp(std::abs(x - size.x / 2) / 3, size.x / 8, size.x / 2);
    glm::vec2 from(size.x / 2 - direction * reach / 2, size.y * 0.55f);
    return Drag(from, from + glm::vec2(direction * reach, 0));
}

bool Player::OnLevelList(meta::levels::LevelListPanel& list) {
    Goal goal = NextGoal();
    if (list.gameType != goal.store || goal.kind != Goal::Play) return Press(list.closeBtn);
    if (list.endlessItem && list.endlessItem->levelIndex == goal.level) {
        // The endless level's panel sells no upgrades: before another try the player buys them
        // through the level before it.
        if (!Retrying() || shoppedLevel_ == goal.level.value) return Press(list.endlessItem->button);
        goal.level = LevelNumber{goal.level.value - 1};
    }
    for (const auto& item : list.items)
        if (item && item->levelIndex == goal.level) {
            if (Press(item->button)) return true;
            // Below the fold: drag the list up a row.
            glm::vec2 size(session_.screenSize());
            return Drag({size.x / 2, size.y * 0.7f}, {size.x / 2, size.y * 0.45f});
        }
    why_ = fmt::format("the level list of store {} has no level {}", list.gameType.value, goal.level.value);
    end_ = SittingEnd::Stuck;
    return false;
}

bool Player::Settled(engine::Object* screen) {
    // A screen may show a tutorial step a moment after it opens; the player looks before tapping.
    double now = session_.world().clock().realTime;
    if (!screen || screen != settling_.get()) {
        settling_ = engine::Ref<engine::Object>(screen);
        settlingSince_ = now;
    }
    return now - settlingSince_ >= kSettleSeconds;
}

bool Player::Retrying() const { return lost_ != 0 && NextGoal().level.value == lost_; }

int Player::Reserve() const {
    // Once the store played now is mostly won, the coins for the cheapest locked store of the way
    // are kept back: a dearer one waits while the player goes on there.
    UserDataMgr& data = UserDataMgr::Instance();
    const auto* store = gamecore::StoreOfLevel(NextGoal().level);
    if (!store) return 0;
    int won = 0, all = store->last.value - store->first.value + 1;
    for (int n = store->first.value; n <= store->last.value; ++n)
        won += data.GetLevelState(LevelNumber{n}) >= 1;
    if (won * 2 < all) return 0;
    std::optional<int> cheapest;
    for (LevelNumber level : way_) {
        StoreNumber next = data.GetLevelGameType(level);
        if (!data.GetStoreUnlocked(next)) cheapest = std::min(cheapest.value_or(INT_MAX), UnlockCoins(next));
    }
    return cheapest.value_or(0);
}

bool Player::OnStartPanel(meta::levels::LevelDetailPanel* panel, int level,
                          const engine::Ref<engine::Button>& start,
                          const engine::Ref<engine::Button>& close) {
    Goal goal = NextGoal();
    bool shopping = panel && Retrying() && goal.level.value == level + 1 && shoppedLevel_ != goal.level.value;
    if (goal.kind != Goal::Play || (goal.level.value != level && !shopping)) return Press(close);
    if (!Reachable(session_.world(), start)) return false;  // the panel is still coming in
    if (!Settled(close ? &close->object() : nullptr)) return false;
    // Before a level the player looks at the kitchen once and buys what the coins allow.
    if (panel && shoppedLevel_ != goal.level.value) {
        shoppedLevel_ = goal.level.value;
        coinsBeforeShopping_ = UserDataMgr::Instance().GetUserCoin();
        return Press(panel->upgradeBtn);
    }
    if (UserDataMgr::Instance().GetUserEnergy() <= 0 && !Shown<meta::EnergyPanel>(session_.world())) {
        end_ = SittingEnd::Energy;
        return Press(close);
    }
    PressStart(session_, finger_, level, std::nullopt);
    return true;
}

bool Player::OnUpgrades(meta::upgrades::UpgradePanel& panel) {
    UserDataMgr& data = UserDataMgr::Instance();
    // One step before each level, the cheapest open one as the panel recommends, from the coins
    // above the reserve; before another try at a lost level, every step the coins allow.
    meta::upgrades::UpgradeItem* best = nullptr;
    for (const auto& item : panel.items) {
        if (!item || !item->IsOpen() || item->IsMaxLevel()) continue;
        if (!best || item->GetCurNeedCoin() < best->GetCurNeedCoin()) best = item.get();
    }
    bool retry = Retrying();
    bool bought = !retry && data.GetUserCoin() < coinsBeforeShopping_;  // also where a tutorial step chose it
    if (!bought && best && data.GetUserCoin() - best->GetCurNeedCoin() >= (retry ? 0 : Reserve())) {
        if (!PressAny({best->upgradeBtn, best->tapBtn})) return false;
        // The confirmation takes a moment to open; a second tap meanwhile would ask for the next step
        // too.
        for (int frame = 0;
             frame < kPopUpFrames && !Shown<meta::upgrades::UpgradeConfirmPanel>(session_.world());
             frame += kThinkFrames)
            session_.Frames(kThinkFrames);
        return true;
    }
    return Press(panel.closeBtn);
}

bool Player::OnUnlock(meta::map::UnlockStorePanel& panel) {
    UserDataMgr& data = UserDataMgr::Instance();
    Goal goal = NextGoal();
    if (goal.kind != Goal::Unlock || panel.gameType != goal.store) return Press(panel.closeBtn);
    if (panel.curStarsCount >= panel.needStarsCount && data.CheckUserCoinIsEnough(panel.needCoinsCount1))
        return Press(panel.unlockBtn1);
    if (data.CheckUserCoinIsEnough(panel.needCoinsCount2)) return Press(panel.unlockBtn2);
    why_ =
        fmt::format("store {} needs {} stars and {} coins, or {} coins; the player has {} stars and {} coins",
                    goal.store.value, panel.needStarsCount, panel.needCoinsCount1, panel.needCoinsCount2,
                    panel.curStarsCount, data.GetUserCoin());
    end_ = SittingEnd::Blocked;
    return Press(panel.closeBtn);
}

bool Player::OnFairUnlock(meta::map::UnlockFestivalStorePanel& panel) {
    UserDataMgr& data = UserDataMgr::Instance();
    Goal goal = NextGoal();
    if (goal.kind != Goal::Unlock || panel.gameType != goal.store) return Press(panel.closeBtn);
    if (data.CheckUserCoinIsEnough(panel.needCoin)) return Press(panel.unlockBtn);
    why_ = fmt::format("store {} needs {} coins; the player has {}", goal.store.value, panel.needCoin,
                       data.GetUserCoin());
    end_ = SittingEnd::Blocked;
    return Press(panel.closeBtn);
}

bool Player::OnSecretUnlock(meta::map::UnlockHiddenStorePanel& panel) {
    UserDataMgr& data = UserDataMgr::Instance();
    Goal goal = NextGoal();
    if (goal.kind != Goal::Unlock || panel.gameType != goal.store) return Press(panel.closeBtn);
    if (panel.isCanUnlock && data.CheckUserCoinIsEnough(panel.needCoinsCount)) return Press(panel.unlockBtn);
    why_ = fmt::format("store {} needs three stars in levels {} and {} coins; the player has {} coins",
                       goal.store.value, fmt::join(panel.levels, ", "), panel.needCoinsCount,
                       data.GetUserCoin());
    end_ = SittingEnd::Blocked;
    return Press(panel.closeBtn);
}

bool Player::Play(int level) {
    const auto* store = gamecore::StoreOfLevel(LevelNumber{level});
    auto recipe = store ? MakeRecipe(store->key) : nullptr;
    if (!recipe) {
        why_ = fmt::format("no recipe plays level {}", level);
        end_ = SittingEnd::Stuck;
        return false;
    }
    const int coinsBefore = UserDataMgr::Instance().GetUserCoin();
    PlayResult result = PlayLevel(session_, finger_, *recipe, kLongestPlay, AtResult::Leave);
    ++plays_;
    pressesAfterPlay_ = finger_.presses();
    const int coins = UserDataMgr::Instance().GetUserCoin();
    if (onPlay) onPlay(result, coins, coins - coinsBefore);
    // Lost, an endless level ended without a star, or a level played again for a secret store
    // short of its third star: it is still to be won.
    Goal next = NextGoal();
    if (result.ended && next.kind == Goal::Play && next.level.value == level) {
        lost_ = level;
        shoppedLevel_ = 0;  // the kitchen is looked at again before the next try
    }
    if (!result.ended) {
        why_ = fmt::format("level {} came to no result", level);
        end_ = SittingEnd::Stuck;
    } else if (plays_ >= maxPlays_) {
        end_ = SittingEnd::Plays;
    }
    return true;
}

}  // namespace playtest
