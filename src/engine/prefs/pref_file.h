#pragma once
// File-level care of the preference database: it is private to the player
// (mode 0600, its journal files too), and a damaged one is moved out of the
// way under a new name instead of being overwritten.

#include <filesystem>
#include <string>

namespace engine::prefs {

// Creates `path` empty with mode 0600 when it does not exist, and narrows the
// mode of an existing file to 0600. Returns an error text, or empty on success.
std::string PrepareFile(const std::filesystem::path& path);

// Moves `path` and its -wal and -shm companions to `path.damaged-N`, with the
// first N that names no existing file. Returns the new name of the database,
// or empty with `error` set when it could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& path, std::string& error);

}  // namespace engine::prefs
