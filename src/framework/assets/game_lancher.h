#pragma once
// The launch chain a first scene can hold: GameLancher opens the launcher's
// log, waits for the check of the downloaded manifest and then starts the
// game component packaged with the game, named by the first component of
// the "Prefabs/AppScript" template. Code files found among the downloads are
// never run; the packaged component always starts.

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "framework/assets/gl_logger.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace framework {

// Reads the resource version and checksum of the downloaded manifest, for
// the log; nothing is compared, so the check cannot fail.
class AssetChecker : public engine::Component {
    COMPONENT(AssetChecker, engine::Component)
public:
    bool complete() const { return _complete; }
    int version() const { return _version; }
    uint64_t crc() const { return _crc; }
    uint64_t GetAssemblyCRC() const { return _assemblyCrc; }

    // The version after the first "=" of the first line, and the second line
    // as a hexadecimal checksum; 0 for what cannot be read.
    void Init();

protected:
    void OnStart() override { Init(); }

private:
    bool _complete = false;
    int _version = 0;
    uint64_t _crc = 0;
    uint64_t _assemblyCrc = 0;
};

// Finds the component class the game starts with, once the asset check is
// done, and hands it to AssemblyLoadedCb. Only the packaged game is started:
// the callback gets no class and no error, which sends the launcher to it.
class AssemblyLoader : public engine::Component {
    COMPONENT(AssemblyLoader, engine::Component)
public:
    const engine::ComponentClass* GameType = nullptr;
    std::function<void(const engine::ComponentClass*)> AssemblyLoadedCb;
    std::string AssemblyError;

    // Whether a downloaded code file lies where one would be put.
    static bool CheckAssemblyStoragePath(std::filesystem::path& path);

protected:
    void OnStart() override;

private:
    engine::Routine Start();
    engine::Routine WaitAssetCheck();
};

class GameLancher : public engine::Component {
    COMPONENT(GameLancher, engine::Component)
public:
    static constexpr const char* kLogFile = "GameLancherLog.txt";
    static constexpr const char* kAppTemplate = "Prefabs/AppScript";

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleLogError(engine::log::Level level, std::string_view text);
    void OnAssemblyLoaded(const engine::ComponentClass* type);
    // Adds the packaged game component and removes the launcher; stays, with
    // the error logged, when the template is missing or names no component.
    void LoadAppFromPkg();
    void StartGame(const engine::ComponentClass& type);

    std::optional<GLLogger> _logger;
    std::unique_ptr<engine::log::SinkScope> logSink_;
    engine::Ref<AssemblyLoader> _assemLoader;
};

}  // namespace framework
