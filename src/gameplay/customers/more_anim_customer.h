#pragma once
// Customers with a clip of their own: a short one before leaving, a
// different patience warning, an entrance or a second idle.

#include "gameplay/customers/customer.h"

#include "engine/scene/routine.h"

namespace gameplay {

class MoreAnimCustomer : public NormalCustomer {
    COMPONENT(MoreAnimCustomer, NormalCustomer)

public:
    std::string preLeaveHappyAnim;
    std::string preLeaveUnhappyAnim;
    float preLeaveHappyTime = 0;
    float preLeaveUnhappyTime = 0;
    FIELDS(preLeaveHappyAnim, preLeaveUnhappyAnim, preLeaveHappyTime, preLeaveUnhappyTime)

    void Exit() override;
    engine::Routine ExitProcess();
};

class CustomerGirlCut : public NormalCustomer {
    COMPONENT(CustomerGirlCut, NormalCustomer)

public:
    void OnWillTimeOut() override;
};

class CustomerMagician : public MoreAnimCustomer {
    COMPONENT(CustomerMagician, MoreAnimCustomer)

public:
    void EntryMoveEnd() override;
    std::string GetStandbyAnimName() override;
};

class CustomerPandaBoy : public MoreAnimCustomer {
    COMPONENT(CustomerPandaBoy, MoreAnimCustomer)

public:
    void EntryMoveEnd() override;
    std::string GetUnhappyLeaveAnimName() override { return "come"; }
};

class CustomerN1Grandma : public MoreAnimCustomer {
    COMPONENT(CustomerN1Grandma, MoreAnimCustomer)
};

}  // namespace gameplay
