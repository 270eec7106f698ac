#include "framework/config/config_file.h"

#include "engine/scene/log.h"
#include "framework/core/string_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace framework {
namespace {

std::string_view CutComment(std::string_view line) {
    size_t hash = line.find('#');
    return hash == std::string_view::npos ? line : line.substr(0, hash);
}

template <class Entries>
auto FindEntry(Entries& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(),
                        [&](const auto& entry) { return entry.first == name; });
}

}  // namespace

bool ConfigFile::Load(const std::string& path) {
    m_path = path;
    isLoaded_ = false;
    m_SectiontList.clear();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::log::Error("cannot open config {}", path);
        return false;
    }
    try {
        isLoaded_ = Parse(file);
    } catch (const std::exception& failure) {
        engine::log::Error("cannot read config {}: {}", path, failure.what());
        return false;
    }
    if (!isLoaded_) engine::log::Error("failed to parse config: {}", path);
    return isLoaded_;
}

bool ConfigFile::Load(std::span<const std::byte> buff) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(buff.data()), buff.size()));
    return Parse(input);
}

bool ConfigFile::Load(std::istream& ms) { return Parse(ms); }

bool ConfigFile::Parse(std::istream& input) {
    Section* current = nullptr;
    std::string raw;
    while (std::getline(input, raw)) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string_view line = CutComment(raw);
        if (StringUtil::Trim(line).empty()) continue;
        if (line.front() == '[') {
            if (line.size() < 3 || line.back() != ']') return false;
            size_t close = line.find(']', 1);
            std::string name(StringUtil::Trim(line.substr(1, close - 1)));
            // A nameless section would be written back as "[]", which no longer reads.
            if (name.empty() || FindEntry(m_SectiontList, name) != m_SectiontList.end()) return false;
            current = &m_SectiontList.emplace_back(std::move(name), Section{}).second;
            continue;
        }
        size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos) return false;
        if (line.find('=', equals + 1) != std::string_view::npos) return false;
        std::string key(StringUtil::Trim(line.substr(0, equals)));
        // A key from an indented line may not start as a header does: written back, it would read as one.
        if (key.empty() || key.front() == '[' || FindEntry(*current, key) != current->end()) return false;
        current->emplace_back(std::move(key), std::string(StringUtil::Trim(line.substr(equals + 1))));
    }
    if (input.bad()) throw std::ios_base::failure("the input could not be read");
    return true;
}

bool ConfigFile::Save() { return !m_path.empty() && Write(m_path); }

bool ConfigFile::Write(const std::string& path) {
    std::error_code error;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) {
        engine::log::Error("cannot create the folder of config {}: {}", path, error.message());
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        engine::log::Error("cannot write config {}", path);
        return false;
    }
    return Write(file);
}

bool ConfigFile::Write(std::ostream& stream) {
    for (const auto& [name, entries] : m_SectiontList) {
        stream << fmt::format("[{}]\n", name);
        for (const auto& [key, value] : entries) stream << fmt::format("{} = {}\n", key, value);
    }
    stream.flush();
    if (!stream) {
        engine::log::Error("writing a config failed");
        return false;
    }
    return true;
}

const std::string* ConfigFile::Find(std::string_view section, std::string_view key) const {
    auto found = FindEntry(m_SectiontList, section);
    if (found == m_SectiontList.end()) return nullptr;
    auto entry = FindEntry(found->second, key);
    return entry == found->second.end() ? nullptr : &entry->second;
}

std::string ConfigFile::FindValue(std::string_view section, std::string_view key,
                                  std::string_view default_value) const {
    const std::string* value = Find(section, key);
    return value ? *value : std::string(default_value);
}

int32_t ConfigFile::GetInt(std::string_view section, std::string_view key, int32_t default_value) const {
    return StringUtil::ParseNumber<int32_t>(FindValue(section, key, "")).value_or(default_value);
}

uint32_t ConfigFile::GetUInt32(std::string_view section, std::string_view key, uint32_t default_value) const {
    return StringUtil::ParseNumber<uint32_t>(FindValue(section, key, "")).value_or(default_value);
}

int64_t ConfigFile::GetLong(std::string_view section, std::string_view key, int64_t default_value) const {
    return StringUtil::ParseNumber<int64_t>(FindValue(section, key, "")).value_or(default_value);
}

bool ConfigFile::GetBool(std::string_view section, std::string_view key, bool default_value) const {
    std::string value = FindValue(section, key, "");
    if (value == "1") return true;
    if (value == "0") return false;
    return StringUtil::ParseBool(value).value_or(default_value);
}

float ConfigFile::GetFloat(std::string_view section, std::string_view key, float default_value) const {
    std::string value = FindValue(section, key, "");
    if (value.empty()) return default_value;
    if (auto number = StringUtil::ParseNumber<float>(value)) return *number;
    throw std::invalid_argument(fmt::format("config [{}] {}: '{}' is not a number", section, key, value));
}

std::string ConfigFile::GetString(std::string_view section, std::string_view key,
                                  std::string_view default_value) const {
    return FindValue(section, key, default_value);
}

void ConfigFile::SetValue(std::string_view section, std::string_view key, std::string_view define_value) {
    auto found = FindEntry(m_SectiontList, section);
    if (found == m_SectiontList.end()) {
        m_SectiontList.emplace_back(std::string(section), Section{});
        found = std::prev(m_SectiontList.end());
    }
    auto entry = FindEntry(found->second, key);
    if (entry == found->second.end()) {
        found->second.emplace_back(std::string(key), std::string(define_value));
    } else {
        entry->second = define_value;
    }
}

void ConfigFile::SetInt(std::string_view section, std::string_view key, int32_t value) {
    SetValue(section, key, fmt::format("{}", value));
}
void ConfigFile::SetUInt32(std::string_view section, std::string_view key, uint32_t value) {
    SetValue(section, key, fmt::format("{}", value));
}
void ConfigFile::SetLong(std::string_view section, std::string_view key, int64_t value) {
    SetValue(section, key, fmt::format("{}", value));
}
void ConfigFile::SetFloat(std::string_view section, std::string_view key, float value) {
    SetValue(section, key, fmt::format("{}", value));
}
void ConfigFile::SetBool(std::string_view section, std::string_view key, bool value) {
    SetValue(section, key, value ? "true" : "false");
}
void ConfigFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    SetValue(section, key, value);
}

}  // namespace framework
