/*
 * Compares the typed text with the template's number and, on a match, opens a last confirmation
 * dialog that carries the deletion; otherwise it shows a tip.
 */
#include "shell/screens/delete_confirm_panel.h"

#include "playerdata/localization/script_localization.h"
#include "shell/login/login_checks.h"
#include "shell/screens/login_info_panel.h"
#include "shell/screens/pop_helpers.h"

#include "framework/ui/dialog.h"

namespace shell {

void DeleteConfirmPanel::OnCreate() {
    connections_.push_back(screens::Bind(okBtn, *this, &DeleteConfirmPanel::OnOkBtn));
    connections_.push_back(screens::Bind(cancelBtn, *this, &DeleteConfirmPanel::OnCancelBtn));
}

void DeleteConfirmPanel::OnOkBtn() {
    // An empty `answer` never matches, so a template without a number cannot let an empty field
    // through.
    bool right = resultInput && !answer.empty() && resultInput->text == answer;
    if (right) {
        // The callback captures nothing from the panel, which is closed just below while the
        // dialog is still open.
        framework::ui::DialogUtils::ShowTxtDialog(
            framework::ui::DialogUtils::DialogType::Negative,
            playerdata::ScriptLocalization::confirm_delete_account(), true, [] { account::DeleteAccount(); },
            nullptr, false, false, false);
    } else {
        login::ShowTip("tips_delete_confirm_fail");
    }
    Dispose();
}

void DeleteConfirmPanel::Dispose() { screens::ClosePop(*this); }

DEFINE_COMPONENT(DeleteConfirmPanel);

}  // namespace shell
