// Test entry point: an error that the engine logs outside an ExpectErrors
// scope fails the run, naming the test it happened in.
#include "engine/scene/log.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

bool unexpectedErrors = false;

class NoUnexpectedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::log::ResetErrorCount(); }
    void OnTestEnd(const testing::TestInfo& info) override {
        if (engine::log::ErrorCount() == 0) return;
        std::fprintf(stderr, "FAILED: %s.%s logged %d unexpected engine errors\n", info.test_suite_name(),
                     info.name(), engine::log::ErrorCount());
        unexpectedErrors = true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new NoUnexpectedErrors);
    int result = RUN_ALL_TESTS();
    return result != 0 || unexpectedErrors ? 1 : 0;
}
