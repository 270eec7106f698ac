#pragma once
// The dessert stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/DanZai/stations/dan_zai.h"
#include "stores/DanZai/stations/nai_cha.h"
#include "stores/DanZai/stations/shao_xian_cao.h"
#include "stores/DanZai/stations/zang_zang_bao.h"

namespace test {

class DanZaiKitchen : public KitchenFixture {
protected:
    DanZaiKitchen() { store = "DanZai"; }
    danzai::MakeZzb& Buns() { return *Find("buns").Get<danzai::MakeZzb>(); }
    danzai::MakeDanZai& Waffles() { return *Find("waffles").Get<danzai::MakeDanZai>(); }
    danzai::MakeNaiCha& Tea() { return *Find("tea").Get<danzai::MakeNaiCha>(); }
    danzai::MakeShaoXianCao& Jelly() { return *Find("jelly").Get<danzai::MakeShaoXianCao>(); }
    // The cooked buns waiting on the rack, in place order.
    std::vector<danzai::SrcShuZzb*> Rack() {
        std::vector<danzai::SrcShuZzb*> buns;
        for (auto& place : Buns().srcShuZzbsRoot)
            if (auto* bun = place->GetInChildren<danzai::SrcShuZzb>(); bun && !bun->object().destroying())
                buns.push_back(bun);
        return buns;
    }
    // The cups of grass jelly standing in the shown places.
    std::vector<danzai::DoneShaoXianCao*> Cups() {
        std::vector<danzai::DoneShaoXianCao*> cups;
        for (auto& place : Jelly().itemRoots)
            if (place->activeSelf())
                if (auto* cup = place->GetInChildren<danzai::DoneShaoXianCao>()) cups.push_back(cup);
        return cups;
    }
    static std::vector<size_t> ShownIndices(const std::vector<engine::Ref<engine::Object>>& places) {
        std::vector<size_t> shown;
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i]->activeSelf()) shown.push_back(i);
        return shown;
    }
};

}  // namespace test
