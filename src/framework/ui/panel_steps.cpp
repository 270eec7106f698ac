/*
 * Builds a PopLayout, sets its background flags before show(), and hands the caller a shared
 * pointer to it.
 */
#include "framework/ui/panel_steps.h"

#include "framework/ui/pop_layout.h"

namespace framework::ui {

std::shared_ptr<PopLayout> OpenPop(std::string bundle, std::string name) {
    auto pop = std::make_shared<PopLayout>(std::move(bundle), std::move(name), "", true, false);
    pop->isBlurBackGround = false;
    pop->isAlphaMask = true;
    pop->show();
    return pop;
}

}  // namespace framework::ui
