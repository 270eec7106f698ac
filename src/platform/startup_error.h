#pragma once
// A reason the game cannot start, worded for the player: one line that names
// the file, folder or value at fault. main prints it and exits non-zero.

#include <stdexcept>
#include <string>

namespace platform {

class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
