#pragma once
// The game's three stages, each a screen with a scene of its own: the login
// screen, the main map and a level. Each shows its screen panel and waits
// until the panel is loaded; a panel that cannot be made is logged and the
// stage goes on. The game stage first checks the level choice and loads the
// bundles of the level's store; a choice it cannot build goes back to the map
// with the chosen props given back. Before the loading cover lifts, it sends
// the store's atlas pages to the graphics card, over as many frames as the
// workers take to unpack them, and keeps them there while the level runs, so
// that no kitchen frame stops for a page: not the first, nor the one where the
// first customer walks in.

#include "framework/ui/base_stage.h"
#include "framework/ui/ui_panel.h"
#include "gamecore/level/level_numbers.h"

#include <chrono>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace shell {

struct StageRepository {
    static inline const framework::ui::StageDescriptor LoginStage{0, "login"};
    static inline const framework::ui::StageDescriptor MainStage{1, "main"};
    static inline const framework::ui::StageDescriptor GameStage{2, "game"};
};

// A screen panel: where its template lies. The template carries the screen's
// own components (the login panel, the map, a store's running level).
struct ScreenPanel {
    gamecore::StoreNumber store;  // 0 for the login and main screens
    framework::ui::PanelDescriptor descriptor;
};

struct PanelRepository {
    static const ScreenPanel& LoginScreen();
    static const ScreenPanel& MainScreen();
    // Every store's in-game screen, in declaration order.
    static std::span<const ScreenPanel> StoreScreens();
    // The screen of one store, or null for a store without one.
    static const ScreenPanel* StoreScreen(gamecore::StoreNumber store);
};

// Shows the screen panel on the stage's panel manager; null when it cannot be made.
framework::ui::UIPanel* ShowScreen(framework::ui::BaseStage& stage, const ScreenPanel& screen);

class LoginStage : public framework::ui::BaseStage {
    COMPONENT(LoginStage, framework::ui::BaseStage)

protected:
    engine::Routine buildUI() override;
};

class MainStage : public framework::ui::BaseStage {
    COMPONENT(MainStage, framework::ui::BaseStage)

protected:
    engine::Routine buildUI() override;
};

class GameStage : public framework::ui::BaseStage {
    COMPONENT(GameStage, framework::ui::BaseStage)

public:
    static constexpr std::string_view kUtilBundle = "prefab/game/util";
    static constexpr std::string_view kResultBundle = "prefab/game/balance";

protected:
    void OnCreate() override;
    void OnDestroy() override;
    engine::Routine buildUI() override;

private:
    engine::Routine LoadBundle(std::string_view path);
    // Sends the store's pages to the card while the loading cover shows, a part each frame, so
    // that no frame waits for a page to be unpacked.
    engine::Routine SendPages(std::string_view storeBundle);
    static constexpr std::chrono::milliseconds kPageSendingEachFrame{6};
    void OnErrorBackHome();

    std::vector<std::shared_ptr<engine::Texture>> pages_;
};

void ShowLoginStage();
void ShowMainStage();
// Back to the map from a level: the loading cover hides the map until it shows whole, as it
// hid the kitchen on the way in.
void ShowMainStageFromLevel();
void ShowGameStage();

}  // namespace shell
