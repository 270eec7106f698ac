// bench: the game's performance figures, one line each with its unit. It
// draws with whatever OpenGL the machine gives (software under the offscreen
// driver) at the session's screen size, and runs the bot in a real kitchen:
//
//   first_frame_ms     from the start to the first frame drawn and finished
//   first_stage_ms     from the start to the first stage (login or map) loaded and shown
//   level_load_ms      from the map's choice to the running kitchen (median of several)
//   scene_change_frame_max_ms  the longest frame on the way from the map to a kitchen and back
//   frame_cpu_ms       game step plus building the frame's draw list, in a full kitchen
//   frame_cpu_p99_ms   the same, the 99th percentile
//   frame_total_ms     the frame drawn and finished: the above, then sending it to the driver,
//                      the driver's drawing and the copy to the window
//   draw_calls         a kitchen frame's draw calls
//   peak_rss_mb        the most memory the process held
//   rss_growth_mb      what 200 levels (--levels), taken from each store in turn, add in one
//                      process once every store has loaded
//   sim_speed          game seconds a second, without drawing
//
// With --every-store, the load, kitchen and simulation figures are measured in each store's
// busiest kitchen, one line a figure and store, and each is then given for the worst store.
// --store names the stores to measure and walk, so that a late store can be measured alone.
//
// Kitchen and loading frames are drawn as the window draws them: held whole in memory, then sent
// where they changed from the last into a picture kept between frames, which is copied to the
// window.

#include "bot.h"
#include "command.h"
#include "level_entry.h"
#include "session.h"
#include "way_to_map.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include "framework/config/app_context.h"
#include "platform/window.h"

#include "engine/render/frame_renderer.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numeric>
#include <optional>
#include <span>
#include <stdexcept>

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLevelLoads = 5;
constexpr double kRushStart = 40;      // game seconds into a level before its kitchen counts as full
constexpr double kLeastRush = 15;      // and at least this far into its rush, past a story visitor
constexpr double kLongestVisit = 300;  // game seconds a story visitor may hold the rush back
constexpr double kSecondsInEachLevel = 3;
// Kitchen frames drawn before the timed ones: the first draws of each shader make the driver
// compile it, which would otherwise land in the timed frames and depend on its disk cache.
constexpr int kUntimedKitchenFrames = 5;

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// A figure of /proc/self/status in megabytes: "VmRSS", "VmHWM".
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(std::string(field) + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(std::ceil(fraction * double(values.size()))) - 1)];
}

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

// The stores whose kitchens the bot plays.
std::vector<const gamecore::StoreLevels*> PlayableStores() {
    std::vector<const gamecore::StoreLevels*> stores;
    for (const auto& store : gamecore::AllStores())
        if (MakeRecipe(store.key)) stores.push_back(&store);
    return stores;
}

// The ordinary levels with a kitchen that the bot plays, first store first.
std::vector<int> PlayableLevels() {
    std::vector<int> levels;
    for (const auto* store : PlayableStores())
        for (int n = store->first.value; n < store->last.value; ++n) levels.push_back(n);
    return levels;
}

// The ordinary levels of these stores taken from each in turn, its first levels first, so that a
// walk of a few hundred of them loads every store many times over.
std::vector<int> LevelsRoundTheStores(std::span<const gamecore::StoreLevels* const> stores) {
    std::vector<int> levels;
    for (int k = 0;; ++k) {
        size_t before = levels.size();
        for (const auto* store : stores)
            if (store->first.value + k < store->last.value) levels.push_back(store->first.value + k);
        if (levels.size() == before) return levels;
    }
}

// A store's busiest kitchen: the ordinary level with the most dishes open, and of those the
// one whose customers come fastest (the later on a tie).
int BusiestLevel(const gamecore::StoreLevels& store) {
    int busiest = store.first.value;
    size_t mostDishes = 0;
    float shortestInterval = 0;
    for (int n = store.first.value; n < store.last.value; ++n) {
        auto level = gamecore::LevelFactory::CreateLevelConfig(gamecore::LevelNumber{n});
        if (!level) continue;
        size_t dishes = level->openFoodTypes.size();
        float interval = level->customerInterval;
        if (dishes > mostDishes || (dishes == mostDishes && interval <= shortestInterval)) {
            busiest = n;
            mostDishes = dishes;
            shortestInterval = interval;
        }
    }
    return busiest;
}

// One store's figures, and where the worst of each was measured.
struct StoreFigure {
    std::string_view name, unit;
    double value = 0;
};

class Bench : public Command {
public:
    void AddOptions(Options& options) override {
        options.Add("--levels", levels_, "Levels played in one process for the memory figures")
            .Range(2, 1000)
            .ShowDefault();
        options.Add("--kitchen-seconds", kitchenSeconds_, "Game seconds of kitchen frames timed")
            .Range(1.0, 600.0)
            .ShowDefault();
        options.Add("--sim-seconds", simSeconds_, "Game seconds played for the simulation speed")
            .Range(1.0, 3600.0)
            .ShowDefault();
        options.Add("--kitchen-only", kitchenOnly_,
                    "Measure only the kitchen frames (for profiling them alone; a few untimed frames "
                    "are drawn first): with --every-store or --store, in each store's busiest kitchen");
        options.Add("--every-store", everyStore_,
                    "Measure the load, kitchen and simulation figures in every store's busiest "
                    "kitchen, and give each for the worst store");
        options.Add("--store", onlyStores_,
                    "Only these stores (by key, as JianBing), in the order given: their busiest "
                    "kitchens with --every-store, and the memory walk; a store's figures apart "
                    "from those of the stores a longer run visits before it");
        options.Add("--whole-frames", wholeFrames_,
                    "Draw each kitchen frame whole, sent to the driver while it is built (as a "
                    "screenshot is), so that frame_cpu_ms counts the sending too");
    }

    void Run(Session& session) override {
        try {
            Measure(session);
        } catch (const std::runtime_error& e) {
            session.Print({{"command", "bench"}, {"ok", false}, {"error", e.what()}});
            session.Fail();
        }
    }

private:
    void Figure(Session& session, std::string_view name, double value, std::string_view unit) {
        if (store_) {
            storeFigures_.push_back({name, unit, value});
            session.Print({{"store", store_->key},
                           {"level", storeLevel_},
                           {"name", name},
                           {"value", std::round(value * 100) / 100},
                           {"unit", unit}});
            return;
        }
        session.Print({{"name", name}, {"value", std::round(value * 100) / 100}, {"unit", unit}});
    }

    // Draws each frame the session steps into the screen's picture from here on.
    engine::FrameRenderer& StartDrawing(Session& session) {
        engine::FrameRenderer& renderer = renderer_.emplace(session.world());
        renderer.backgroundColor = platform::Window::kBackground;
        return renderer;
    }

    // The window's way: the renderer keeps the screen's picture itself and draws only what changed.
    void StartDrawingAsTheWindow(Session& session) {
        engine::SetScreenTarget(nullptr);
        StartDrawing(session).drawOnlyChanges = true;
    }

    void Measure(Session& session) {
        auto start = Clock::now();
        glm::ivec2 size = session.screenSize();
        // As the game's window, unless whole frames are drawn into the window itself.
        device_ =
            engine::GraphicsDevice::Open({.title = "playtest bench", .size = size, .stencil = wholeFrames_});
        if (!device_) throw std::runtime_error("bench: no OpenGL device can be opened");
        engine::SetScreenTarget(engine::RenderTexture::Create(size.x, size.y));
        StartDrawing(session);
        if (!session.Launch()) throw std::runtime_error("bench: the game did not start");
        session.Frames(1);
        glFinish();
        Figure(session, "first_frame_ms", Milliseconds(start), "ms");
        // The first stage's own loading, apart from the first level's.
        WaitForFirstStage(session);
        glFinish();
        Figure(session, "first_stage_ms", Milliseconds(start), "ms");

        // A player who has seen the opening and the first level's lessons: no story between the levels.
        renderer_.reset();
        playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Gd_Privacy_Done, true);
        playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Played_Game_Story, true);
        Finger finger(session);
        auto levels = PlayableLevels();
        if (levels.size() < size_t(kLevelLoads) + 3)
            throw std::runtime_error("bench: too few levels with a recipe");
        if (kitchenOnly_) {
            if (!everyStore_ && onlyStores_.empty()) {
                MeasureKitchen(session, finger, levels[size_t(kLevelLoads) + 1]);
                return;
            }
            // The kitchens of the stores named (or of all), each in its rush as the full run has them.
            for (const auto* store : StoresToMeasure()) {
                store_ = store;
                storeLevel_ = BusiestLevel(*store);
                MeasureKitchen(session, finger, storeLevel_);
            }
            store_ = nullptr;
            return;
        }
        if (everyStore_) {
            MeasureEveryStore(session, finger);
            MeasureMemory(session, finger);
            return;
        }

        MeasureLoads(session, finger, std::span(levels).subspan(1, size_t(kLevelLoads)));
        MeasureKitchen(session, finger, levels[size_t(kLevelLoads) + 1]);
        MeasureSimulation(session, finger, levels[size_t(kLevelLoads) + 2]);
        MeasureMemory(session, finger);
    }

    // Each store's busiest kitchen: loaded once from the map (the store's bundles open then, as
    // for a player), its frames timed in its rush, and its simulation; then the worst of each.
    void MeasureEveryStore(Session& session, Finger& finger) {
        struct Worst {
            StoreFigure figure;
            const gamecore::StoreLevels* store = nullptr;
            int level = 0;
        };
        std::vector<Worst> worst;
        for (const auto* store : StoresToMeasure()) {
            store_ = store;
            storeLevel_ = BusiestLevel(*store);
            storeFigures_.clear();
            RecipeOf(storeLevel_);  // every item open at grade 3 before the kitchen loads
            MeasureLoads(session, finger, std::span(&storeLevel_, 1));
            MeasureKitchen(session, finger, storeLevel_);
            MeasureSimulation(session, finger, storeLevel_);
            for (const StoreFigure& figure : storeFigures_) {
                auto it = std::ranges::find(worst, figure.name, [](const Worst& w) { return w.figure.name; });
                // The fewer game seconds a second, the worse; of every other figure, the more.
                bool lowerIsWorse = figure.name == "sim_speed";
                if (it == worst.end())
                    worst.push_back({figure, store, storeLevel_});
                else if (lowerIsWorse ? figure.value < it->figure.value : figure.value > it->figure.value)
                    *it = {figure, store, storeLevel_};
            }
        }
        store_ = nullptr;
        for (const Worst& w : worst)
            session.Print({{"name", w.figure.name},
                           {"value", std::round(w.figure.value * 100) / 100},
                           {"unit", w.figure.unit},
                           {"store", w.store->key},
                           {"level", w.level}});
    }

    // Each level loaded from the map in turn, drawing its frames as the window does while the
    // loading cover shows (only what changed), and back. Every frame on the way there and back is timed from
    // the start of the one before.
    void MeasureLoads(Session& session, Finger& finger, std::span<const int> levels) {
        std::vector<double> loads, frames;
        std::optional<Clock::time_point> frameStart;
        engine::Connection timing = session.world().inputPhase.Connect([&] {
            auto now = Clock::now();
            if (frameStart)
                frames.push_back(std::chrono::duration<double, std::milli>(now - *frameStart).count());
            frameStart = now;
        });
        for (int level : levels) {
            // The clock starts at the map's choice: what the game does on its way to its first
            // stage, before a player could choose, is no part of a level's loading.
            WaitForFirstStage(session);
            StartDrawingAsTheWindow(session);
            frameStart.reset();
            auto began = Clock::now();
            EnterLevel(session, level);
            glFinish();
            loads.push_back(Milliseconds(began));
            renderer_.reset();
            frameStart.reset();
            LeaveForMap(session, finger);
        }
        timing.Disconnect();
        Figure(session, "scene_change_frame_max_ms", frames.empty() ? 0 : *std::ranges::max_element(frames),
               "ms");
        Figure(session, "level_load_ms", Percentile(loads, 0.5), "ms");
    }

    // The stores --store names, or every store the bot plays; a key that names none is an error.
    std::vector<const gamecore::StoreLevels*> StoresToMeasure() const {
        if (onlyStores_.empty()) return PlayableStores();
        std::vector<const gamecore::StoreLevels*> stores;
        for (const std::string& key : onlyStores_) {
            const auto* store = gamecore::StoreByKey(key);
            if (!store || !MakeRecipe(store->key))
                throw std::runtime_error(
                    fmt::format("bench: --store {}: no store the bot plays has that key", key));
            stores.push_back(store);
        }
        return stores;
    }

    void LeaveForMap(Session& session, Finger& finger) {
        if (!FindWayToMap(session, finger, 120).reached)
            throw std::runtime_error("bench: the bot found no way back to the map: " +
                                     ReachableNames(session));
    }

    std::unique_ptr<Recipe> RecipeOf(int level) {
        const auto* store = gamecore::StoreOfLevel(gamecore::LevelNumber{level});
        auto recipe = store ? MakeRecipe(store->key) : nullptr;
        if (!recipe) throw std::runtime_error(fmt::format("bench: no recipe plays level {}", level));
        playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
        for (auto item : recipe->Items()) {
            data.SetItemOpenUpgrade(item);
            data.UpdateUpgradeItemGrade(item, 3);
        }
        return recipe;
    }

    // The bot plays into the rush, a few frames are drawn untimed, then each frame of the next
    // stretch is timed.
    void MeasureKitchen(Session& session, Finger& finger, int level) {
        auto recipe = RecipeOf(level);
        EnterLevel(session, level);
        if (!PlayIntoRush(session, finger, *recipe, kRushStart, kLeastRush, kRushStart + kLongestVisit))
            throw std::runtime_error(fmt::format("bench: level {} ended before its kitchen was full", level));
        if (wholeFrames_)
            StartDrawing(session);
        else
            StartDrawingAsTheWindow(session);
        session.Frames(kUntimedKitchenFrames);
        glFinish();
        std::vector<double> cpu, total, calls;
        TimeKitchenFrames(session, finger, *recipe, cpu, total, calls);
        if (cpu.empty()) throw std::runtime_error("bench: no kitchen frame was measured");
        Figure(session, "frame_cpu_ms", Mean(cpu), "ms");
        Figure(session, "frame_cpu_p99_ms", Percentile(cpu, 0.99), "ms");
        Figure(session, "frame_total_ms", Mean(total), "ms");
        Figure(session, "draw_calls", Mean(calls), "calls");
        LeaveForMap(session, finger);
    }

    // Kept apart so that a profiler can count only the timed frames.
    [[gnu::noinline]] void TimeKitchenFrames(Session& session, Finger& finger, Recipe& recipe,
                                             std::vector<double>& cpu, std::vector<double>& total,
                                             std::vector<double>& calls) {
        session.afterFrame = [&](double stepped) {
            auto finishing = Clock::now();
            glFinish();
            // What the step spent sending the built frame belongs to the drawing, not to the CPU figure.
            cpu.push_back(stepped - renderer_->lastSendMilliseconds());
            total.push_back(stepped + Milliseconds(finishing));
            calls.push_back(renderer_->lastStats().drawCalls);
        };
        PlayLevel(session, finger, recipe, kitchenSeconds_, AtResult::Stay);
        session.afterFrame = {};
        renderer_.reset();
    }

    void MeasureSimulation(Session& session, Finger& finger, int level) {
        auto recipe = RecipeOf(level);
        EnterLevel(session, level);
        double gameStart = session.world().clock().time;
        double stepped = TimeSimulation(session, finger, *recipe);
        double gameSeconds = session.world().clock().time - gameStart;
        Figure(session, "sim_speed", stepped > 0 ? gameSeconds / (stepped / 1000) : 0, "x");
        LeaveForMap(session, finger);
    }

    // The milliseconds spent stepping the game; kept apart so that a profiler can count only these.
    [[gnu::noinline]] double TimeSimulation(Session& session, Finger& finger, Recipe& recipe) {
        double stepped = 0;
        session.afterFrame = [&](double milliseconds) { stepped += milliseconds; };
        PlayLevel(session, finger, recipe, simSeconds_, AtResult::Leave);
        session.afterFrame = {};
        return stepped;
    }

    void MeasureMemory(Session& session, Finger& finger) {
        std::vector<int> levels = LevelsRoundTheStores(StoresToMeasure());
        double baseline = 0;
        // Memory grows freely until every store has loaded once; what comes after is growth.
        int lastStoreStarts = 0;
        std::vector<const gamecore::StoreLevels*> seen;
        for (size_t i = 0; i < levels.size(); ++i) {
            const auto* store = gamecore::StoreOfLevel(gamecore::LevelNumber{levels[i]});
            if (std::ranges::find(seen, store) != seen.end()) continue;
            seen.push_back(store);
            lastStoreStarts = int(i);
        }
        int baselineLevel = std::min(lastStoreStarts + 1, levels_ / 2);
        for (int i = 0; i < levels_; ++i) {
            EnterLevel(session, levels[size_t(i) % levels.size()]);
            session.RunFor(kSecondsInEachLevel);
            LeaveForMap(session, finger);
            if (i + 1 == baselineLevel) baseline = StatusMegabytes("VmRSS");
        }
        Figure(session, "peak_rss_mb", StatusMegabytes("VmHWM"), "MB");
        Figure(session, "rss_growth_mb", StatusMegabytes("VmRSS") - baseline, "MB");
    }

    bool kitchenOnly_ = false;
    bool everyStore_ = false;
    bool wholeFrames_ = false;
    std::vector<std::string> onlyStores_;
    int levels_ = 200;
    double kitchenSeconds_ = 30;
    double simSeconds_ = 120;
    std::unique_ptr<engine::GraphicsDevice> device_;
    std::optional<engine::FrameRenderer> renderer_;
    // While every store is measured: the store and level whose figures are being printed.
    const gamecore::StoreLevels* store_ = nullptr;
    int storeLevel_ = 0;
    std::vector<StoreFigure> storeFigures_;
};

PLAYTEST_COMMAND(Bench, "bench", "Measures the game's performance figures, one line each");

}  // namespace
}  // namespace playtest
