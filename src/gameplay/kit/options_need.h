#pragma once
// An ordered dish with options (toppings, sauces, a kind). It keeps the
// options its order item asks for, shows them in the bubble, and takes only
// a `Plate` that holds the same ones. A store's dish says how its options
// show and what they cost.

#include "gameplay/kit/dish_options.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/kit/priced_need.h"

#include "engine/scene/shown.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kit {

// The options record a plate holds.
template <class Plate>
using PlateOptions = std::remove_cvref_t<decltype(std::declval<const Plate&>().GetConfig())>;

template <class Plate, class Base = NeedBase>
class OptionsNeed : public Base, public OptionsHolder<PlateOptions<Plate>> {
public:
    using Options = PlateOptions<Plate>;

    void InitUI(const gamecore::FoodOptions* options) override { InitUI(Options::From(options)); }
    void InitUI(const Options& ordered) {
        config = ordered.Copy();
        ShowOptions();
    }
    Options GetConfig() const override { return config; }
    bool Matches(const engine::Object& offered) const override { return OffersSame<Plate>(offered, config); }

protected:
    // Shows the ordered `config` on the dish.
    virtual void ShowOptions() = 0;

    Options config{};
};

// An ordered dish with options, priced by the grade of one item before its options.
template <class Plate>
using PricedOptionsNeed = OptionsNeed<Plate, PricedNeed>;

// An option of an ordered dish as ordered now: the part of the bubble that
// shows it, and what it adds to the dish's price when ordered.
struct MarkedOption {
    bool ordered = false;
    const engine::Ref<engine::Object>* mark = nullptr;
    float price = 0;
};

// An ordered dish whose options each show by a part of the bubble and add
// their price to the dish's. A store's dish lists its options in `Marks()`.
template <class Plate, class Base = NeedBase>
class MarkedOptionsNeed : public OptionsNeed<Plate, Base> {
public:
    int GetFoodPrice() const override {
        float price = DishPrice();
        for (const MarkedOption& option : Marks())
            if (option.ordered) price += option.price;
        return int(price);
    }

protected:
    // The dish's price before its options; a priced dish's is that of its grade.
    virtual float DishPrice() const {
        if constexpr (std::is_base_of_v<PricedNeed, Base>)
            return float(Base::GetFoodPrice());
        else
            return 0;
    }
    virtual std::vector<MarkedOption> Marks() const = 0;
    void ShowOptions() override {
        for (const MarkedOption& option : Marks())
            if (option.mark) engine::SetShown(*option.mark, option.ordered);
    }
};

// A marked dish priced by the grade of one item before its options.
template <class Plate>
using PricedMarkedNeed = MarkedOptionsNeed<Plate, PricedNeed>;

// An order bubble whose one option is a topping, shown by its part `p1`.
class ToppingBubble : public NeedBase {
    COMPONENT(ToppingBubble, NeedBase)

public:
    engine::Ref<engine::Object> p1;
    FIELDS(p1)
};

// What a dish with one topping is sent by and costs: the dish's price now,
// and the topping's, which adds to it when ordered.
struct ToppingOrder {
    std::string_view sendEvent{};  // "Request_Send_Guo_Cha"
    float price = 0;
    float toppingPrice = 0;
};

// An ordered dish whose one option is a topping, ordered as `haveP1`.
template <class Plate>
class ToppingNeed : public MarkedOptionsNeed<Plate, ToppingBubble> {
public:
    virtual ToppingOrder Describe() const = 0;

    std::string GetSendFoodNotifyID() const override { return std::string(Describe().sendEvent); }

protected:
    float DishPrice() const override { return Describe().price; }
    std::vector<MarkedOption> Marks() const override {
        return {{this->config.haveP1, &this->p1, Describe().toppingPrice}};
    }
};

}  // namespace kit
