#pragma once
// The rice-noodle stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter and the bus's events heard.

#include "stores/kitchen_fixture.h"

#include "stores/MiXian/stations/ba_ba.h"
#include "stores/MiXian/stations/jian_jiao.h"
#include "stores/MiXian/stations/mi_xian.h"
#include "stores/MiXian/stations/zhou.h"

#include <vector>

namespace test {

class MiXianKitchen : public KitchenFixture {
protected:
    MiXianKitchen() { store = "MiXian"; }
    ~MiXianKitchen() override {
        for (auto& record : heard_) gameplay::GameDriver::Instance().RemoveHandler(record);
    }

    mixian::MakeMiXian& Noodles() { return *Find("noodles").Get<mixian::MakeMiXian>(); }
    mixian::MakeJianJiao& Dumplings() { return *Find("dumplings").Get<mixian::MakeJianJiao>(); }
    mixian::MakeZhou& Porridge() { return *Find("porridge").Get<mixian::MakeZhou>(); }
    mixian::MakeBaBa& Cakes() { return *Find("cakes").Get<mixian::MakeBaBa>(); }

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
