#pragma once
// Small store pictures used on other screens: one stall out of the 24 (its
// child named by the store's key, "JianBing"), and a store-name label that
// follows the player's name for the store.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_numbers.h"

#include "engine/ui/text.h"

namespace meta::map {

class StoreIcons : public gamecore::GameEventBehaviour {
    COMPONENT(StoreIcons, gamecore::GameEventBehaviour)

public:
    // Shows the store's picture; the others are left as they are.
    void InitUI(gamecore::StoreNumber store);
    engine::Object* IconOf(gamecore::StoreNumber store) const;
};

class StoreIconUI : public gamecore::GameEventBehaviour {
    COMPONENT(StoreIconUI, gamecore::GameEventBehaviour)

public:
    gamecore::StoreNumber gameType;
    engine::Ref<engine::Text> nameTxt;
    FIELDS(gameType, nameTxt)

    void UpdateUI();
    bool OnNameSetFinished();

protected:
    void OnCreate() override;
};

// Puts the store's name on a label: the player's name drawn literally, or
// the store's own name in the player's language through the label's term.
void ShowStoreName(const engine::Ref<engine::Text>& label, gamecore::StoreNumber store);

}  // namespace meta::map
