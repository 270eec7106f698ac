#pragma once
// What an ordered dish needs of the customer it belongs to, implemented by
// the customers: the patience bar that ranks who is served first, and the
// customer that takes the food when it lands.

namespace kit {

class NeedBase;

// A customer's patience bar, found under the order bubble.
class PatienceSource {
public:
    virtual ~PatienceSource() = default;
    virtual float PatienceLeft() const = 0;
};

// The customer that ordered a dish, found among the dish's ancestors.
class FoodReceiver {
public:
    virtual ~FoodReceiver() = default;
    virtual void OneFoodReceived(NeedBase& dish) = 0;
    // A story visitor may eat for free; its dishes then land with a heart, not a coin.
    virtual bool PaysForFood() const { return true; }
};

}  // namespace kit
