#include "level_entry.h"

#include "gameplay/kit/grades.h"
#include "gameplay/level/level_factory.h"
#include "gameplay/level/stores.h"
#include "gameplay/running/game_logic.h"
#include "shell/data/user_data_mgr.h"
#include "shell/localization/localization.h"

#include "actions/action_ticker.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/config/app_context.h"
#include "framework/ui/pop_manager.h"

#include <fmt/format.h>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace playtest {
namespace {

// What one entry leaves behind for the next: the texts, the canvas and the pop-up stack.
struct LevelStage {
    std::unique_ptr<shell::Localization> texts;
    engine::Ref<engine::Object> canvas;
    engine::Ref<engine::Object> panel;
    framework::ui::PopManager pops;
};

LevelStage& Stage() {
    static LevelStage stage;
    return stage;
}

// "JianBing" -> "jian_bing".
std::string SnakeCase(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += '_';
        out += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

Json EnterLevel(Session& session, int levelNumber) {
    gameplay::LevelNumber number{levelNumber};
    const gameplay::StoreLevels* store = gameplay::StoreOfLevel(number);
    engine::AssetLibrary* library = session.assets();
    if (!store || !library)
        throw std::runtime_error(fmt::format("level: {} is no level of a store", levelNumber));
    std::string panelName = fmt::format("stores/{}/kitchen/game_{}", store->key, SnakeCase(store->key));
    auto panelTemplate = library->Load<engine::Template>(panelName);
    if (!panelTemplate)
        throw std::runtime_error(fmt::format("level: store {} has no panel {}", store->key, panelName));

    LevelStage& stage = Stage();
    engine::World& world = session.world();
    framework::SetPreferences(&session.prefs());
    gameplay::LevelFactory::UseLibrary(library);
    if (!stage.texts) {
        stage.texts = std::make_unique<shell::Localization>(shell::Localization::Read(*library),
                                                            session.options().language);
        stage.texts->MakeActive();
    }
    shell::UserDataMgr& data = shell::UserDataMgr::Instance();
    kit::InstallGradeReader([&data](gameplay::UpgradeItem item) { return data.GetUpgradeItemGrade(item); });

    // The last level's result pop-ups go with its panel.
    if (stage.panel) {
        stage.pops.RemoveAllDialog();
        world.DestroyNow(*stage.panel);
    }
    if (!stage.canvas) {
        world.CreateObject("actions").Add<actions::ZuvActionBehaviour>();
        engine::Object& canvas = world.CreateObject("level_canvas", nullptr, true);
        canvas.Add<engine::Canvas>().sortingOrder = 100;
        canvas.Add<engine::CanvasScaler>();
        stage.canvas = engine::Ref<engine::Object>(canvas);
        stage.pops.Initialize(world.CreateObject("pops", &canvas, true));
    }
    gameplay::GameLogic::hooks().popManager = [] { return &Stage().pops; };

    data.curChooseLevelIndex = levelNumber;
    data.curChooseGameType = store->number;
    data.curChooseLevelState = data.GetLevelState(number);
    engine::Object& panel = world.Instantiate(*panelTemplate, stage.canvas.get());
    panel.SetAsFirstSibling();  // the pop-ups stay above it
    stage.panel = engine::Ref<engine::Object>(panel);
    auto* game = panel.Get<gameplay::GameLogic>();
    if (!game || !game->gameLevel)
        throw std::runtime_error(fmt::format("level: {} could not be built", levelNumber));
    game->OnGameStageLoaded();
    session.Frames(1);
    return {{"level", levelNumber}, {"store", store->key}, {"panel", panelName}};
}

}  // namespace playtest
