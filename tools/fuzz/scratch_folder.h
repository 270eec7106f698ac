#pragma once
// Where the fuzz targets that read through files write each input: in memory
// (/dev/shm) where the machine has it, else the temporary folder. Writing,
// syncing and removing a file on a disk costs more than reading it, so such a
// target runs several times as fast in memory.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

inline std::filesystem::path ScratchFolder() {
    std::error_code none;
    if (std::filesystem::is_directory("/dev/shm", none)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// A folder of the target's own (the first name asked for), made empty for this run and
// removed with what it holds when the run ends.
inline const std::filesystem::path& ScratchFolderOf(std::string_view target) {
    static const struct Scratch {
        std::filesystem::path path;
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } scratch{[&] {
        std::string pattern = (ScratchFolder() / (std::string(target) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }()};
    return scratch.path;
}

}  // namespace fuzz
