#pragma once
// ASSERT_TRUE for an optional, written so that the optional-access check can
// follow it: past the line the test reads the value, and an empty optional
// ends the test with its name.

#include <gtest/gtest.h>

#define ASSERT_HAS_VALUE(optional) \
    if ((optional).has_value()) {  \
    } else                         \
        FAIL() << #optional " is empty"
