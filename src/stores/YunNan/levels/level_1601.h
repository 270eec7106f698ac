#pragma once
// The kitchen's first lesson: one bowl of noodles made part by part, the
// noodles first, then the soup, then the topping. The steps stand in the
// level table; what needs code is keeping the later sources shut until their
// step, and cooking the lesson's noodles and soup quickly.

#include "gamecore/level/store_level.h"

namespace yunnan {

class Level1601 : public gamecore::StoreLevel {
public:
    static constexpr int kNoodleStep = 1601001;
    static constexpr int kSoupStep = 1601003;
    static constexpr int kToppingStep = 1601005;

    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station,
                       engine::Object* object = nullptr) override;

private:
    bool Done(int step) const;
};

}  // namespace yunnan
