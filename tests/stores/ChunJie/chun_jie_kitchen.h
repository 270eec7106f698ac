#pragma once
// The spring-festival fair's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter and the bus's events heard.

#include "stores/ChunJie/stations/chao_cai.h"
#include "stores/ChunJie/stations/kao_ji.h"
#include "stores/ChunJie/stations/la_rou.h"
#include "stores/ChunJie/stations/nian_gao.h"
#include "stores/ChunJie/stations/pen_cai.h"
#include "stores/kitchen_fixture.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

namespace test {

class ChunJieKitchen : public KitchenFixture {
protected:
    ChunJieKitchen() { store = "ChunJie"; }

    chunjie::MakePenCai& Pot() { return *Find("pen_cai").Get<chunjie::MakePenCai>(); }
    chunjie::MakeNianGao& RiceCakes() { return *Find("nian_gao").Get<chunjie::MakeNianGao>(); }
    chunjie::MakeChunJieChaoCai& StirFry() { return *Find("chao_cai").Get<chunjie::MakeChunJieChaoCai>(); }
    chunjie::MakeLaRou& Board() { return *Find("la_rou").Get<chunjie::MakeLaRou>(); }
    chunjie::MakeKaoJi& Chickens() { return *Find("kao_ji").Get<chunjie::MakeKaoJi>(); }

    void TapTimes(std::string_view path, int times) {
        for (int i = 0; i < times; ++i) {
            Tap(Find(path));
            Wait(0.3);  // apart, so no two make a double tap
        }
    }
};

}  // namespace test
