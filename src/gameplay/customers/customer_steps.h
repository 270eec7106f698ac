#pragma once
// The steps a customer (or a story visitor) takes once a walk or a pause is
// over. The customer may be gone by then, served away or its level ended, so
// each step holds it by Ref and is dropped when it no longer exists.

#include "actions/instant_actions.h"
#include "engine/scene/ref.h"

#include <functional>
#include <memory>

namespace gameplay {

// Calls `step` on `customer` if it still exists.
template <class Customer, class Base>
std::function<void()> IfStillHere(Customer& customer, void (Base::*step)()) {
    return [self = engine::Ref<Customer>(&customer), step] {
        if (self) (self.get()->*step)();
    };
}

// The same as the end of an action sequence.
template <class Customer, class Base>
std::shared_ptr<actions::CCFiniteTimeAction> CallStep(Customer& customer, void (Base::*step)()) {
    return std::make_shared<actions::CCCallFunc>(IfStillHere(customer, step));
}

// The same after `seconds` of the level's time.
template <class Customer, class Base>
void StepAfter(Customer& customer, double seconds, void (Base::*step)()) {
    customer.Invoke(seconds, IfStillHere(customer, step));
}

}  // namespace gameplay
