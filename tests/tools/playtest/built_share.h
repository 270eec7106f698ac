#pragma once
// The folder of the built bundles, which the test runner passes on in
// LL_SHARE_DIR. A binary started by hand without it fails the test that asks,
// with the variable's name, instead of reading a null.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace test {

inline std::string BuiltShareDir() {
    const char* share = std::getenv("LL_SHARE_DIR");
    if (share) return share;
    ADD_FAILURE() << "LL_SHARE_DIR is not set; the test runner sets it to the built bundles";
    return "";
}

}  // namespace test
