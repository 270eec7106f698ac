#pragma once
// File operations. Names that come from data (a manifest, a removal list)
// become paths only through SafeJoin, which refuses absolute names and names
// that climb out of their folder with "..".

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class FileUtils {
public:
    static bool Exists(const std::filesystem::path& path);
    static bool IsExistsDirectory(const std::filesystem::path& path);
    static bool Delete(const std::filesystem::path& path);
    static bool Move(const std::filesystem::path& sourceFileName, const std::filesystem::path& destFileName);
    // Creates the folder and its parents; a failure is ignored.
    static void CreateDirectory(const std::filesystem::path& path);
    static void DeletedDirectory(const std::filesystem::path& foldPath);
    // The file's bytes, or nothing when it cannot be read.
    static std::optional<std::vector<uint8_t>> getDataFromFile(const std::filesystem::path& filePath);
    // Writes the bytes, or deletes the file for no bytes; false (logged) on failure.
    static bool SaveFile(const std::filesystem::path& filePath,
                         const std::optional<std::span<const uint8_t>>& bytes);
    // Deletes each file named by a line of the list, inside `destPath`; the list stays.
    static void removeFileList(const std::filesystem::path& removeList_FileName,
                               const std::filesystem::path& destPath);
    // Free bytes where the persistent data lives.
    static std::optional<uint64_t> GetAvailableSpace();

    // `folder` / `name` when the name is relative and stays inside the folder.
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder,
                                                         std::string_view name);
};

}  // namespace framework
