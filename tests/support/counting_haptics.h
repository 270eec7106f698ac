#pragma once
// A vibration motor that counts its knocks, installed in place of the real one.

#include "platform/services/haptics.h"

namespace test {

class CountingHaptics : public platform::services::Haptics {
public:
    bool present = true;
    int ticks = 0;   // selections and light taps
    int knocks = 0;  // medium ones
    bool Available() override { return present; }
    void Selection() override { ++ticks; }
    void Light() override { ++ticks; }
    void Medium() override { ++knocks; }
};

}  // namespace test
