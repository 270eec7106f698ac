#pragma once
// An ordered dish priced by the grade of one upgrade item. The grade is read
// from the grade picture on the dish itself when it carries one (so the
// bubble's picture and the price always agree), else from the item.

#include "gameplay/kit/grades.h"
#include "gameplay/kit/need_base.h"

#include <string>

namespace kit {

struct OrderPlan {
    std::string sendEvent{};  // "Request_Send_BaoZi"
    GradeValues price{};
    std::string counter{};  // the dish's achievement, "Make_Many_BaoZi"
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
