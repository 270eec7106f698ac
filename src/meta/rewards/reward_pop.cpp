/*
 * Defers the caller's fill until the pop-up has its panel, so fill may run after ShowReward has
 * returned and must own what it captures.
 */
#include "meta/rewards/reward_pop.h"

#include "meta/economy/economy_ui.h"
#include "meta/economy/get_reward_panel.h"

#include "framework/ui/pop_layout.h"

namespace meta {

void ShowReward(std::function<void(GetRewardPanel&)> fill) {
    auto pop = OpenPop(std::string(GetRewardPanel::kBundle), std::string(GetRewardPanel::kName));
    // A shared pointer captured in the pop-up's own callback could keep the pop-up alive.
    std::weak_ptr<framework::ui::PopLayout> weak = pop;
    pop->AddNotifyLoadedCB([weak, fill = std::move(fill)] {
        auto opened = weak.lock();
        if (auto* panel = opened ? opened->GetScript<GetRewardPanel>() : nullptr) fill(*panel);
    });
}

}  // namespace meta
