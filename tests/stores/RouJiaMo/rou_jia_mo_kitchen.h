#pragma once
// The meat-bun stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter and the bus's events heard.

#include "stores/kitchen_fixture.h"

#include "stores/RouJiaMo/stations/cai_ban.h"
#include "stores/RouJiaMo/stations/chao_fan.h"
#include "stores/RouJiaMo/stations/kao_chang.h"
#include "stores/RouJiaMo/stations/rou_jia_mo.h"
#include "stores/RouJiaMo/stations/yin_liao.h"

#include <vector>

namespace test {

class RouJiaMoKitchen : public KitchenFixture {
protected:
    RouJiaMoKitchen() { store = "RouJiaMo"; }
    ~RouJiaMoKitchen() override {
        for (auto& record : heard_) gameplay::GameDriver::Instance().RemoveHandler(record);
    }

    roujiamo::MakeRouJiaMo& Buns() { return *Find("buns").Get<roujiamo::MakeRouJiaMo>(); }
    roujiamo::MakeChaoFan& Rice() { return *Find("rice").Get<roujiamo::MakeChaoFan>(); }
    roujiamo::MakeYinLiao& Drinks() { return *Find("drinks").Get<roujiamo::MakeYinLiao>(); }
    roujiamo::MakeKaoChang& Sausages() { return *Find("sausages").Get<roujiamo::MakeKaoChang>(); }
    roujiamo::RouXianCaiBan& Board() { return *Find("sources/board").Get<roujiamo::RouXianCaiBan>(); }
    roujiamo::SrcMoMoRouXian& Stock() { return *Find("sources/stock").Get<roujiamo::SrcMoMoRouXian>(); }

    void Send(std::string_view event) { gameplay::GameDriver::Instance().ExecHandlers(event); }

    // The objects an event carried, from now on.
    std::vector<engine::Object*>& Hear(std::string_view event) {
        auto& got = heardObjects_[std::string(event)];
        auto record = std::make_shared<gameplay::GameEventHandler>();
        record->eventID = std::string(event);
        record->handler = [&got](const gameplay::EventPayload& payload) {
            if (auto* object = std::any_cast<engine::Object*>(&payload)) got.push_back(*object);
            return false;
        };
        record->priority = 100;
        gameplay::GameDriver::Instance().AddHandler(record);
        heard_.push_back(record);
        return got;
    }

private:
    std::vector<gameplay::HandlerRecord> heard_;
    std::map<std::string, std::vector<engine::Object*>> heardObjects_;
};

}  // namespace test
