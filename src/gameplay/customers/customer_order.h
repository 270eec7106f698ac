#pragma once
// The speech bubble over a customer: one ordered dish per dish of the order,
// last dish first, and the patience bar beside them when the customer has
// one. It flashes red when patience runs low.

#include "gamecore/food/food_config.h"

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "framework/assets/external_prefab.h"

#include <vector>

namespace kit {
class NeedBase;
}

namespace gameplay {

class CustomerOrder : public engine::Component {
    COMPONENT(CustomerOrder, engine::Component)

public:
    engine::Ref<engine::Object> needsRoot;
    engine::Ref<framework::ExternalPrefab> timerRoot;
    // How far below the screen's top edge the bubble's top keeps, clear of the
    // goal row and the pause button there; 0 leaves the bubble where it grows.
    float underTop = 0;
    FIELDS(needsRoot, timerRoot, underTop)

    static constexpr float kTimerRoom = 9;   // the dishes step aside for the bar
    static constexpr float kUnderProps = 8;  // room between the top and props risen over it
    // Room above and below the column of dishes, and the least height that
    // still shows a patience bar worth reading.
    static constexpr float kDishMargin = 36;
    static constexpr float kLeastHeight = 112;

    void InitOrder(const std::vector<gamecore::FoodConfig>& foods, bool needTimer);
    // The dish's ordered-dish template made and prepared, not yet parented; null without a template.
    engine::Object* LoadOneNeedFood(const gamecore::FoodConfig& food);
    static void ScaleNeedFoodSize(engine::Object& item, float factor);
    // Makes the bubble as tall as the dishes still wanted need, its tail where
    // it was unless the top would reach under the top bar or the prop bar's
    // risen props.
    void FitToDishes();
    // The size factor of a dish's item in the bubble, and whether its options are set up.
    static float NeedFoodScale(gamecore::FoodType type);
    static bool NeedsSetUp(gamecore::FoodType type);

    engine::Routine PlayBlinkAnim();
    void OnWillTimeOut();

    // The ordered dishes, the ones already served and closed too when asked.
    std::vector<kit::NeedBase*> Dishes(bool includeHidden) const;

protected:
    void LateUpdate() override;

private:
    glm::vec2 fittedScreen_{0};  // the screen size the bubble was last kept under the top bar for
    void KeepUnderTopBar();
};

}  // namespace gameplay
