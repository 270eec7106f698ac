#pragma once
// The ice-lolly stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/XueGao/stations/bao_bing.h"
#include "stores/XueGao/stations/bing_gui.h"
#include "stores/XueGao/stations/items.h"
#include "stores/XueGao/stations/shuang_pi_nai.h"
#include "stores/XueGao/stations/tian_tong.h"
#include "stores/XueGao/stations/xue_gao.h"

namespace test {

class XueGaoKitchen : public KitchenFixture {
protected:
    XueGaoKitchen() { store = "XueGao"; }
    xuegao::MakeXueGao& LollyStation() { return *Find("lolly").Get<xuegao::MakeXueGao>(); }
    xuegao::MakeXueGaoItem& Dip(int index) {
        return *Find("lolly/dip_" + std::to_string(index) + "/station").Get<xuegao::MakeXueGaoItem>();
    }
    xuegao::SrcXueGaoShape& Mould(int shape) {
        return *Find("sources/mould_" + std::to_string(shape)).Get<xuegao::SrcXueGaoShape>();
    }
    xuegao::S3BingGui& Freezer() { return *Find("freezer").Get<xuegao::S3BingGui>(); }
    xuegao::MakeBaoBing& Ice() { return *Find("ice").Get<xuegao::MakeBaoBing>(); }
    xuegao::MakeShuangPiNai& Milk() { return *Find("milk").Get<xuegao::MakeShuangPiNai>(); }
    xuegao::MakeTianTong& Drink() { return *Find("drink").Get<xuegao::MakeTianTong>(); }

    // Every item at one grade.
    void AllAt(int grade) {
        for (int item :
             {1061, 1062, 1063, 1064, 1065, 1066, 1071, 1072, 1073, 1081, 1082, 1083, 1091, 1092, 1093})
            grades[item] = grade;
    }

    // A frozen lolly onto the first free dipping station, from an idle mould of the first shape.
    void LollyOnStation() {
        Tap(Find("sources/lolly"));
        Wait(kit::Grade(xuegao::kXueGaoGuo) == 3 ? 3.1 : kit::Grade(xuegao::kXueGaoGuo) == 2 ? 5.1 : 7.1);
        Tap(Mould(1).object());
    }
};

}  // namespace test
