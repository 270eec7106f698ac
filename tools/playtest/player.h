#pragma once
// The campaign's player: one sitting at the game, from its launch on, by
// touch alone. It answers whatever the game puts up (consent, login, the
// opening story, naming, gifts, tasks, tips, dialogs), walks the map, the
// level lists and the start panels to the next level of its way, buys the
// kitchen upgrades it can spare coins for, unlocks the next store and plays
// the levels with the bot. It never watches a reward video.

#include "bot.h"
#include "session.h"

#include "gamecore/level/level_numbers.h"

#include "engine/ui/button.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace meta::levels {
class LevelDetailPanel;
class LevelListPanel;
}  // namespace meta::levels
namespace meta::map {
class MainPanel;
class UnlockFestivalStorePanel;
class UnlockHiddenStorePanel;
class UnlockStorePanel;
}  // namespace meta::map
namespace meta::upgrades {
class UpgradePanel;
}

namespace playtest {

// How a sitting ended.
enum class SittingEnd {
    Done,     // every level of the way is won
    Plays,    // played its share; the player closes the game for a while
    Energy,   // out of energy: the player comes back when it has refilled
    Stuck,    // a screen it could not get past
    Blocked,  // nothing left it can do: too few coins or stars for the next store
};
std::string_view SittingEndName(SittingEnd end);

// The levels the campaign goes through, in order: every main-line, festival
// and secret store that the bot has a recipe for, up to and including `until`.
// A store the player cannot buy yet waits while a later one is open to it.
std::vector<gamecore::LevelNumber> CampaignLevels(int until);

class Player {
public:
    Player(Session& session, int until, int maxPlays);

    // Plays until the way is done, `maxPlays` levels are played or it cannot go on.
    SittingEnd Sit();
    // Called with each play's result as it ends, with the coins held after it and those it earned.
    std::function<void(const PlayResult&, int coins, int earned)> onPlay;
    // Why a Stuck or Blocked sitting ended.
    const std::string& why() const { return why_; }

private:
    // What the player is after now.
    struct Goal {
        enum Kind { Done, Play, Unlock } kind = Done;
        gamecore::LevelNumber level{};
        gamecore::StoreNumber store{};
    };
    Goal NextGoal() const;
    // Whether the level that opens the store for buying is won.
    static bool CanBuy(gamecore::StoreNumber store);
    // The first of the levels a secret store asks three stars in that has fewer.
    static std::optional<gamecore::LevelNumber> LevelShortOfStars(gamecore::StoreNumber store);
    // The coins the store's unlock asks: with the stars, where the player has them.
    static int UnlockCoins(gamecore::StoreNumber store);

    // One look at the screen and at most one action; false when nothing was done.
    bool Step();
    bool AnswerPopUps();
    bool OnMap(meta::map::MainPanel& map);
    bool OnLevelList(meta::levels::LevelListPanel& list);
    bool OnStartPanel(meta::levels::LevelDetailPanel* panel, int level,
                      const engine::Ref<engine::Button>& start, const engine::Ref<engine::Button>& close);
    bool OnUpgrades(meta::upgrades::UpgradePanel& panel);
    bool OnUnlock(meta::map::UnlockStorePanel& panel);
    bool OnFairUnlock(meta::map::UnlockFestivalStorePanel& panel);
    bool OnSecretUnlock(meta::map::UnlockHiddenStorePanel& panel);
    bool Play(int level);

    bool Press(const engine::Ref<engine::Button>& button);
    bool Press(engine::Object* object);
    // Drags to bring something into reach; false once that has not helped for a while.
    bool Drag(glm::vec2 from, glm::vec2 to);
    // Presses the first of the buttons that can be pressed.
    bool PressAny(std::initializer_list<engine::Ref<engine::Button>> buttons);
    // Whether the screen has stood long enough for a tutorial step to have shown.
    bool Settled(engine::Object* screen);
    // Coins the player keeps back for the next store's unlock.
    int Reserve() const;
    // Whether the next level is one lost in this sitting: then no coins are kept back.
    bool Retrying() const;

    Session& session_;
    Finger finger_;
    std::vector<gamecore::LevelNumber> way_;
    int maxPlays_;
    int plays_ = 0;
    std::optional<SittingEnd> end_;
    std::string why_;
    TutorialSteps tutorial_;
    int shoppedLevel_ = 0;  // the level before which the upgrades were looked at
    int coinsBeforeShopping_ = 0;
    int lost_ = 0;   // the last level played that is still to be won
    int drags_ = 0;  // since the last press
    int tasksSeenAt_ = -1;
    int pressesAfterPlay_ = 0;
    std::string lastPressed_;
    engine::Ref<engine::Object> settling_;  // the screen last looked at, since settlingSince_
    double settlingSince_ = 0;  // the path of what was pressed last, for the record  // the play after which
                                // the task board was last opened
};

}  // namespace playtest
