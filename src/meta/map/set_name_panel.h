#pragma once
// The pop-up that names a main-line store. The first name is free; renaming
// costs 20 diamonds. The signboard shows the input as it is typed, drawn as
// plain text. The box takes the keyboard as the panel opens, its caret
// blinking where the next letter goes; a letter past the twelfth does not go
// in, and the count under the box says so. A name is refused, in red on the
// count's line and with the input kept, when it is empty, not clean text,
// longer than 12 characters or holds a banned word.

#include "meta/map/store_icons.h"

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_numbers.h"

#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace meta::map {

class SetNamePanel : public gamecore::GameEventBehaviour {
    COMPONENT(SetNamePanel, gamecore::GameEventBehaviour)

public:
    static constexpr int kRenamePrice = 20;  // diamonds
    // The store to name; every opener sets it first.
    static inline gamecore::StoreNumber sGameType{101};

    engine::Ref<engine::Button> okBtn, resetOkBtn, closeBtn;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<StoreIcons> storeIcons;
    engine::Ref<engine::Text> curStoreTxt;  // the name on the signboard
    engine::Ref<engine::Text> lengthTxt;    // "7/12", "Sign full 12/12": how much room is used
    engine::Ref<engine::Text> refusalTxt;   // why the name was refused, in the count's place
    FIELDS(okBtn, resetOkBtn, closeBtn, inputField, storeIcons, curStoreTxt, lengthTxt, refusalTxt)

    bool isDisposed = false;

    void OnInput(const std::string& text);
    void OnOkBtn();
    void OnResetOkBtn();
    void OnCloseBtn();
    void Dispose();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // The typed name, or empty after a refusal.
    std::string AcceptedName();
    // Says why under the box for as long as a tip shows, or until the player types.
    void Refuse(std::string_view term);
    engine::Routine EndRefusalLater();
    void EndRefusal();   // at once, its timer stopped
    void HideRefusal();  // the count back in its place
    void OnSetName(const std::string& name);
    void ShowLength(const std::string& text);
    // Gives the box the keyboard once the opening pop-up lets it be typed in.
    engine::Routine TakeKeyboard();
    // A letter that did not fit: the count, which says the sign is full, swells once.
    void NoteNoRoom();
    // The count or the refusal swells once, to be noticed.
    void Swell(engine::Transform& words);
    engine::Routine SwellOnce(engine::Transform& words);

    std::vector<engine::Connection> connections_;
    engine::RoutineHandle swell_, refusal_;
};

}  // namespace meta::map
