/*
 * Wraps the file system calls so that their failures come back as false, an empty optional or a
 * log line, or are dropped, rather than thrown as file system errors. Most functions stand alone;
 * removeFileList combines SafeJoin, Exists and Delete to work through a list of names.
 */
#include "framework/core/file_utils.h"

#include "engine/scene/log.h"
#include "framework/config/app_context.h"
#include "framework/core/string_util.h"

#include <fstream>
#include <iterator>

namespace framework {

namespace fs = std::filesystem;

bool FileUtils::Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileUtils::IsExistsDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// False means that nothing was removed, whether the path was absent or the removal failed. An
// empty folder is removed too.
bool FileUtils::Delete(const fs::path& path) {
    std::error_code error;
    return fs::remove(path, error);
}

bool FileUtils::Move(const fs::path& sourceFileName, const fs::path& destFileName) {
    std::error_code error;
    // A rename cannot cross file systems, and there is no fallback to copying, so such a move
    // fails and is logged.
    fs::rename(sourceFileName, destFileName, error);
    if (error)
        engine::log::Error("cannot move {} to {}: {}", sourceFileName.string(), destFileName.string(),
                           error.message());
    return !error;
}

void FileUtils::CreateDirectory(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
}

void FileUtils::DeletedDirectory(const fs::path& foldPath) {
    std::error_code error;
    // The check keeps remove_all from deleting a plain file of that name.
    if (fs::is_directory(foldPath, error)) fs::remove_all(foldPath, error);
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const fs::path& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    if (!file) return std::nullopt;
    // An empty file gives an empty vector, which differs from the empty optional for one that
    // cannot be opened. The extra parentheses stop the line from being read as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return bytes;
}

bool FileUtils::SaveFile(const fs::path& filePath, const std::optional<std::span<const uint8_t>>& bytes) {
    // No bytes means delete, and this reports success even if there was no file; an empty span
    // instead writes a file of length 0.
    if (!bytes) {
        Delete(filePath);
        return true;
    }
    std::ofstream file(filePath, std::ios::binary | std::ios::trunc);
    if (!file) {
        engine::log::Error("cannot write {}", filePath.string());
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    // Closing flushes the buffered bytes, so the check comes afterwards to catch a write that
    // fails only then.
    file.close();
    if (!file) {
        engine::log::Error("writing {} failed", filePath.string());
        return false;
    }
    return true;
}

void FileUtils::removeFileList(const fs::path& removeList_FileName, const fs::path& destPath) {
    std::ifstream list(removeList_FileName);
    std::string line;
    // A list that cannot be opened yields no lines, and nothing is removed.
    while (std::getline(list, line)) {
        std::string_view name = StringUtil::Trim(line);
        if (name.empty()) continue;
        auto path = SafeJoin(destPath, name);
        if (!path) {
            engine::log::Error("{} names '{}', which lies outside {}; it is not removed",
                               removeList_FileName.string(), name, destPath.string());
            continue;
        }
        // Exists accepts only regular files, so a listed folder stays even when empty, although
        // Delete alone would remove it.
        if (Exists(*path)) Delete(*path);
    }
}

std::optional<uint64_t> FileUtils::GetAvailableSpace() {
    std::error_code error;
    auto space = fs::space(GetAppFolders().persistentData, error);
    if (error) return std::nullopt;
    return space.available;
}

std::optional<fs::path> FileUtils::SafeJoin(const fs::path& folder, std::string_view name) {
    fs::path relative(name);
    // Joining an absolute path would replace the folder altogether, so such names are refused
    // first.
    if (name.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    for (const auto& part : relative) {
        // Any ".." part is refused, even in "a/../b", which would stay inside the folder;
        // "a/b.txt" passes.
        if (part == "..") return std::nullopt;
    }
    return folder / relative;
}

}  // namespace framework
