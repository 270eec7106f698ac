#pragma once
// A fault in an asset source. Its text starts with the file and line, as
// "assets/kit/pot.yaml:12: ...", so that the build log points at it.

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace packer {

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(const std::string& where, fmt::format_string<Args...> format, Args&&... args) {
    throw PackError(where + ": " + fmt::format(format, std::forward<Args>(args)...));
}

inline std::string At(const std::string& file, int line) { return file + ":" + std::to_string(line); }

}  // namespace packer
