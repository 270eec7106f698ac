// levels: plays levels from the start panel to the result with the bot, every
// upgrade item of the store at one grade, no prop unless one is named and no
// revive, and prints one line a level. With --jobs, levels run in separate
// processes of this tool, each on a fresh data folder, and print in order.
// With --window they are played in a real window, by the mouse's events.
// A level that comes to no result in one process says what stood on the
// screen; the bot then finds its way back to the map, or, where there is
// none, the rest of the levels go on in a fresh process.

#include "bot.h"
#include "child_process.h"
#include "children.h"
#include "command.h"
#include "screens.h"
#include "session.h"
#include "way_to_map.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"
#include "gameplay/guide/guide.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include "framework/config/app_context.h"
#include "platform/startup_error.h"

#include "engine/scene/enum_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

namespace playtest {
namespace {

constexpr double kLongestPlay = 20 * 60;  // seconds before a level counts as stuck
constexpr double kLongestWayBack = 120;   // seconds to find the map from a stuck level

// The boosters a play may take, by the names the command line uses.
std::vector<std::string> PropNames() {
    std::vector<std::string> names;
    for (auto type : {gamecore::PropType::No_Kao_Hu, gamecore::PropType::Li_Ke_Shu,
                      gamecore::PropType::Double_Coin, gamecore::PropType::Auto_Send})
        names.emplace_back(engine::EnumName(type));
    return names;
}

class Levels : public Command {
public:
    void AddOptions(Options& options) override {
        options.Add("--store", store_, "Store whose levels to play (default: every store with a recipe)");
        options.Add("--level", level_, "Play only this level");
        options.Add("--from", from_, "Play no level before this one (to start a sweep nearer a level)");
        options.Add("--to", to_, "Play no level after this one");
        options
            .Add("--every", every_,
                 "Play only every Nth level of each store, from its first, and its last (the endless one)")
            .Range(1, 100)
            .ShowDefault();
        options.Add("--grade", grade_, "Grade of every upgrade item").Range(1, 3).ShowDefault();
        options.Add("--prop", prop_, "The one prop to use").OneOf(PropNames());
        options.Add("--jobs", jobs_, "Levels played at once, each in its own process")
            .Range(1, 64)
            .ShowDefault();
        options.Add("--min-stars", minStars_, "Fewer stars than this on an ordinary level fail the run")
            .Range(0, 3)
            .ShowDefault();
        options.Add("--losses-pass", lossesPass_,
                    "A level lost with its result screen does not fail the run (a sweep at grade 1, where "
                    "the kitchen is too slow for many goals)");
        options.Add("--third-star-by-luck", thirdStarByLuck_,
                    "Levels whose third star needs every customer served, so that the seat the last one "
                    "happens to walk to can deny it: two stars pass there");
        options.Add("--endless-by-luck", endlessByLuck_,
                    "Endless levels whose target the seed decides (with a prop that changes how fast the "
                    "kitchen works, the order the first customers come in can end the run first): "
                    "reaching the result screen passes there");
        options.Add("--window", window_,
                    "Play in a real window on the X display (under xvfb-run, say), where each press, "
                    "drag and release goes to the window system as a mouse event and reaches the game "
                    "through the window's own events; needs xdotool");
        // Set for the levels of a sweep played one to a process.
        options.Add("--in-sweep", inSweep_, "A level whose start panel offers no such prop is skipped")
            .Hidden();
    }

    void Run(Session& session) override {
        std::vector<int> levels;
        try {
            levels = Chosen();
        } catch (const std::runtime_error& e) {
            session.Print({{"command", "levels"}, {"ok", false}, {"error", e.what()}});
            session.Fail();
            return;
        }
        // A sweep skips, by name, the levels where no player could take the prop;
        // a level asked for alone is refused instead.
        if (levels.size() > 1) inSweep_ = true;
        if (window_ && jobs_ > 1 && levels.size() > 1) {
            // Windows side by side on one display would take each other's clicks.
            session.Print({{"command", "levels"},
                           {"ok", false},
                           {"error",
                            "levels: --window plays in one window, one level after another: "
                            "leave out --jobs"}});
            session.Fail();
            return;
        }
        if (jobs_ > 1 && levels.size() > 1) {
            RunInChildren(session, levels);
            return;
        }
        if (window_) {
            try {
                session.PlayInWindow();
            } catch (const platform::StartupError& e) {
                session.Print({{"command", "levels"}, {"ok", false}, {"error", e.what()}});
                session.Fail();
                return;
            }
        }
        if (!session.Launch()) return;
        // The opening story belongs to a new game's first launch, not to any level.
        playerdata::UserDefaults::SetBool("Is_Played_Game_Story", true);
        // A level's play ends at its result; the bot closes it, as a player
        // does, only to go on to the next one.
        Finger finger(session);
        for (size_t i = 0; i < levels.size(); ++i) {
            bool more = i + 1 < levels.size();
            if (!Play(session, finger, levels[i], more ? AtResult::Leave : AtResult::Stay) && more) {
                PlayInNewProcess(session, levels[i + 1]);
                return;
            }
        }
    }

private:
    // The level numbers to play, checked against the stores and their recipes.
    std::vector<int> Chosen() const {
        std::vector<const gamecore::StoreLevels*> stores;
        if (!store_.empty()) {
            const auto* store = gamecore::StoreByKey(store_);
            if (!store) throw std::runtime_error(fmt::format("levels: there is no store {}", store_));
            stores.push_back(store);
        } else {
            for (const auto& store : gamecore::AllStores())
                if (MakeRecipe(store.key)) stores.push_back(&store);
        }
        std::vector<int> levels;
        for (const auto* store : stores) {
            if (!MakeRecipe(store->key))
                throw std::runtime_error(
                    fmt::format("levels: the bot has no recipe for store {}", store->key));
            for (int n = store->first.value; n <= store->last.value; ++n) {
                bool sampled = (n - store->first.value) % every_ == 0 || n == store->last.value;
                bool inRange = (!from_ || n >= *from_) && (!to_ || n <= *to_);
                if (level_ ? *level_ == n : sampled && inRange) levels.push_back(n);
            }
        }
        if (levels.empty() && level_)
            throw std::runtime_error(fmt::format("levels: level {} is in none of those stores", *level_));
        if (levels.empty() && (from_ || to_))
            throw std::runtime_error("levels: none of those levels lies between --from and --to");
        if (levels.empty()) throw std::runtime_error("levels: the bot has a recipe for no store");
        return levels;
    }

    // False when the level came to no result and the bot found no way back to the map.
    bool Play(Session& session, Finger& finger, int level, AtResult atResult) {
        auto started = std::chrono::steady_clock::now();
        const auto* store = gamecore::StoreOfLevel(gamecore::LevelNumber{level});
        auto recipe = store ? MakeRecipe(store->key) : nullptr;
        Json line{{"level", level}};
        int errorsBefore = session.unexpectedErrors();
        bool astray = false;  // the game may stand anywhere but on the map
        try {
            if (!recipe) throw std::runtime_error(fmt::format("levels: no recipe plays level {}", level));
            if (auto why = inSweep_ ? PropNotOffered(level) : std::nullopt) {
                session.Print({{"level", level}, {"skipped", *why}});
                return true;
            }
            framework::SetPreferences(&session.prefs());  // where the player data keeps the grades
            playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
            for (auto item : recipe->Items()) {
                data.SetItemOpenUpgrade(item);
                data.UpdateUpgradeItemGrade(item, grade_);
            }
            data.SetUserEnergy(playerdata::UserDataMgr::kMaxEnergy);  // energy is not what is played here
            StartFromPanel(session, finger, level,
                           prop_.empty() ? std::nullopt : engine::ParseEnum<gamecore::PropType>(prop_));
            PlayResult result = PlayLevel(session, finger, *recipe, kLongestPlay, atResult);
            auto wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
            line.update({{"endless", result.endless},
                         {"passed", result.passed},
                         {"stars", result.stars},
                         {"presses", result.presses},
                         {"game_seconds", std::round(result.gameSeconds * 100) / 100},
                         {"wall_ms", std::lround(wall.count())}});
            if (!result.ended) {
                line["error"] = "no result screen came up";
                line["store"] = store->key;
                line["last_screen"] = LastScreen(session);
                astray = true;
            }
            // The game's own errors fail the run at its end; the line says which level logged them.
            if (session.unexpectedErrors() > errorsBefore) {
                const auto& kept = session.errorTexts();  // the first few of the run
                line["game_errors"] = std::vector<std::string>(
                    kept.begin() + long(std::min(size_t(errorsBefore), kept.size())), kept.end());
            }
            bool enough = result.endless || result.stars >= MinStars(level);
            bool lostWell =
                (lossesPass_ || (result.endless && EndlessByLuck(level))) && result.ended && !result.passed;
            if (!lostWell && (!result.passed || !enough)) session.Fail();
        } catch (const std::runtime_error& e) {
            line["error"] = e.what();
            session.Fail();
            astray = true;
        }
        // The next level starts from the map, as a player finds it from wherever the game stands.
        bool wayBack = true;
        if (astray && atResult == AtResult::Leave) {
            WayToMap way = FindWayToMap(session, finger, kLongestWayBack);
            line["way_to_map"] = way.reached ? fmt::format("found, {} presses", way.presses)
                                             : "none: the next levels go on in a fresh process";
            wayBack = way.reached;
        }
        session.Print(line);
        return wayBack;
    }

    // What stood on the screen of a level that came to no result: what a finger
    // could reach, the tutorial step and the talk on show.
    static Json LastScreen(Session& session) {
        engine::World& world = session.world();
        Json screen{{"reachable", ReachableNames(session)}};
        if (gameplay::Guide* guide = ShownGuide(world)) {
            const auto& step = *guide->guideData();
            screen["tutorial_step"] = {{"id", step.id},
                                       {"target", step.target ? step.target->Path() : "none"},
                                       {"forced", step.isForceGuide}};
        }
        if (engine::Object* talk = TalkTapArea(world)) screen["talk"] = talk->Path();
        return screen;
    }

    // The levels from `level` on, as this sweep chose them, in one fresh process
    // of this tool, which prints their lines as they come.
    void PlayInNewProcess(Session& session, int level) {
        auto args = CommonArguments(session.options(), false);
        args.insert(args.end(),
                    {"levels", "--from", std::to_string(level), "--grade", std::to_string(grade_),
                     "--min-stars", std::to_string(minStars_), "--every", std::to_string(every_)});
        if (!store_.empty()) args.insert(args.end(), {"--store", store_});
        if (to_) args.insert(args.end(), {"--to", std::to_string(*to_)});
        if (!prop_.empty()) args.insert(args.end(), {"--prop", prop_, "--in-sweep"});
        if (lossesPass_) args.push_back("--losses-pass");
        for (const auto& byLuck : thirdStarByLuck_) args.insert(args.end(), {"--third-star-by-luck", byLuck});
        for (const auto& byLuck : endlessByLuck_) args.insert(args.end(), {"--endless-by-luck", byLuck});
        auto child = ChildProcess::Start(args);
        if (!child) {
            session.Print(
                {{"level", level}, {"error", "cannot start a process for the levels from here on"}});
            session.Fail();
            return;
        }
        while (auto text = child->ReadLine()) {
            std::fputs((*text + "\n").c_str(), stdout);
            std::fflush(stdout);
        }
        int status = child->Wait();
        if (!EndedWell(status)) session.Fail();
    }

    // Why the level's start panel offers no slot for the named prop to a
    // player, or nothing when it does: the endless panel has no double-coin
    // slot, and a level may lock any prop.
    std::optional<std::string> PropNotOffered(int level) const {
        auto prop = engine::ParseEnum<gamecore::PropType>(prop_);
        if (!prop) return std::nullopt;  // the play itself says what is wrong
        auto config = gamecore::LevelFactory::CreateLevelConfig(gamecore::LevelNumber{level});
        if (!config) return std::nullopt;
        using gamecore::PropType;
        if (config->levelType == gamecore::LevelType::Endless && *prop == PropType::Double_Coin)
            return "the endless level's start panel has no Double_Coin slot";
        gamecore::PropState state = gamecore::PropState::Open;
        switch (*prop) {
            case PropType::No_Kao_Hu: state = config->propNoKaoHuState; break;
            case PropType::Double_Coin: state = config->propDoubleCoinState; break;
            case PropType::Li_Ke_Shu: state = config->propLiKeShuState; break;
            case PropType::Auto_Send: state = config->propAutoSendState; break;
            case PropType::Dan_Gao: state = config->propDanGaoState; break;
        }
        if (state == gamecore::PropState::Lock) return fmt::format("the level locks the prop {}", prop_);
        return std::nullopt;
    }

    int MinStars(int level) const {
        bool byLuck = std::ranges::find(thirdStarByLuck_, std::to_string(level)) != thirdStarByLuck_.end();
        return byLuck ? std::min(minStars_, 2) : minStars_;
    }

    bool EndlessByLuck(int level) const {
        return std::ranges::find(endlessByLuck_, std::to_string(level)) != endlessByLuck_.end();
    }

    std::vector<std::string> ChildArguments(const Session& session, int level) const {
        auto args = CommonArguments(session.options(), false);
        args.insert(args.end(), {"levels", "--level", std::to_string(level), "--grade",
                                 std::to_string(grade_), "--min-stars", std::to_string(MinStars(level))});
        if (!prop_.empty()) args.insert(args.end(), {"--prop", prop_, "--in-sweep"});
        if (lossesPass_ || EndlessByLuck(level)) args.push_back("--losses-pass");
        return args;
    }

    // Each level in a child, at most `jobs_` at once, printed in level order.
    void RunInChildren(Session& session, const std::vector<int>& levels) {
        std::vector<ChildRun> runs;
        runs.reserve(levels.size());
        for (int level : levels) runs.push_back({ChildArguments(session, level), {{"level", level}}});
        playtest::RunInChildren(session, runs, jobs_);
    }

    std::string store_;
    std::optional<int> level_;
    std::optional<int> from_, to_;
    int every_ = 1;
    int grade_ = 3;
    std::string prop_;
    int jobs_ = 1;
    int minStars_ = 1;
    std::vector<std::string> thirdStarByLuck_;
    std::vector<std::string> endlessByLuck_;
    bool inSweep_ = false;
    bool lossesPass_ = false;
    bool window_ = false;
};

PLAYTEST_COMMAND(Levels, "levels", "Plays levels to their result with the bot and prints one line a level");

}  // namespace
}  // namespace playtest
