#pragma once
// The goals of an ordinary level: coins, likes or dishes counted against
// three thresholds. Each count raises the level's star state at once; the
// star markers on the bar light as the bar reaches them, and each shows the
// count that earns it.

#include "gameplay/conditions/bar_condition.h"

#include <array>
#include <string_view>

namespace gameplay {

class CountConditionBase : public BarConditionBase {
    COMPONENT(CountConditionBase, BarConditionBase)

public:
    engine::Ref<engine::Object> star1, star2, star3;  // child 0 of each is its lit picture
    FIELDS(star1, star2, star3)
    // The child of a star marker that shows the count earning that star.
    static constexpr std::string_view kNeedLabel = "need";
    // The least space between two such counts, in their font's size.
    static constexpr float kNeedGap = 0.5f;

    int star1Count = 0, star2Count = 0, star3Count = 0;
    std::array<bool, 3> isReachedStar{};

    // Whether the first star is won; a spent limit passes the level on it.
    virtual bool CheckIsReachStar1Count() const { return curValue >= star1Count; }
    bool CheckIsReachStar3Count(const gamecore::EventPayload&) { return curValue >= star3Count; }
    int BarLength() const override { return star3Count; }

protected:
    void OnStart() override;
    void OnCounted() override;
    void OnBarShows(float value) override;

private:
    void PlaceStars();
};

// Coins paid by customers; coins count even after the end.
class MoneyCondition : public CountConditionBase {
    COMPONENT(MoneyCondition, CountConditionBase)

public:
    // Also counts what seated customers owe for dishes they already have.
    bool CheckIsReachStar1Count() const override;
    bool OnPayMoney(const gamecore::EventPayload& payload);

protected:
    void OnStart() override;
};

class ZanCondition : public CountConditionBase {
    COMPONENT(ZanCondition, CountConditionBase)

protected:
    void OnStart() override;
};

class MakeFoodCountCondition : public CountConditionBase {
    COMPONENT(MakeFoodCountCondition, CountConditionBase)

protected:
    void OnStart() override;
};

}  // namespace gameplay
