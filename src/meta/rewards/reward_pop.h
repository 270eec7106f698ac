#pragma once
// Opens the reward pop-up and fills it once it has loaded; the granting code
// has credited everything but infinite energy before.

#include <functional>

namespace meta {

class GetRewardPanel;

void ShowReward(std::function<void(GetRewardPanel&)> fill);

}  // namespace meta
