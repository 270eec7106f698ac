#pragma once
// The pop-up that names a main-line store. The first name is free; renaming
// costs 20 diamonds. The signboard shows the input as it is typed, drawn as
// plain text. A name is refused, with a tip and the input kept, when it is
// empty, not clean text, longer than 12 characters or holds a banned word.

#include "meta/map/store_icons.h"

#include "gameplay/bus/game_event_behaviour.h"
#include "gameplay/level/level_numbers.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace meta::map {

class SetNamePanel : public gameplay::GameEventBehaviour {
    COMPONENT(SetNamePanel, gameplay::GameEventBehaviour)

public:
    static constexpr int kRenamePrice = 20;  // diamonds
    // The store to name; every opener sets it first.
    static inline gameplay::StoreNumber sGameType{101};

    engine::Ref<engine::Button> okBtn, resetOkBtn, closeBtn;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<StoreIcons> storeIcons;
    engine::Ref<engine::Text> curStoreTxt;  // the name on the signboard
    FIELDS(okBtn, resetOkBtn, closeBtn, inputField, storeIcons, curStoreTxt)

    bool isDisposed = false;

    void OnInput(const std::string& text);
    void OnOkBtn();
    void OnResetOkBtn();
    void OnCloseBtn();
    void Dispose();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The typed name, or empty after a refusal tip.
    std::string AcceptedName() const;
    void OnSetName(const std::string& name);

    std::vector<engine::Connection> connections_;
};

}  // namespace meta::map
