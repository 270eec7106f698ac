#pragma once
// What the win and lose screens share: the level's title and the close
// button, which goes back to the map.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_numbers.h"

#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <functional>

namespace gameplay {

class GameLogic;

class BalanceBase : public gamecore::GameEventBehaviour {
    COMPONENT(BalanceBase, GameEventBehaviour)

public:
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Object> titleTxtRoot;
    engine::Ref<engine::Text> levelIndexTxt;
    FIELDS(CloseBtn, titleTxtRoot, levelIndexTxt)

    virtual void OnCloseBtn();

    // Credits the coins the play earned, with their task and achievement.
    static int CreditCoins(const GameLogic& game);

protected:
    void OnStart() override;
    // Runs `action` on the screen when the button is clicked, while the screen lives.
    template <class Screen>
    void Wire(const engine::Ref<engine::Button>& button, void (Screen::*action)()) {
        if (!button) return;
        engine::Ref<Screen> self(static_cast<Screen*>(this));
        button->onClick
            .Connect([self, action] {
                if (self) (self.get()->*action)();
            })
            .Release();
    }
    // The level's number as the player data chose it.
    static gamecore::LevelNumber ChosenLevel();
};

}  // namespace gameplay
