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
        record_->eventID = std::string(gamecore::GameEvent::Energy_Update);
        record_->handler = [this](const gamecore::EventPayload&) {
            if (full_) engine::log::Error("cannot write: the disk is full");
            full_ = false;
            return false;
        };
        gamecore::GameDriver::Instance().AddHandler(record_);
    }
    ~DiskFullForTheNextCount() { gamecore::GameDriver::Instance().RemoveHandler(record_); }
    DiskFullForTheNextCount(const DiskFullForTheNextCount&) = delete;
    DiskFullForTheNextCount& operator=(const DiskFullForTheNextCount&) = delete;
    size_t failures() const { return errors_.messages.size(); }

private:
    ExpectErrors errors_;
    bool full_ = true;
    gamecore::HandlerRecord record_ = std::make_shared<gamecore::GameEventHandler>();
};

}  // namespace test
