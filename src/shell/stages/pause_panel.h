#pragma once
// The content of a level's pause pop-up: go on, leave for the map, or leave
// and open the same level's detail panel again. Each button first closes the
// pop-up it sits in; the two worded buttons take their labels from the terms.

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/button.h"

#include <array>

namespace shell {

class PausePanel : public engine::Component {
    COMPONENT(PausePanel, engine::Component)

public:
    static constexpr std::string_view kBundle = "prefab/game/pause";
    static constexpr std::string_view kName = "pause_panel";

    engine::Ref<engine::Button> resumeBtn;
    engine::Ref<engine::Button> exitBtn;
    engine::Ref<engine::Button> restartBtn;
    FIELDS(resumeBtn, exitBtn, restartBtn)

    void OnResumeBtn();
    void OnExitBtn();
    void OnRestartBtn();

protected:
    void OnStart() override;

private:
    void ClosePop();

    std::array<engine::Connection, 3> clicks_;
};

}  // namespace shell
