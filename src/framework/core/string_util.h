#pragma once
// Conversions between texts, numbers and lists. Numbers are read and written
// without the locale, and texts are measured by code point.

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace framework {

class StringUtil {
public:
    // The default separators of the list conversions.
    static constexpr std::string_view ms_separator = ";|";

    // The numbers of a list such as "1;x|3" (a part that is not a number gives
    // 0, empty parts count); empty for a text of blanks.
    static std::vector<int> ToIntArray(std::string_view text, std::string_view separator = ms_separator);
    // Consecutive parts as key, value pairs ("1;2;3" gives {1: 2}); nothing when
    // a part is not a number or a key repeats.
    static std::optional<std::map<int, int>> ToIntDict(std::string_view text,
                                                       std::string_view separator = ms_separator);
    static std::string ArrayToString(std::span<const int> valList, char separator);
    static std::string DictToString(const std::map<int, int>& valDict, char separator1, char separator2);
    static std::string DictToString(const std::map<std::string, std::string>& valDict, char separator1,
                                    char separator2);
    // "k1:v1,k2:v2" with separator1 ':' and separator2 ','; parts without exactly
    // two fields are skipped; nothing when a key repeats.
    static std::optional<std::map<std::string, std::string>> StringToDict(std::string_view msg,
                                                                          char separator1, char separator2);

    // Every code point beyond ASCII counts as a wide (Chinese) character.
    static bool CheckIsChinese(char32_t c) { return c > 127; }
    // ASCII counts 1, every other code point 2.
    static int GetCharLength(std::string_view str);
    static std::string Concat(std::span<const std::string> words, char seperator);
    static std::string BytesToString(std::span<const uint8_t> byteList, char separator);
    // 1023, "1.5K" for (1536, 1), "3M" for (3145728, 0); thousands grouped.
    // Its marks are English whatever the language: no screen the player reads
    // uses it, and a count shown to the player goes through GroupDigits.
    static std::string NumberToString(int64_t number, int dot);
    // `value` with `decimals` decimals and a comma between every three digits
    // before the point, in English marks, for numbers that only developers read.
    static std::string Grouped(double value, int decimals);
    // A count the player reads, its thousands marked the way the player's
    // language writes them: "50,000", "50.000" or "50 000".
    static std::string GroupDigits(int64_t number);
    // The mark GroupDigits puts between thousands; the localisation installs
    // its current language's, and until then it is ",".
    static inline std::function<std::string_view()> thousandsSeparator;

    // ---- Shared helpers ----
    static std::string_view Trim(std::string_view text);
    // Splits at any of `separators`, keeping empty parts.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
    // The code points of UTF-8 text; each byte of a malformed sequence gives
    // U+FFFD, as a measure must count them.
    static std::u32string DecodeUtf8(std::string_view text);

    // The whole of `text` (blanks around it allowed) as a decimal number of type T.
    template <class T>
    static std::optional<T> ParseNumber(std::string_view text) {
        text = Trim(text);
        if (text.starts_with('+')) text.remove_prefix(1);
        T value{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }
    // "true" or "false" in any case.
    static std::optional<bool> ParseBool(std::string_view text);
};

}  // namespace framework
