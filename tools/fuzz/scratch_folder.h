#pragma once
// Where the fuzz targets that read through files write each input: in memory
// (/dev/shm) where the machine has it, else the temporary folder. Writing,
// syncing and removing a file on a disk costs more than reading it, so such a
// target runs several times as fast in memory.

#include <filesystem>
#include <system_error>

namespace fuzz {

inline std::filesystem::path ScratchFolder() {
    std::error_code none;
    if (std::filesystem::is_directory("/dev/shm", none)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace fuzz
