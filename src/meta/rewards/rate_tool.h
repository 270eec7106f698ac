#pragma once
// The one request, in the player's life, to rate the game in the outside
// store. When the backend switches the reward on, coming back from the store
// page after agreeing pays 100 diamonds.

#include "engine/scene/component.h"

#include <string>

namespace meta {

class RateTool : public engine::Component {
    COMPONENT(RateTool, engine::Component)

public:
    static constexpr int kRewardDiamonds = 100;

    static RateTool* Instance();

    bool isInWriteReview = false;
    std::string rateUrl;

    // Asks, and marks the question as asked whatever the answer.
    void GotoRate();
    void RateComfirm();
    void RateGiveUp();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;
};

// The live RateTool's prompt; nothing without one.
void GotoRate();

}  // namespace meta
