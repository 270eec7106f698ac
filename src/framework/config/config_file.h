#pragma once
// A small INI-style text file: named sections of string keys and values, with
// typed getters and setters. Lines hold a "[section]" header or "key = value";
// "#" starts a comment. A key before any section, an empty key or section
// name, a key that starts with "[", a second "=", a line without "=" and a
// repeated section or key all reject the file.
// Writing puts every section back in the order it was read or added; comments
// are not kept.

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

class ConfigFile {
public:
    using Section = std::vector<std::pair<std::string, std::string>>;
    using SectionList = std::vector<std::pair<std::string, Section>>;

    // Empties the sections and reads `path`; false for a missing file or one
    // that does not parse (logged with the path).
    bool Load(const std::string& path);
    // Parse into the sections already held; a stream that fails to read throws.
    bool Load(std::span<const std::byte> buff);
    bool Load(std::istream& ms);

    // Writes back to the path of the last file load; false when there was none.
    bool Save();
    bool Write(const std::string& path);
    bool Write(std::ostream& stream);

    const SectionList& GetSectionList() const { return m_SectiontList; }
    bool IsLoaded() const { return isLoaded_; }
    const std::string& path() const { return m_path; }

    std::string FindValue(std::string_view section, std::string_view key,
                          std::string_view default_value) const;

    int32_t GetInt(std::string_view section, std::string_view key, int32_t default_value) const;
    uint32_t GetUInt32(std::string_view section, std::string_view key, uint32_t default_value) const;
    int64_t GetLong(std::string_view section, std::string_view key, int64_t default_value) const;
    bool GetBool(std::string_view section, std::string_view key, bool default_value) const;
    // An empty or missing value gives the default; any other value that is not
    // a number throws std::invalid_argument naming the section and key.
    float GetFloat(std::string_view section, std::string_view key, float default_value) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view default_value) const;

    void SetValue(std::string_view section, std::string_view key, std::string_view define_value);
    void SetInt(std::string_view section, std::string_view key, int32_t value);
    void SetUInt32(std::string_view section, std::string_view key, uint32_t value);
    void SetLong(std::string_view section, std::string_view key, int64_t value);
    void SetFloat(std::string_view section, std::string_view key, float value);
    void SetBool(std::string_view section, std::string_view key, bool value);
    void SetString(std::string_view section, std::string_view key, std::string_view value);

private:
    bool Parse(std::istream& input);
    const std::string* Find(std::string_view section, std::string_view key) const;

    SectionList m_SectiontList;
    std::string m_path;
    bool isLoaded_ = false;
};

}  // namespace framework
