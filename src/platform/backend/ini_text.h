#pragma once
// The small INI files of the platform layer: "[section]" headers and
// "key = value" lines, blank lines, and comments from "#" or ";" at a line's
// start. Values are taken as they stand between the "=" and the line's end,
// with spaces trimmed. Any other line, a key before the first section, an empty
// key, or a section or key given twice rejects the whole file with an error
// that names the file and the line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::backend {

struct IniEntry {
    std::string key, value;
    int line = 0;
};

struct IniSection {
    std::string name;
    int line = 0;
    std::vector<IniEntry> entries;
};

struct IniText {
    std::string fileName;  // for errors
    std::vector<IniSection> sections;

    const IniSection* Find(std::string_view section) const;
    // Throws StartupError: "<file>:<line>: <reason>".
    [[noreturn]] void Fail(int line, std::string_view reason) const;
};

// Throws StartupError naming the file and line.
IniText ParseIni(std::string_view text, std::string fileName);
// Nothing when the file does not exist; throws StartupError when it cannot be read or parsed.
std::optional<IniText> ReadIniFile(const std::filesystem::path& file);

}  // namespace platform::backend
