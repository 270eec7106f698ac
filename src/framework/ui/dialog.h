#pragma once
// Text dialogs: a pop-up with one text, a confirm button and an optional
// cancel button. The buttons run the dialog's "confirm" and "cancel"
// commands, for which the dialog is its content's command provider.
// DialogUtils::ShowTxtDialog may be called from any thread; off the main
// thread the dialog is shown in the next frame.

#include "framework/plugins/command.h"
#include "framework/ui/pop_layout.h"

#include <functional>
#include <memory>
#include <string>

namespace framework::ui {

class Dialog : public PopLayout {
    REFLECTED(Dialog, PopLayout)

public:
    Dialog(std::string assetBundle, std::string resName, std::string id, bool mode, bool onlyConfirm);

    std::function<void()> confirmListener;
    std::function<void()> cancelListener;

    // Closes the dialog with its exit animation, then calls the listener.
    void confirm();
    void cancel();
    // Shows the text now, or when the content arrives.
    void setText(std::string text);
    bool onlyConfirm() const { return only_confirm; }

    void NotifyLoaded() override;

    static constexpr float kConfirmBesideCancelX = 138;

    MEMBERS(m) {
        m.Method<&Self::confirm>("confirm", plugins::CmdAttribute("confirm"));
        m.Method<&Self::cancel>("cancel", plugins::CmdAttribute("cancel"));
    }

private:
    void ShowText(const std::string& text);

    std::string text_WaitToSet;
    bool hasPendingText_ = false;
    bool only_confirm = false;
};

// A label of a dialog template that reads otherwise when the confirm button
// stands alone: a question's "Are you sure?" and "Yes" become a notice's
// title and "OK" when there is nothing to choose.
class ConfirmAloneLabel : public engine::Component {
    COMPONENT(ConfirmAloneLabel, engine::Component)

public:
    std::string term;  // followed in the player's language
    std::string text;  // until the game installs its terms
    FIELDS(term, text)

    void Apply();
};

// Makes a layout child's local z follow its sibling index.
class DepthLayout : public engine::Component {
    COMPONENT(DepthLayout, engine::Component)

public:
    float distance = -10;
    FIELDS(distance)

protected:
    void Update() override;
};

namespace DialogUtils {

enum class DialogType { Positive = 0, Negative = 1, Rate = 2, Network = 3 };

struct DialogAsset {
    std::string_view bundle;
    std::string_view name;
};
// Any value outside the table gives the positive dialog.
DialogAsset AssetOf(DialogType type);

std::shared_ptr<Dialog> ShowTxtDialog(DialogType type, std::string txt, bool mode,
                                      std::function<void()> confirmCallBack,
                                      std::function<void()> cancelCallBack, bool isSystemDialog,
                                      bool isBlurBg, bool only_confirm);

}  // namespace DialogUtils
}  // namespace framework::ui
