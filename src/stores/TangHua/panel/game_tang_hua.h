#pragma once
// The sugar-painting stall's in-game panel: the help button, which pauses the
// level and opens the list of strokes and hides while a story visitor talks,
// and the birds that sing over the stall while customers come.

#include "gameplay/panel/game_panel_base.h"

#include "engine/scene/signal.h"

namespace tanghua {

class GameTangHua : public gameplay::GamePanelBase {
    COMPONENT(GameTangHua, gameplay::GamePanelBase)

public:
    engine::Ref<engine::Object> helpBtn;
    FIELDS(helpBtn)

    static constexpr std::string_view kHelpBundle = "prefab/game/tang_hua";
    static constexpr std::string_view kHelpName = "tang_hua_help_panel";
    static constexpr float kBirdSeconds = 26;

    void InitUI() override;
    void OnHelpBtn();

protected:
    void OnStart() override;

private:
    engine::Routine PlayBirdAudio();
    engine::Connection helpClick_;
};

}  // namespace tanghua
