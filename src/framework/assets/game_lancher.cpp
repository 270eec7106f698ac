/*
 * Brings the game up in steps: the launcher opens the error log and adds the loader, whose start
 * routine adds the checker and waits for it to complete. The loader then hands its component class
 * to the launcher's callback. The launcher adds that class to its own object, or one found in the
 * packaged application template when there is no class or an error, and removes itself.
 */
#include "framework/assets/game_lancher.h"

#include "engine/assets/manifest.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/assets/game_environment.h"
#include "framework/core/file_utils.h"
#include "framework/core/string_util.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <iterator>

namespace framework {

// ---- Asset check ----

void AssetChecker::Init() {
    _version = 0;
    _crc = 0;
    // Read by the rules of the bundle tables (line ends, a NUL, white space), so that the
    // version logged is the one they go by.
    std::ifstream file(GameEnvironment::AssetConfigPath(), std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(file), {});
    // Reading through the buffer iterators leaves the stream's state alone, so this still tells
    // whether the file was opened.
    if (auto manifest = file ? engine::Manifest::Parse(text) : std::nullopt) {
        _version = manifest->version;
        // The second line is a checksum only in manifests that carry one;
        // another line there leaves the checksum at 0.
        std::string_view hex = StringUtil::Trim(manifest->secondLine);
        uint64_t crc = 0;
        auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), crc, 16);
        // The whole trimmed line must be hexadecimal and fit 64 bits: "1f" gives 31, while "1f x"
        // stops early and leaves 0.
        if (!hex.empty() && error == std::errc() && end == hex.data() + hex.size()) _crc = crc;
    }
    _assemblyCrc = 0;
    // Set even when there is no manifest, as WaitAssetCheck would otherwise keep waiting.
    _complete = true;
}

// ---- Start type ----

bool AssemblyLoader::CheckAssemblyStoragePath(std::filesystem::path& path) {
    path = GameEnvironment::AssemblyPath();
    return FileUtils::Exists(path);
}

void AssemblyLoader::OnStart() { StartRoutine(Start()); }

engine::Routine AssemblyLoader::WaitAssetCheck() {
    auto& checker = object().Add<AssetChecker>();
    engine::Ref<AssetChecker> check(checker);
    // The reference also ends the wait if the checker is destroyed before it completes.
    while (check && !check->complete()) {
        co_await engine::NextFrame();
        engine::log::Info(" wait for asset check complete... ");
    }
}

engine::Routine AssemblyLoader::Start() {
    co_await StartRoutine(WaitAssetCheck());
    std::filesystem::path path;
    if (CheckAssemblyStoragePath(path))
        engine::log::Warning("{} is a downloaded code file; it is not run, the packaged game starts",
                             path.string());
    if (AssemblyLoadedCb) AssemblyLoadedCb(GameType);
}

// ---- Launcher ----

void GameLancher::OnCreate() {
    engine::World* world = &this->world();
    // The logger comes before the sink that writes to it, and both before the loader, so that
    // errors from the loader on reach the file.
    _logger.emplace(GameEnvironment::StoragePath() + kLogFile, [world] { return world->clock().WallNow(); });
    logSink_ = std::make_unique<engine::log::SinkScope>(
        [this](engine::log::Level level, std::string_view text) { HandleLogError(level, text); });
    auto& loader = object().Add<AssemblyLoader>();
    engine::Ref<GameLancher> self(*this);
    loader.AssemblyLoadedCb = [self](const engine::ComponentClass* type) {
        if (self) self->OnAssemblyLoaded(type);
    };
    _assemLoader = loader;
}

void GameLancher::OnDestroy() {
    // The sink goes first, because it holds a plain pointer to this launcher and would otherwise
    // pass errors to a logger already shut down.
    logSink_.reset();
    if (_logger) _logger->Shutdown();
}

void GameLancher::HandleLogError(engine::log::Level level, std::string_view text) {
    if (level == engine::log::Level::Error && _logger) _logger->WriteLog(text);
}

void GameLancher::OnAssemblyLoaded(const engine::ComponentClass* type) {
    const std::string error = _assemLoader ? _assemLoader->AssemblyError : std::string();
    // A class that comes with an error text is not started; the packaged game is used instead.
    if (type && error.empty()) {
        StartGame(*type);
        return;
    }
    if (!error.empty()) engine::log::Error("{}", error);
    LoadAppFromPkg();
}

void GameLancher::LoadAppFromPkg() {
    auto* assets = world().assets();
    auto found = assets ? assets->Find(engine::Template::kKind, kAppTemplate, {}) : nullptr;
    auto app = std::dynamic_pointer_cast<const engine::Template>(found);
    if (!app) {
        engine::log::Error(" load application object error ");
        return;
    }
    // The first key of the template that names a component class.
    for (const auto& [key, value] : app->root->items()) {
        // Keys that name no class, or a class without a create function, are passed over.
        if (const engine::ComponentClass* cls = engine::FindComponentClass(key); cls && cls->create) {
            StartGame(*cls);
            return;
        }
    }
    engine::log::Error(" load application object error ");
}

void GameLancher::StartGame(const engine::ComponentClass& type) {
    object().Add(type);
    // Destroys only this component; the object stays and carries the game component just added.
    world().Destroy(*this);
}

DEFINE_COMPONENT(AssetChecker);
DEFINE_COMPONENT(AssemblyLoader);
DEFINE_COMPONENT(GameLancher);

}  // namespace framework
