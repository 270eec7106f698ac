// monkey: random presses, drags, back keys and focus changes, from a new save,
// from a save some levels in, from one with the whole street open, and inside
// a level of a store chosen at random, as a player who opened it and then
// mashes; every so often, and at the end, the bot must still find its way
// back to the map. Rounds run in processes of their own, so that a crash is
// caught and reported like any other fault.
//
// Prints a line a round, then `frames, screens, errors, stuck` for the run,
// with the rounds by save and by the stores whose kitchens they played in;
// fails on a logged error, a crash, a level that cannot be entered or a
// screen that cannot be left.

#include "child_process.h"
#include "command.h"
#include "level_entry.h"
#include "screens.h"
#include "session.h"
#include "tappable.h"
#include "way_to_map.h"

#include "gamecore/level/stores.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include "framework/config/app_context.h"
#include "framework/core/zuv_application.h"
#include "framework/ui/base_stage.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/pop_manager.h"
#include "shell/app/game_system.h"
#include "shell/app/launch_screen.h"

#include "actions/effects/web_link.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

namespace playtest {
namespace {

constexpr int kRoundFrames = 30000;  // about eight minutes of play a process, unless told otherwise
constexpr double kWayToMapSeconds = 120;
constexpr int kActsPerLook = 4;  // moves between two looks at the screen's name
// Moves between two searches for what a finger can reach while the screen
// stays the same; a new screen or pop-up is searched at once. Searching costs
// many times more than a move, most of all under the sanitizers.
constexpr int kActsPerSearch = 16;
constexpr gamecore::LevelNumber kFirstLevel{101};
constexpr gamecore::LevelNumber kLastAdvancedLevel{230};  // past the guest's last level, 208

// Kitchen: the whole street open, and the round starts inside a level.
// KeptKitchen: a kitchen round's save kept, and the round starts inside a level again.
enum class SaveKind { New, Advanced, Street, Kitchen, Kept, KeptKitchen };

const std::map<std::string, SaveKind>& SaveKinds() {
    static const std::map<std::string, SaveKind> kinds{
        {"new", SaveKind::New},       {"advanced", SaveKind::Advanced},
        {"street", SaveKind::Street}, {"kitchen", SaveKind::Kitchen},
        {"kept", SaveKind::Kept},     {"kept-kitchen", SaveKind::KeptKitchen}};
    return kinds;
}

std::string SaveKindName(SaveKind kind) {
    for (const auto& [name, each] : SaveKinds())
        if (each == kind) return name;
    return "kept";
}

// The fresh saves take turns in this order. A kitchen and the pop-ups of a
// level are met only inside one, and a round wandering the street seldom gets
// that far, so two rounds in five start there.
constexpr std::array kFreshSaves{SaveKind::New, SaveKind::Advanced, SaveKind::Street, SaveKind::Kitchen,
                                 SaveKind::Kitchen};

// What every saved game a monkey round starts from has: consent given, the
// opening story seen, and coins and diamonds to spend.
void WriteSettledPlayer(playerdata::UserDataMgr& data, std::mt19937_64& random) {
    data.SetUserCoin(std::uniform_int_distribution<int>(0, 20000)(random));
    data.SetUserDiamond(std::uniform_int_distribution<int>(0, 300)(random));
    playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Played_Game_Story, true);
    playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Gd_Privacy_Done, true);
}

// Progress as a player who has played some levels has it, written through the
// game's own player data: every level before `reached` won, that one open, its
// store unlocked and named, consent given, the opening story seen, and coins
// to spend.
void WriteAdvancedSave(Session& session, std::mt19937_64& random) {
    framework::SetPreferences(&session.prefs());
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    std::vector<gamecore::LevelNumber> levels;
    for (const auto& store : gamecore::AllStores())
        for (int n = store.first.value; n < store.last.value && n <= kLastAdvancedLevel.value; ++n)
            if (n > kFirstLevel.value + 1) levels.push_back(gamecore::LevelNumber{n});
    auto reached = levels[std::uniform_int_distribution<size_t>(0, levels.size() - 1)(random)];
    for (const auto& store : gamecore::AllStores()) {
        if (store.first.value > reached.value) break;
        data.SetStoreUnlocked(store.number);
        data.SetStoreName(store.number, "Monkey");
        data.SetCurInProcessStore(store.number);
        for (int n = store.first.value; n < store.last.value && n < reached.value; ++n) {
            int stars = std::uniform_int_distribution<int>(1, 3)(random);
            data.UpdateLevelState(gamecore::LevelNumber{n}, gamecore::LevelState(stars));
        }
    }
    data.UpdateLevelState(reached, gamecore::LevelState::Open);
    WriteSettledPlayer(data, random);
}

// Progress with every store on the street open, the secret ones too: each
// bought and named, some of its levels won and the next one open, and the
// store in progress one of them, so that a round can wander into any kitchen.
void WriteStreetSave(Session& session, std::mt19937_64& random) {
    framework::SetPreferences(&session.prefs());
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    const auto& stores = gamecore::AllStores();
    for (const auto& store : stores) {
        data.SetStoreUnlocked(store.number);
        // Only the main-line stores take a name from the player.
        if (const auto* keys = playerdata::FindStoreKeys(store.number); keys && keys->nameIndex)
            data.SetStoreName(store.number, "Monkey");
        int reached = std::uniform_int_distribution<int>(store.first.value, store.last.value - 1)(random);
        for (int n = store.first.value; n < reached; ++n) {
            int stars = std::uniform_int_distribution<int>(1, 3)(random);
            data.UpdateLevelState(gamecore::LevelNumber{n}, gamecore::LevelState(stars));
        }
        data.UpdateLevelState(gamecore::LevelNumber{reached}, gamecore::LevelState::Open);
    }
    data.SetCurInProcessStore(
        stores[std::uniform_int_distribution<size_t>(0, stores.size() - 1)(random)].number);
    WriteSettledPlayer(data, random);
}

// A level the save lets the player open, won before or open, of an unlocked
// store chosen at random; none when no level is open.
std::optional<gamecore::LevelNumber> AnyPlayableLevel(std::mt19937_64& random) {
    const playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    std::vector<std::vector<gamecore::LevelNumber>> byStore;
    for (const auto& store : gamecore::AllStores()) {
        if (!data.GetStoreUnlocked(store.number)) continue;
        std::vector<gamecore::LevelNumber> playable;
        for (int n = store.first.value; n <= store.last.value; ++n)
            if (data.GetLevelState(gamecore::LevelNumber{n}) != int(gamecore::LevelState::Lock))
                playable.push_back(gamecore::LevelNumber{n});
        if (!playable.empty()) byStore.push_back(std::move(playable));
    }
    if (byStore.empty()) return std::nullopt;
    const auto& levels = byStore[std::uniform_int_distribution<size_t>(0, byStore.size() - 1)(random)];
    return levels[std::uniform_int_distribution<size_t>(0, levels.size() - 1)(random)];
}

// A name for the screen as it stands: the stage, and the pop-up on top of it.
std::string ScreenName(engine::World& world) {
    std::string name = "launch";
    framework::ui::PopLayout* top = nullptr;
    if (auto* stage = Shown<framework::ui::BaseStage>(world)) {
        name = stage->object().name();
        top = stage->PopMgr->GetTopPopLayout();
    }
    if (auto* system = shell::LumoGameSystem::Instance())
        if (auto* systemTop = system->PopManager().GetTopPopLayout()) top = systemTop;
    if (top) name += "/" + top->resName;
    return name;
}

struct RoundResult {
    int frames = 0;
    std::set<std::string> screens;
    std::set<std::string> kitchens;  // the stores whose levels ran
    std::string entryError;          // a kitchen round's level that could not be entered
    int stuck = 0;
    bool quit = false;  // the player closed the game: a later round goes on with the save
    std::string stuckOn;
};

// One round in this process: launches the game and plays the monkey for `frames`.
class MonkeyRound {
public:
    MonkeyRound(Session& session, uint64_t seed, int checkEvery)
        : session_(session), random_(seed), checkEvery_(checkEvery), finger_(session) {}

    RoundResult Play(SaveKind save, int frames) {
        RoundResult result;
        // A quit that the player confirms ends the round one time in four; the
        // other times the game carries on, so that a round gets past its first
        // screens. No browser opens.
        framework::ZuvApplication::QuitHandle = [this](int) { quit_ = quit_ || Between(0, 3) == 0; };
        effects::webLinkOpener = [](const std::string&) { return true; };
        if (!session_.Launch()) return result;
        if (save == SaveKind::Advanced) WriteAdvancedSave(session_, random_);
        if (save == SaveKind::Street) WriteStreetSave(session_, random_);
        if (save == SaveKind::Kitchen) WriteStreetSave(session_, random_);
        if (save == SaveKind::Kitchen || save == SaveKind::KeptKitchen) {
            result.entryError = OpenLevel(AnyPlayableLevel(random_));
            if (!result.entryError.empty()) return result;
        }
        engine::World& world = session_.world();
        uint64_t first = world.clock().frame;
        auto done = [&] { return int(world.clock().frame - first); };
        int nextCheck = checkEvery_;
        for (int acts = 0; done() < frames && !quit_; ++acts) {
            Act();
            if (acts % kActsPerLook == 0) {
                result.screens.insert(ScreenName(world));
                if (const auto* game = gameplay::GameLogic::current())
                    if (const auto* store = gamecore::StoreOfLevel(game->levelIndex()))
                        result.kitchens.insert(std::string(store->key));
            }
            if (done() >= nextCheck) {
                nextCheck = done() + checkEvery_;
                if (!CheckWayToMap(result)) break;
            }
        }
        if (!quit_ && result.stuck == 0) CheckWayToMap(result);
        result.frames = done();
        result.quit = quit_;
        framework::ZuvApplication::QuitHandle = {};
        return result;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    glm::vec2 AnyPoint() {
        glm::ivec2 size = session_.screenSize();
        return {Between(0, size.x - 1) + 0.5f, Between(0, size.y - 1) + 0.5f};
    }

    // What a finger could reach a few moves ago, or as soon as the screen
    // changed: finding it anew each move would cost the run most of its time.
    const std::vector<Tappable>& Reachable() {
        std::string screen = ScreenName(session_.world());
        if (screen != searchedOn_ || sinceSearch_++ % kActsPerSearch == 0) {
            reachable_ = FindTappables(session_.world());
            searchedOn_ = std::move(screen);
            sinceSearch_ = 1;
        }
        return reachable_;
    }

    // One thing a restless player does, and a short pause after it.
    void Act() {
        int roll = Between(0, 99);
        if (roll < 45) {
            const auto& all = Reachable();
            if (!all.empty()) session_.Tap(all[size_t(Between(0, int(all.size()) - 1))].point);
        } else if (roll < 65) {
            session_.Tap(AnyPoint());
        } else if (roll < 80) {
            std::vector<glm::vec2> path{AnyPoint()};
            const auto& all = Reachable();
            if (!all.empty() && Between(0, 1)) path[0] = all[size_t(Between(0, int(all.size()) - 1))].point;
            for (int legs = Between(1, 3); legs > 0; --legs) path.push_back(AnyPoint());
            session_.Drag(path);
        } else if (roll < 81) {
            engine::InputEvent back;
            back.kind = engine::InputEvent::Kind::Back;
            session_.Push(back);
            session_.Frames(1);
        } else if (roll < 84) {
            // The window loses focus, or the game goes to the background, and comes back.
            bool pause = Between(0, 1);
            engine::World& world = session_.world();
            pause ? world.SendPause(true) : world.SendFocus(false);
            session_.Frames(Between(1, 90));
            pause ? world.SendPause(false) : world.SendFocus(true);
        }
        session_.Frames(Between(1, 20));
    }

    // Opens a level as a player does: from the map, once the launch cover,
    // which takes every touch while it fades, has gone. An empty string when
    // the level runs, else what went wrong.
    std::string OpenLevel(std::optional<gamecore::LevelNumber> level) {
        if (!level) return "the save has no level open";
        // The bot's way back to the map also leaves what a start may open over it.
        if (WayToMap way = FindWayToMap(session_, finger_, kWayToMapSeconds); !way.reached)
            return "the map did not come up: " + ScreenName(session_.world()) + ": " + way.stuckOn;
        if (!RunUntil(session_, [this] { return !Shown<shell::LaunchScreen>(session_.world()); }))
            return "the launch cover did not go";
        try {
            EnterLevel(session_, level->value);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return {};
    }

    bool CheckWayToMap(RoundResult& result) {
        WayToMap way = FindWayToMap(session_, finger_, kWayToMapSeconds);
        if (way.reached || quit_) return true;
        ++result.stuck;
        result.stuckOn = ScreenName(session_.world()) + ": " + way.stuckOn;
        return false;
    }

    Session& session_;
    std::mt19937_64 random_;
    int checkEvery_;
    Finger finger_;
    bool quit_ = false;
    std::vector<Tappable> reachable_;
    std::string searchedOn_;
    int sinceSearch_ = 0;
};

class Monkey : public Command {
public:
    void AddOptions(Options& options) override {
        options.Add("--frames", frames_, "Frames to play in all").Required().Positive();
        options.Add("--check-every", checkEvery_, "Frames between two checks that the map can be reached")
            .Positive()
            .ShowDefault();
        options
            .Add("--round-frames", roundFrames_, "Frames a round plays at most, each in a process of its own")
            .Positive()
            .ShowDefault();
        std::vector<std::string> kinds;
        for (const auto& [name, kind] : SaveKinds()) kinds.push_back(name);
        options
            .Add("--round", round_,
                 "Play one round in this process on this save (new, advanced, street, kitchen, kept, "
                 "kept-kitchen)")
            .OneOf(kinds);
    }

    void Run(Session& session) override {
        if (!round_.empty())
            PlayRound(session);
        else
            PlayRounds(session);
    }

private:
    void PlayRound(Session& session) {
        MonkeyRound round(session, session.options().seed, checkEvery_);
        RoundResult result = round.Play(SaveKinds().at(round_), frames_);
        Json line{
            {"round", round_},           {"seed", session.options().seed},       {"frames", result.frames},
            {"screens", result.screens}, {"errors", session.unexpectedErrors()}, {"stuck", result.stuck},
            {"quit", result.quit},       {"kitchens", result.kitchens}};
        if (!session.errorTexts().empty()) line["error_texts"] = session.errorTexts();
        if (result.stuck) line["stuck_on"] = result.stuckOn;
        if (!result.entryError.empty()) line["entry_error"] = result.entryError;
        session.Print(line);
        if (result.stuck || !result.entryError.empty()) session.Fail();
    }

    // Splits the frames into rounds on the fresh saves in turn, each in a
    // process of its own on a data folder of its own.
    void PlayRounds(Session& session) {
        const CommonOptions& common = session.options();
        std::set<std::string> screens;
        std::map<std::string, int> roundsBySave, roundsByKitchen;
        int frames = 0, errors = 0, stuck = 0, crashes = 0, rounds = 0;
        int saveFrames = 0;  // played on the save in use
        // However short the run, each fresh save gets a round, the ones with the whole street open too.
        int fresh = int(kFreshSaves.size());
        int roundFrames = std::min(roundFrames_, std::max(1, (frames_ + fresh - 1) / fresh));
        size_t freshSaves = 0;
        auto nextFresh = [&] { return kFreshSaves[freshSaves++ % kFreshSaves.size()]; };
        SaveKind next = nextFresh(), lastFresh = next;
        std::filesystem::path folder;
        while (frames < frames_) {
            if (next != SaveKind::Kept && next != SaveKind::KeptKitchen) {
                lastFresh = next;
                folder = common.dataDir / fmt::format("round-{}", rounds);
                saveFrames = 0;
            }
            std::filesystem::create_directories(folder);
            CommonOptions child = common;
            child.seed = common.seed * 1000 + uint64_t(rounds);
            child.dataDir = folder;
            std::string kind = SaveKindName(next);
            auto args = CommonArguments(child, true);
            args.insert(args.end(), {"monkey", "--round", kind, "--frames",
                                     std::to_string(std::min(roundFrames, frames_ - frames)), "--check-every",
                                     std::to_string(checkEvery_)});
            ++rounds;
            ++roundsBySave[kind];
            auto process = ChildProcess::Start(args);
            if (!process) {
                session.Print({{"round", kind}, {"error", "cannot start a process for the round"}});
                session.Fail();
                return;
            }
            std::optional<Json> line;
            bool launchFailed = false;
            while (auto text = process->ReadLine()) {
                Json parsed = Json::parse(*text, nullptr, false);
                if (!parsed.is_discarded() && parsed.contains("round")) line = parsed;
                // A game that cannot start fails every round alike: the run ends on the first.
                if (!parsed.is_discarded() && parsed.contains("launch") &&
                    parsed.value("ok", true) == false) {
                    session.Print(parsed);
                    launchFailed = true;
                }
                // What a round's frame check found is the whole run's.
                if (!parsed.is_discarded() && parsed.contains("frameCheck")) {
                    session.Print(parsed);
                    if (parsed["frameCheck"] == "differs") session.Fail();
                }
            }
            int status = process->Wait();
            if (launchFailed) {
                ++errors;
                break;
            }
            bool clean = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
            if (!line || !clean) {
                ++crashes;
                session.Print({{"round", kind},
                               {"seed", child.seed},
                               {"crash", DescribeEnd(status)},
                               {"data_dir", folder.string()}});
                next = nextFresh();
                frames += line ? (*line)["frames"].get<int>() : std::min(roundFrames, frames_ - frames);
                continue;
            }
            session.Print(*line);
            frames += std::max(1, (*line)["frames"].get<int>());
            errors += (*line)["errors"].get<int>() + int(line->contains("entry_error"));
            stuck += (*line)["stuck"].get<int>();
            for (const auto& name : (*line)["screens"]) screens.insert(name.get<std::string>());
            for (const auto& store : (*line)["kitchens"]) ++roundsByKitchen[store.get<std::string>()];
            bool quit = (*line)["quit"].get<bool>();
            saveFrames += (*line)["frames"].get<int>();
            // After the player closed the game it starts again on the same save, until that save has had a
            // round's frames; then the next kind of save, so that quitting never keeps the others away.
            // A kitchen round's player goes back into a level.
            SaveKind kept = lastFresh == SaveKind::Kitchen ? SaveKind::KeptKitchen : SaveKind::Kept;
            next = quit && saveFrames < roundFrames ? kept : nextFresh();
        }
        session.Print({{"frames", frames},
                       {"screens", screens.size()},
                       {"errors", errors},
                       {"stuck", stuck},
                       {"crashes", crashes},
                       {"rounds", rounds},
                       {"rounds_by_save", roundsBySave},
                       {"rounds_by_kitchen", roundsByKitchen}});
        if (errors || stuck || crashes) session.Fail();
    }

    int frames_ = 0;
    int checkEvery_ = 6000;
    int roundFrames_ = kRoundFrames;
    std::string round_;
};

PLAYTEST_COMMAND(Monkey, "monkey",
                 "Random presses, drags, back keys and focus changes; then back to the map");

}  // namespace
}  // namespace playtest
