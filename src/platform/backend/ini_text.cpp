/*
 * Splits INI text into sections and entries that remember their line numbers, so that later
 * readers can point at the exact line. ReadIniFile loads the file whole and passes it to ParseIni,
 * which stops at the first fault by throwing through IniText::Fail. The parser itself uses Find to
 * notice a repeated section.
 */
#include "platform/backend/ini_text.h"

#include "platform/startup_error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform::backend {
namespace {

// Returns a view into the input, not a copy. Trimming "\r" lets files with Windows line ends parse
// like the others.
std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

const IniSection* IniText::Find(std::string_view section) const {
    for (const auto& found : sections)
        if (found.name == section) return &found;
    return nullptr;
}

void IniText::Fail(int line, std::string_view reason) const {
    throw StartupError(fmt::format("{}:{}: {}", fileName, line, reason));
}

IniText ParseIni(std::string_view text, std::string fileName) {
    IniText ini{.fileName = std::move(fileName), .sections = {}};
    int number = 0;
    // The second condition gives an empty text one pass, which ends with no sections. A final
    // newline adds no extra line: "a=1\n" takes one pass.
    while (!text.empty() || number == 0) {
        ++number;
        size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Tested before the control-character check, so comments may hold such characters. Only a
        // line's first character counts: "k = a#b" keeps "a#b".
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        auto control = [](char c) {
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
            // and would be taken for control characters.
            return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f;
        };
        if (std::any_of(line.begin(), line.end(), control))
            ini.Fail(number, "the line holds a control character");
        if (line[0] == '[') {
            // A lone "[" fails here, so the line has at least two characters when size() - 2 is
            // computed.
            if (line.back() != ']') ini.Fail(number, "a section header ends with \"]\"");
            std::string name(Trim(line.substr(1, line.size() - 2)));
            if (name.empty()) ini.Fail(number, "the section has no name");
            if (const auto* earlier = ini.Find(name))
                ini.Fail(number, fmt::format("[{}] is given twice (first on line {})", name, earlier->line));
            ini.sections.push_back({.name = name, .line = number, .entries = {}});
            continue;
        }
        // Splits at the first "=", so "k = a=b" gives the value "a=b".
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) ini.Fail(number, "expected \"[section]\" or \"key = value\"");
        std::string key(Trim(line.substr(0, equals)));
        if (key.empty()) ini.Fail(number, "the line has no key before \"=\"");
        if (ini.sections.empty()) ini.Fail(number, fmt::format("\"{}\" stands before any [section]", key));
        auto& section = ini.sections.back();
        for (const auto& entry : section.entries)
            if (entry.key == key)
                ini.Fail(number, fmt::format("\"{}\" is given twice in [{}] (first on line {})", key,
                                             section.name, entry.line));
        section.entries.push_back(
            {.key = key, .value = std::string(Trim(line.substr(equals + 1))), .line = number});
    }
    return ini;
}

std::optional<IniText> ReadIniFile(const std::filesystem::path& file) {
    std::error_code missing;
    // Only a definite "not there" returns nothing. When the check itself fails, the open below is
    // tried and its error reported.
    if (!std::filesystem::exists(file, missing) && !missing) return std::nullopt;
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        throw StartupError(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
    }
    std::ostringstream text;
    text << input.rdbuf();
    // Looks at `input` because an empty file sets the fail bit on `text` alone, and that is no
    // read error.
    if (input.bad()) throw StartupError(fmt::format("cannot read {}", file.string()));
    return ParseIni(text.str(), file.string());
}

}  // namespace platform::backend
