#pragma once
// An ordered dish priced by the grade of one upgrade item. The grade is read
// from the grade picture on the dish itself when it carries one (so the
// bubble's picture and the price always agree), else from the item. A dish
// whose topping makes it dearer pays a flat price when ordered plain.

#include "gameplay/kit/grades.h"
#include "gameplay/kit/need_base.h"

#include <string>

namespace kit {

struct OrderPlan {
    std::string sendEvent{};  // "Request_Send_BaoZi"
    GradeValues price{};      // topped, for a dish that has a plain price
    std::string counter{};    // the dish's achievement, "Make_Many_BaoZi"
    // Ordered without its topping, the dish pays `plainPrice` in place of `price`.
    bool plain = false;
    int plainPrice = 0;
};

class PricedNeed : public NeedBase {
    COMPONENT(PricedNeed, NeedBase)

public:
    virtual OrderPlan Describe() const = 0;

    std::string GetSendFoodNotifyID() const override { return Describe().sendEvent; }
    int GetFoodPrice() const override;
    std::string Counter() const override { return Describe().counter; }
};

}  // namespace kit
