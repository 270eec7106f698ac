#pragma once
// Asks the player to type a four-digit number before the account goes. A
// wrong answer, even by a space, deletes nothing.

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

#include <string>
#include <vector>

namespace shell {

class DeleteConfirmPanel : public engine::Component {
    COMPONENT(DeleteConfirmPanel, engine::Component)

public:
    engine::Ref<engine::InputField> resultInput;
    engine::Ref<engine::Button> okBtn, cancelBtn;
    std::string answer;  // the number to type, set on the template
    FIELDS(resultInput, okBtn, cancelBtn, answer)

    void OnOkBtn();
    void OnCancelBtn() { Dispose(); }
    void Dispose();

protected:
    void OnCreate() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace shell
