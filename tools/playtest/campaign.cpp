// campaign: plays the game from a new save as a player would, by touch alone,
// through the main-line, festival and secret stores up to a level. The game is started afresh
// (a new process on the same data folder) for each sitting: after a few
// plays, and when the energy has run out, in which case the calendar moves
// on until it has come back. Prints one line a play and, last, how far it
// came in how many plays; fails when it did not get there, or needed more
// than one and a half plays a level. On a data folder that holds a save
// already, the player plays on from it.

#include "child_process.h"
#include "children.h"
#include "command.h"
#include "player.h"
#include "session.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include "engine/prefs/pref_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace playtest {
namespace {

constexpr double kMaxPlaysPerLevel = 1.5;
constexpr int kIdleSittings = 3;             // sittings in a row without a play before the campaign gives up
constexpr double kAwaySeconds = 10 * 60;     // between two sittings
constexpr double kEnergySeconds = 5 * 1600;  // a full refill of energy

class Campaign : public Command {
public:
    void AddOptions(Options& options) override {
        options.Add("--until", until_, "The last level to play").ShowDefault();
        options
            .Add("--plays-per-sitting", playsPerSitting_, "Plays before the game is closed and started again")
            .Range(1, 1000)
            .ShowDefault();
        // One sitting in this process, started by the campaign itself.
        options.Add("--sitting-clock", sittingClock_, "").Hidden();
    }

    void Run(Session& session) override {
        if (sittingClock_) {
            Sit(session, *sittingClock_);
            return;
        }
        if (CampaignLevels(until_).empty()) {
            session.Print({{"command", "campaign"},
                           {"ok", false},
                           {"error", fmt::format("campaign: no level of a store with a recipe lies up to {}",
                                                 until_)}});
            session.Fail();
            return;
        }
        RunSittings(session);
    }

private:
    // What a save played before holds: it goes on from when the player last had
    // the game open, so that its calendar never runs back.
    struct SaveSoFar {
        double lastSitting = 0;  // zero for a new save
        std::set<int> won;
    };
    static SaveSoFar ReadSave(const std::filesystem::path& dataDir,
                              const std::vector<gamecore::LevelNumber>& way) {
        using playerdata::UserDefaults;
        engine::PrefStore prefs(dataDir);
        SaveSoFar save;
        save.lastSitting = double(std::max(prefs.GetInt64(UserDefaults::Last_Open_Time, 0),
                                           prefs.GetInt64(UserDefaults::Last_Close_Time, 0)));
        for (auto level : way)
            if (prefs.GetInt(playerdata::LevelStateKey(level), 0) >= 1) save.won.insert(level.value);
        return save;
    }

    // One sitting at the given wall clock: launches the game and plays; the last line says how it ended.
    void Sit(Session& session, double wallClock) {
        session.SetWallClock(wallClock);
        if (!session.Launch()) return;
        Player player(session, until_, playsPerSitting_);
        player.onPlay = [&session](const PlayResult& result, int coins, int earned) {
            Json line{{"level", result.level}, {"stars", result.stars}, {"coins", coins}, {"earned", earned}};
            if (!result.ended) line["error"] = "no result screen came up";
            session.Print(line);
        };
        SittingEnd end = player.Sit();
        Json line{{"sitting", SittingEndName(end)}, {"clock", std::floor(session.world().clock().WallNow())}};
        if (!player.why().empty()) line["error"] = player.why();
        session.Print(line);
    }

    void RunSittings(Session& session) {
        const auto way = CampaignLevels(until_);
        const SaveSoFar before = ReadSave(session.options().dataDir, way);
        double clock = session.world().clock().WallNow();
        if (before.lastSitting > 0) clock = std::max(clock, before.lastSitting + kAwaySeconds);
        session.ReleaseDataFolder();
        int plays = 0, idle = 0;
        std::set<int> won;  // in this run
        std::string error;
        while (error.empty()) {
            std::vector<std::string> args = CommonArguments(session.options(), false);
            args.insert(args.end(),
                        {"--data-dir", session.options().dataDir.string(), "campaign", "--until",
                         std::to_string(until_), "--plays-per-sitting", std::to_string(playsPerSitting_),
                         "--sitting-clock", fmt::format("{:.0f}", clock)});
            auto child = ChildProcess::Start(args);
            if (!child) {
                error = "cannot start the game's process";
                break;
            }
            int playsBefore = plays;
            std::string ended;
            while (auto text = child->ReadLine()) {
                Json line = Json::parse(*text, nullptr, false);
                if (line.is_discarded() || !line.is_object()) continue;
                if (line.contains("sitting")) {
                    ended = line["sitting"].get<std::string>();
                    clock = line.value("clock", clock);
                    if (line.contains("error")) error = line["error"].get<std::string>();
                    continue;
                }
                if (line.contains("level")) {
                    ++plays;
                    if (line.value("stars", 0) >= 1) won.insert(line["level"].get<int>());
                }
                session.Print(line);
            }
            bool succeeded = EndedWell(child->Wait());
            if (ended.empty()) error = "the game's process ended without a word";
            if (!succeeded && error.empty()) error = "the game's process failed";
            if (ended == "done" || !error.empty()) break;
            if (ended == "stuck" || ended == "blocked") {
                error = "the player got " + ended;
                break;
            }
            if (plays > kMaxPlaysPerLevel * double(way.size())) {
                error = fmt::format("{} plays, more than {} a level of the way", plays, kMaxPlaysPerLevel);
                break;
            }
            idle = plays == playsBefore ? idle + 1 : 0;
            if (idle >= kIdleSittings) error = fmt::format("{} sittings in a row without a play", idle);
            clock += ended == "energy" ? kEnergySeconds : kAwaySeconds;
        }
        // How far along the way every level is won.
        int reached = 0;
        for (auto level : way) {
            if (!won.contains(level.value) && !before.won.contains(level.value)) break;
            reached = level.value;
        }
        std::erase_if(won, [&](int level) { return before.won.contains(level); });
        Json last{{"reached", reached}, {"plays", plays}, {"levels", won.size()}};
        bool tooMany = plays > kMaxPlaysPerLevel * double(std::max<size_t>(won.size(), 1));
        if (way.back().value < until_)
            last["note"] =
                fmt::format("the way ends at {}: the bot plays no store after it", way.back().value);
        if (!error.empty())
            last["error"] = error;
        else if (tooMany)
            last["error"] = fmt::format("more than {} plays a level", kMaxPlaysPerLevel);
        session.Print(last);
        if (!error.empty() || tooMany || reached != way.back().value) session.Fail();
    }

    int until_ = 125;
    int playsPerSitting_ = 8;
    std::optional<double> sittingClock_;
};

PLAYTEST_COMMAND(Campaign, "campaign",
                 "Plays from a new save through the stores by touch, as a player would");

}  // namespace
}  // namespace playtest
