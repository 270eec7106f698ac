#pragma once
// The disk is full for the next write of the energy count: the write logs its
// error, as a failed one does, and what was written with it is undone.

#include "support/expect_errors.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include <memory>
#include <string>

namespace test {

class DiskFullForTheNextCount {
public:
    DiskFullForTheNextCount() {
        record_->eventID = std::string(gameplay::GameEvent::Energy_Update);
        record_->handler = [this](const gameplay::EventPayload&) {
            if (full_) engine::log::Error("cannot write: the disk is full");
            full_ = false;
            return false;
        };
        gameplay::GameDriver::Instance().AddHandler(record_);
    }
    ~DiskFullForTheNextCount() { gameplay::GameDriver::Instance().RemoveHandler(record_); }
    DiskFullForTheNextCount(const DiskFullForTheNextCount&) = delete;
    DiskFullForTheNextCount& operator=(const DiskFullForTheNextCount&) = delete;
    size_t failures() const { return errors_.messages.size(); }

private:
    ExpectErrors errors_;
    bool full_ = true;
    gameplay::HandlerRecord record_ = std::make_shared<gameplay::GameEventHandler>();
};

}  // namespace test
