#pragma once
// A world whose frames drive the action library, and a probe action that
// records what it is told.

#include "actions/action.h"
#include "actions/action_ticker.h"
#include "actions/node.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <vector>

namespace test {

class ActionWorld : public ::testing::Test {
protected:
    ActionWorld() {
        world.clock().maxDeltaTime = 10;  // frames as long as a test likes
        world.CreateObject("system").Add<actions::ZuvActionBehaviour>();
    }
    ~ActionWorld() override { actions::ZuvActionBehaviour::Clear(); }

    void Frame(double seconds) { world.Step(seconds); }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) world.Step(seconds);
    }

    engine::World world;
};

// An interval action that logs every progress value, start and stop.
class Probe : public actions::CCActionInterval {
public:
    struct Log {
        std::vector<float> updates;
        int starts = 0, stops = 0;
    };
    Probe(float d, Log& log) : CCActionInterval(d), log_(&log) {}
    void StartWithTarget(actions::CCNode* target) override {
        ++log_->starts;
        CCActionInterval::StartWithTarget(target);
    }
    void Update(float t) override { log_->updates.push_back(t); }
    void Stop() override {
        ++log_->stops;
        CCActionInterval::Stop();
    }

protected:
    CC_ACTION_COPY(Probe)

private:
    Log* log_;
};

}  // namespace test
