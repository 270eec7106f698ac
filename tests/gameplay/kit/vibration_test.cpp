/*
 * Swaps in a counting motor and checks that a light impact reaches it as a tick and a medium one
 * as a knock, and that neither the switch off nor an absent motor lets a knock through.
 */
#include "gameplay/kit/sound.h"

#include "playerdata/data/game_setting.h"

#include "platform/services/device_services.h"
#include "support/counting_haptics.h"

#include <gtest/gtest.h>

namespace {

// The player's switch and the motor decide; nothing vibrates without either.
TEST(Vibration, KnocksOnlyWithTheSwitchOnAndAMotorPresent) {
    platform::services::DeviceServices services;
    auto owned = std::make_unique<test::CountingHaptics>();
    // Ownership moves into the services below, so this reference is how the test still reaches the
    // motor.
    test::CountingHaptics& motor = *owned;
    services.haptics = std::move(owned);
    auto previous = platform::services::InstallServices(std::move(services));
    bool before = playerdata::Setting::Vibration;

    playerdata::Setting::Vibration = true;
    kit::Vibrate(kit::Impact::Light);
    kit::Vibrate(kit::Impact::Medium);
    EXPECT_EQ(motor.ticks, 1);
    EXPECT_EQ(motor.knocks, 1);

    playerdata::Setting::Vibration = false;
    kit::Vibrate(kit::Impact::Medium);
    playerdata::Setting::Vibration = true;
    motor.present = false;
    kit::Vibrate(kit::Impact::Medium);
    EXPECT_EQ(motor.knocks, 1);

    // The switch and the services are global, so both are put back for later tests.
    playerdata::Setting::Vibration = before;
    platform::services::InstallServices(std::move(previous));
}

}  // namespace
