/*
 * Prices a dish from a single Describe call: the plain price first, then the grade pictured on the
 * dish, then the current grade.
 */
#include "gameplay/kit/priced_need.h"

#include "gameplay/kit/grade_visuals.h"

#include "engine/scene/object.h"

namespace kit {

int PricedNeed::GetFoodPrice() const {
    OrderPlan plan = Describe();
    if (plan.plain) return plan.plainPrice;
    if (auto* visual = object().Get<KeShengJiItem>()) return int(plan.price.At(visual->GetLevel()));
    return int(plan.price.Now());
}

DEFINE_COMPONENT(PricedNeed);

}  // namespace kit
