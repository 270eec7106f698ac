#pragma once
// The top bar: energy, coins and diamonds, each with a "+" button, and under
// the energy the time to the next point or the infinite energy left. It is
// the landing place of the coin, diamond and infinite-energy gains, and
// slides out of the way while a level or a story visitor has the screen.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/render/sprite.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>
#include <vector>

namespace meta {

class UserAssetsUI : public gamecore::GameEventBehaviour {
    COMPONENT(UserAssetsUI, gamecore::GameEventBehaviour)

public:
    static constexpr std::string_view kEnergyBundle = "prefab/main/energy";
    static constexpr std::string_view kEnergyPanel = "energy_panel";

    engine::Ref<engine::Text> energyValue, energyRestoreTime, coinValue, diamondValue;
    engine::Ref<engine::Button> addEnergyBtn, addCoinBtn, addDiamondBtn;
    engine::Ref<engine::Object> coinIcon, diamondIcon;
    engine::Ref<engine::Image> energyIcon;
    std::shared_ptr<const engine::Sprite> normalEnergyIcon, infiniteEnergyIcon;
    float hiddenOffset = 180;  // how far up the bar slides out
    FIELDS(energyValue, energyRestoreTime, coinValue, diamondValue, addEnergyBtn, addCoinBtn, addDiamondBtn,
           coinIcon, diamondIcon, energyIcon, normalEnergyIcon, infiniteEnergyIcon, hiddenOffset)

    void OnAddEnergyBtn();
    void OnAddCoinBtn();
    void OnAddDiamondBtn();
    void SlideIn();
    void SlideOut();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void DrawEnergy();
    void ShowRestoreTime(int progress);
    void ShowInfinite(int seconds);
    void AnswerTarget(std::string_view event, engine::Ref<engine::Object> UserAssetsUI::* icon);
    void Listen(std::string_view event, void (UserAssetsUI::*action)());
    engine::Routine Slide(float toY);

    std::vector<engine::Connection> connections_;
    engine::RoutineHandle slide_;
    float shownY_ = 0;
};

}  // namespace meta
