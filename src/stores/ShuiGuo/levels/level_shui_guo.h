#pragma once
// The fruit stall's levels: the table's rows, and what its tutorials need
// beyond a row. The hint to keep rolling shows the first time a player lets
// go in the middle of a roll, in any level of the stall. The first lessons
// shorten the batch they wait for, and the lesson of the fruit bowl asks
// for the second fruit only once the board is free to cut it, and for it
// in the bowl only once its box is full. The endless
// level adds a second fruit to a fountain plate 79 times in 99.

#include "gamecore/level/store_level.h"

#include <map>
#include <string>

namespace shuiguo {

class LevelShuiGuo : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    static constexpr int kResumeRollingGuide = 1651005;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override;
    std::vector<gamecore::FoodConfig> GetNormalCustomerOrder(int entryIndex) override;

private:
    struct DeferredHook {
        std::string hook;
        engine::Ref<engine::Component> station;
        engine::Ref<engine::Object> object;
    };

    void BeforeStep(std::string_view hook, engine::Component* station);
    bool WaitsForBoard(std::string_view hook, engine::Component* station) const;

    DeferredHook waitingForBoard_;  // a lesson's step held until the chopping board is free
    std::map<int, std::vector<gamecore::FoodConfig>> drawn_;
};

}  // namespace shuiguo
