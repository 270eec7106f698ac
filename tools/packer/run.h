#pragma once
// Runs the external programs the packer drives (sox, abc2midi, fluidsynth)
// without a shell, and a scratch folder for their files.

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

// Runs `args[0]` with the rest as its arguments. Throws PackError naming
// `what` with the program's own complaint when it fails.
void Run(const std::vector<std::string>& args, const std::string& what);

// A folder of its own under the system's temporary folder, removed with it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::vector<char> ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const void* data, size_t size);

}  // namespace packer
