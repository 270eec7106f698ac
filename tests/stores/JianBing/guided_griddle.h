#pragma once
// The pancake stall under its tutorial layer, with its griddle at hand: the
// lessons of this stall follow the griddle's steps.

#include "stores/guided_kitchen.h"

#include "stores/JianBing/stations/make_jian_bing.h"

namespace test {

class GuidedGriddle : public GuidedKitchen {
protected:
    using Step = jianbing::MakeJianBingStep;

    jianbing::MakeJianBing& griddle() {
        return *Find("griddle_station/griddle").Get<jianbing::MakeJianBing>();
    }
    engine::Object& griddleArea() { return Find("griddle_station/griddle"); }
};

}  // namespace test
