// kills: kills the game (SIGKILL) at random moments of its play, in a level,
// at a result, during an upgrade purchase, a cloud restore or a log-out, in a
// store drawn at random each time, and starts it again each time on the same
// data folder. Each start must reach
// the map, logged in, with no level, store or upgrade behind what an earlier
// start showed. Prints a line a kill, then `kills, starts, regressions`.

#include "bot.h"
#include "child_process.h"
#include "command.h"
#include "level_entry.h"
#include "session.h"
#include "way_to_map.h"

#include "gamecore/level/stores.h"
#include "gameplay/running/game_logic.h"
#include "meta/upgrades/upgrade_purchase.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "shell/login/cloud_save_link.h"
#include "shell/login/social_login_mgr.h"
#include "shell/screens/login_info_panel.h"

#include "framework/core/zuv_application.h"

#include "actions/effects/web_link.h"

#include <fmt/format.h>

#include <signal.h>

#include <chrono>
#include <random>
#include <thread>

namespace playtest {
namespace {

constexpr double kLongestStart = 120;  // seconds of game time from a start to the map, logged in
constexpr double kLongestPlay = 20 * 60;

// The moments a kill falls in, and how long after its start the kill may come, in milliseconds.
struct Moment {
    std::string_view name;
    int latestKillMs;
};
constexpr Moment kMoments[] = {
    {"level", 1500}, {"result", 150}, {"purchase", 30}, {"restore", 60}, {"logout", 60},
};

std::vector<std::string> MomentNames() {
    std::vector<std::string> names;
    for (const auto& m : kMoments) names.emplace_back(m.name);
    return names;
}

// The stores the bot can play, in street order.
std::vector<const gamecore::StoreLevels*> PlayableStores() {
    std::vector<const gamecore::StoreLevels*> stores;
    for (const auto& store : gamecore::AllStores())
        if (MakeRecipe(store.key)) stores.push_back(&store);
    return stores;
}

// The progress that must never go back: each level's stars, the unlocked stores, the upgrades.
Json Progress() {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    Json levels = Json::object(), stores = Json::array(), grades = Json::object();
    for (const auto* store : PlayableStores()) {
        if (data.GetStoreUnlocked(store->number)) stores.push_back(store->number.value);
        for (int n = store->first.value; n <= store->last.value; ++n)
            if (int state = data.GetLevelState(gamecore::LevelNumber{n}); state > 0)
                levels[std::to_string(n)] = state;
        // An item's grade counts once the item is open: only then does the cloud save keep it.
        for (auto item : MakeRecipe(store->key)->Items())
            if (data.GetItemIsOpenUpgrade(item))
                grades[std::to_string(item.value)] = data.GetUpgradeItemGrade(item);
    }
    return {{"levels", levels}, {"stores", stores}, {"grades", grades}};
}

// What of `before` is missing or lower in `after`.
std::vector<std::string> WentBack(const Json& before, const Json& after) {
    std::vector<std::string> lost;
    for (const char* part : {"levels", "grades"}) {
        for (const auto& [key, value] : before[part].items()) {
            int now = after[part].contains(key) ? after[part][key].get<int>() : 0;
            if (now < value.get<int>())
                lost.push_back(fmt::format("{} {}: {} before, {} now", part, key, value.get<int>(), now));
        }
    }
    for (const auto& store : before["stores"])
        if (std::find(after["stores"].begin(), after["stores"].end(), store) == after["stores"].end())
            lost.push_back(fmt::format("store {} is locked again", store.get<int>()));
    return lost;
}

// The larger of two progress records, part by part.
Json Best(Json best, const Json& seen) {
    for (const char* part : {"levels", "grades"})
        for (const auto& [key, value] : seen[part].items())
            if (!best[part].contains(key) || best[part][key].get<int>() < value.get<int>())
                best[part][key] = value;
    for (const auto& store : seen["stores"])
        if (std::find(best["stores"].begin(), best["stores"].end(), store) == best["stores"].end())
            best["stores"].push_back(store);
    return best;
}

class Kills : public Command {
public:
    void AddOptions(Options& options) override {
        options.Add("--count", count_, "Kills in all").Positive().ShowDefault();
        options.Add("--play", moment_, "Play in this process towards this moment, to be killed")
            .OneOf(MomentNames());
    }

    void Run(Session& session) override {
        if (!moment_.empty())
            Play(session);
        else
            KillAndStart(session);
    }

private:
    // One start of the game: to the map, logged in; prints its progress, then
    // plays towards the moment, printing when it begins, until it is killed.
    void Play(Session& session) {
        framework::ZuvApplication::QuitHandle = [](int) {};
        effects::webLinkOpener = [](const std::string&) { return true; };
        if (!session.Launch()) return;
        playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Played_Game_Story, true);
        Finger finger(session);
        if (!ReachMapLoggedIn(session, finger)) return;
        auto stores = PlayableStores();
        std::mt19937_64 random(session.options().seed);
        const auto& store = *stores[std::uniform_int_distribution<size_t>(0, stores.size() - 1)(random)];
        auto recipe = MakeRecipe(store.key);
        session.Print({{"started", true}, {"store", store.key}, {"progress", Progress()}});

        auto phase = [&session](std::string_view name) { session.Print({{"phase", name}}); };
        playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
        if (moment_ == "level" || moment_ == "result") {
            int level = NextLevel(store);
            EnterLevel(session, level);
            if (moment_ == "level") phase("level");
            PlayResult result = PlayLevel(session, finger, *recipe, kLongestPlay, AtResult::Stay);
            if (moment_ == "result" && result.ended) phase("result");
        } else if (moment_ == "purchase") {
            data.SetUserCoin(data.GetUserCoin() + 1000);
            phase("purchase");
            // The upgrade panel offers the items the levels have opened; a player some levels in has them
            // all.
            for (auto item : recipe->Items()) {
                data.SetItemOpenUpgrade(item);
                int grade = data.GetUpgradeItemGrade(item);
                if (grade < 3) (void)meta::upgrades::BuyUpgradeStep(item, grade, 100);
            }
        } else if (moment_ == "restore") {
            phase("restore");
            bool done = false;
            shell::login::RestoreOrPost([&done] { done = true; });
            for (int frame = 0; frame < 600 && !done; ++frame) session.Frames(1);
        } else if (moment_ == "logout") {
            // As the account pop-up logs out: the save goes up first, and only then is the device wiped.
            phase("logout");
            std::optional<bool> uploaded;
            shell::login::ForceUpload([&uploaded](bool succeeded) { uploaded = succeeded; });
            for (int frame = 0; frame < 600 && !uploaded; ++frame) session.Frames(1);
            if (uploaded.value_or(false)) shell::account::FinishLogOut();
        }
        session.RunFor(10);
        session.Print({{"phase", "over"}});
    }

    // The store's first level not yet won.
    static int NextLevel(const gamecore::StoreLevels& store) {
        for (int n = store.first.value; n < store.last.value; ++n)
            if (playerdata::UserDataMgr::Instance().GetLevelState(gamecore::LevelNumber{n}) <= 0) return n;
        return store.first.value;
    }

    bool ReachMapLoggedIn(Session& session, Finger& finger) {
        if (!FindWayToMap(session, finger, kLongestStart).reached) {
            session.Print({{"started", false}, {"error", "no way to the map: " + ReachableNames(session)}});
            session.Fail();
            return false;
        }
        playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
        if (data.GetIsLogined()) return true;
        // A guest logs in as the settings offer it, and the cloud save is brought up to date.
        auto* logins = shell::SocialLoginMgr::instance();
        if (logins) logins->Login(shell::SocialLoginMgr::kLumo);
        for (int frame = 0; frame < 600 && !data.GetIsLogined(); ++frame) session.Frames(1);
        bool done = false;
        if (data.GetIsLogined()) shell::login::RestoreOrPost([&done] { done = true; });
        for (int frame = 0; frame < 1200 && !done; ++frame) session.Frames(1);
        if (!done) {
            session.Print({{"started", false}, {"error", "the login did not finish"}});
            session.Fail();
            return false;
        }
        return FindWayToMap(session, finger, kLongestStart).reached;
    }

    // Starts the game again and again on one data folder and kills it at a random moment.
    void KillAndStart(Session& session) {
        std::mt19937_64 random(session.options().seed);
        Json best = {{"levels", Json::object()}, {"stores", Json::array()}, {"grades", Json::object()}};
        int kills = 0, starts = 0, regressions = 0;
        // One start more than kills: the last start is checked too, then ended.
        for (int i = 0; i <= count_; ++i) {
            bool last = i == count_;
            const Moment& moment =
                kMoments[std::uniform_int_distribution<size_t>(0, std::size(kMoments) - 1)(random)];
            CommonOptions child = session.options();
            child.seed = session.options().seed * 1000 + uint64_t(i);
            child.dataDir /= "game";  // the tool's own run holds its data folder
            auto args = CommonArguments(child, true);
            args.insert(args.end(), {"kills", "--play", std::string(moment.name)});
            auto process = ChildProcess::Start(args);
            if (!process) {
                session.Print({{"kill", i}, {"error", "cannot start the game"}});
                session.Fail();
                return;
            }
            Json line{{"kill", i}, {"moment", moment.name}};
            bool started = false, killed = false;
            while (auto text = process->ReadLine()) {
                Json parsed = Json::parse(*text, nullptr, false);
                if (parsed.is_discarded()) continue;
                if (parsed.contains("started")) {
                    started = parsed["started"].get<bool>();
                    if (!started) line["error"] = parsed.value("error", "");
                    if (started) {
                        ++starts;
                        auto lost = WentBack(best, parsed["progress"]);
                        if (!lost.empty()) {
                            ++regressions;
                            line["went_back"] = lost;
                        }
                        best = Best(best, parsed["progress"]);
                        line["levels_won"] = parsed["progress"]["levels"].size();
                        line["store"] = parsed.value("store", "");
                    }
                    if (last) break;
                } else if (parsed.value("phase", "") == moment.name) {
                    int delay = std::uniform_int_distribution<int>(0, moment.latestKillMs)(random);
                    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                    process->Kill(SIGKILL);
                    killed = true;
                    line["after_ms"] = delay;
                    break;
                }
            }
            if (last) process->Kill(SIGTERM);
            int status = process->Wait();
            if (killed) ++kills;
            if (!killed && !last) line["end"] = DescribeEnd(status);
            if (last) line = {{"start", i}, {"started", started}};
            session.Print(line);
            if (!started || (!killed && !last && !EndedWell(status))) session.Fail();
        }
        session.Print({{"kills", kills}, {"starts", starts}, {"regressions", regressions}});
        if (regressions > 0 || starts < count_ + 1) session.Fail();
    }

    int count_ = 200;
    std::string moment_;
};

PLAYTEST_COMMAND(Kills, "kills", "Kills the game at random moments and checks each start for lost progress");

}  // namespace
}  // namespace playtest
