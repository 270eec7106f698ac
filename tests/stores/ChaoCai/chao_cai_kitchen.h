#pragma once
// The stir-fry stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/ChaoCai/stations/chao_cai.h"
#include "stores/ChaoCai/stations/chao_shou.h"
#include "stores/ChaoCai/stations/cheng_zhi.h"
#include "stores/ChaoCai/stations/zheng_dan.h"

namespace test {

class ChaoCaiKitchen : public KitchenFixture {
protected:
    ChaoCaiKitchen() { store = "ChaoCai"; }
    chaocai::MakeChaoCai& Woks() { return *Find("woks").Get<chaocai::MakeChaoCai>(); }
    chaocai::MakeChengZhi& Juice() { return *Find("juice").Get<chaocai::MakeChengZhi>(); }
    chaocai::MakeChaoShou& Wontons() { return *Find("wontons").Get<chaocai::MakeChaoShou>(); }
    chaocai::MakeZhengDan& Eggs() { return *Find("eggs").Get<chaocai::MakeZhengDan>(); }
    chaocai::DoneChaoCai& Plate() { return *Woks().Plates().at(0); }
    chaocai::SrcChaoCaiTray& Tray(std::string_view kind) {
        return *Find("woks/tray_" + std::string(kind)).Get<chaocai::SrcChaoCaiTray>();
    }
    // The juice cups standing in the shown dispensers, in slot order.
    std::vector<chaocai::DoneChengZhi*> Cups() {
        std::vector<chaocai::DoneChengZhi*> cups;
        for (auto& slot : Juice().itemRoots)
            if (slot->activeSelf())
                if (auto* cup = slot->GetInChildren<chaocai::DoneChengZhi>();
                    cup && !cup->object().destroying())
                    cups.push_back(cup);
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
