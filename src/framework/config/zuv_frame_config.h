#pragma once
// The framework's tunable values: paths, the resource-version splitter, the
// design height, shader levels of detail and the pop-up dim style. One object
// holds them for the process; the game replaces it with its own subclass by
// defining a higher-priority binding (see priority_tags.h), with no call at
// run time.

#include "engine/scene/color.h"
#include "framework/config/priority_tags.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

class ZuvFrameConfig : public PriorityTags<ZuvFrameConfig> {
public:
    virtual ~ZuvFrameConfig() = default;

    // The bound configuration, made on first use and kept for the process.
    static ZuvFrameConfig& Instance();

    // The framework defines the base binding; each higher one forwards to the
    // tag below unless a layer defines it. The game's is Priority5.
    static std::unique_ptr<ZuvFrameConfig> bindConfig(PriorityBase ter);
    static std::unique_ptr<ZuvFrameConfig> bindConfig(Priority1 ter);
    static std::unique_ptr<ZuvFrameConfig> bindConfig(Priority2 ter);
    static std::unique_ptr<ZuvFrameConfig> bindConfig(Priority3 ter);
    static std::unique_ptr<ZuvFrameConfig> bindConfig(Priority4 ter);
    static std::unique_ptr<ZuvFrameConfig> bindConfig(Priority5 ter);

    virtual int BaseVersionSpliter() const { return 100000; }
    virtual int ScreenDesignHeight() const { return 750; }
    virtual std::string FXMaterialPath() const { return "Assets/Art/FX/AutoMaterial/"; }
    virtual std::string AppName() const { return "ZuvFrame_App"; }
    virtual std::string BuildName() const { return {}; }
    // The temporary cache folder followed by "/", worked out once and then kept.
    virtual const std::string& AppStoragePath() const;
    virtual std::string AssetBundlesFolder() const { return "AssetBundles"; }
    virtual std::string LogFilePath() const;
    virtual bool ForceLoadfromAssetBundlesInEditor() const { return false; }
    virtual bool EnableLogQueue() const { return false; }
    virtual std::string EditorAssetBundleFileRelativePath() const;
    virtual int ShaderLOD_High() const { return 800; }
    virtual int ShaderLOD_Middle() const { return 500; }
    virtual int ShaderLOD_Low() const { return 200; }
    virtual bool PopAlphaBgAct() const { return false; }
    virtual engine::Color AlphaBgColor() const { return engine::Color::Black(); }
    virtual bool IsNewAlphaBGMethod() const { return false; }

    // A path remembered in the preferences under `pathKey`: the stored one, or
    // `defaut`, which is then stored and saved. Failures of the store give
    // `defaut`.
    static std::string GetPath(std::string_view defaut, std::string_view pathKey);
    // The device's shared storage folder followed by "/".
    std::string GetAndroidStoragePath() const;

protected:
    virtual std::string GetAppStoragePathInternal() const;

private:
    mutable std::optional<std::string> _AppStoragePath;
};

}  // namespace framework
