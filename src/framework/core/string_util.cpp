/*
 * Converts between text and numbers, lists and dictionaries, and formats numbers for display. The
 * parsers cut the text with Split into views of the caller's string and copy out what they keep.
 * Bad input yields a default, a skipped item or nullopt, depending on the method.
 */
#include "framework/core/string_util.h"

#include "engine/ui/utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace framework {
namespace {

// Puts `separator` between the thousands of the whole part of a plain decimal ("-1234.5").
std::string GroupThousands(std::string_view plain, std::string_view separator) {
    size_t point = plain.find('.');
    size_t integerEnd = point == std::string_view::npos ? plain.size() : point;
    size_t digitsStart = plain.starts_with('-') ? 1 : 0;
    std::string out(plain.substr(0, digitsStart));
    for (size_t i = digitsStart; i < integerEnd; ++i) {
        // A separator goes where a multiple of three digits remains, but not before the first
        // digit: "-1234.5" becomes "-1,234.5" and "-123" stays as it is.
        if (i > digitsStart && (integerEnd - i) % 3 == 0) out += separator;
        out += plain[i];
    }
    return out += plain.substr(integerEnd);
}

template <class Map>
std::string JoinPairs(const Map& map, char separator1, char separator2) {
    std::string out;
    for (const auto& [key, value] : map) {
        // Separators inside a key or value are not escaped, so text meant for StringToDict must
        // not contain them.
        if (!out.empty()) out += separator2;
        out += fmt::format("{}{}{}", key, separator1, value);
    }
    return out;
}

}  // namespace

std::string_view StringUtil::Trim(std::string_view text) {
    // isspace is undefined for negative values, which a plain char can have, hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> StringUtil::Split(std::string_view text, std::string_view separators) {
    // Each character of `separators` cuts by itself, and empty parts are kept: "1,,2" gives "1",
    // "" and "2", and empty text gives one empty part. The parts point into `text`, which must
    // outlive them.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find_first_of(separators, start);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<int> StringUtil::ToIntArray(std::string_view text, std::string_view separator) {
    text = Trim(text);
    // Without this, blank text would give one empty part and so a list with one number.
    if (text.empty()) return {};
    if (separator.empty()) separator = ms_separator;
    std::vector<int> numbers;
    // A part that does not parse becomes 0 and is not dropped, so later numbers keep their
    // positions.
    for (auto part : Split(text, separator)) numbers.push_back(ParseNumber<int>(part).value_or(0));
    return numbers;
}

std::optional<std::map<int, int>> StringUtil::ToIntDict(std::string_view text, std::string_view separator) {
    if (separator.empty()) separator = ms_separator;
    auto parts = Split(Trim(text), separator);
    std::map<int, int> dict;
    // Keys and values alternate: "1,2,3,4" cut at commas gives 1 to 2 and 3 to 4. A last part
    // without a partner is ignored, and blank text gives an empty dictionary.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        auto key = ParseNumber<int>(parts[i]);
        auto value = ParseNumber<int>(parts[i + 1]);
        // One bad number or repeated key rejects the whole text.
        if (!key || !value || !dict.emplace(*key, *value).second) return std::nullopt;
    }
    return dict;
}

std::string StringUtil::ArrayToString(std::span<const int> valList, char separator) {
    return fmt::format("{}", fmt::join(valList, std::string_view(&separator, 1)));
}

std::string StringUtil::DictToString(const std::map<int, int>& valDict, char separator1, char separator2) {
    return JoinPairs(valDict, separator1, separator2);
}

std::string StringUtil::DictToString(const std::map<std::string, std::string>& valDict, char separator1,
                                     char separator2) {
    return JoinPairs(valDict, separator1, separator2);
}

std::optional<std::map<std::string, std::string>> StringUtil::StringToDict(std::string_view msg,
                                                                           char separator1, char separator2) {
    std::map<std::string, std::string> dict;
    for (auto item : Split(msg, std::string_view(&separator2, 1))) {
        auto fields = Split(item, std::string_view(&separator1, 1));
        // With '=' and ';', "a=1;b;c=" gives a as "1" and c as empty; "b" has one field and is
        // skipped. A repeated key, by contrast, fails the whole call.
        if (fields.size() != 2) continue;
        if (!dict.emplace(std::string(fields[0]), std::string(fields[1])).second) return std::nullopt;
    }
    return dict;
}

int StringUtil::GetCharLength(std::string_view str) {
    int length = 0;
    for (char32_t c : DecodeUtf8(str)) length += CheckIsChinese(c) ? 2 : 1;
    return length;
}

std::string StringUtil::Concat(std::span<const std::string> words, char seperator) {
    return fmt::format("{}", fmt::join(words, std::string_view(&seperator, 1)));
}

std::string StringUtil::BytesToString(std::span<const uint8_t> byteList, char separator) {
    // fmt prints uint8_t as a number, so the bytes 1 and 255 with '-' give "1-255".
    return fmt::format("{}", fmt::join(byteList, std::string_view(&separator, 1)));
}

std::string StringUtil::NumberToString(int64_t number, int dot) {
    // Negative numbers of whatever size also leave here, without a unit.
    if (number < 1024) return fmt::format("{}", number);
    // fmt throws on a negative precision.
    dot = std::clamp(dot, 0, 15);
    // Rounding comes after the unit is chosen, so 1048575 with no decimals reads "1,024K". 1536
    // with one decimal reads "1.5K".
    if (number < 1048576) return Grouped(float(number) / 1024.0f, dot) + "K";
    // M is the largest unit: 5368709120 with no decimals reads "5,120M".
    return Grouped(float(number) / 1024.0f / 1024.0f, dot) + "M";
}

std::string StringUtil::Grouped(double value, int decimals) {
    return GroupThousands(fmt::format("{:.{}f}", value, decimals), ",");
}

std::string StringUtil::GroupDigits(int64_t number) {
    // The separator hook is asked at each call when set; Grouped does not use it and keeps the
    // comma.
    return GroupThousands(fmt::format("{}", number), thousandsSeparator ? thousandsSeparator() : ",");
}

std::u32string StringUtil::DecodeUtf8(std::string_view text) { return engine::utf8::DecodeReplacing(text); }

std::optional<bool> StringUtil::ParseBool(std::string_view text) {
    text = Trim(text);
    auto equals = [&](std::string_view word) {
        // Both ranges have an end, so lengths must agree and "tru" does not match. Only the text
        // is lowered; `word` must be in lower case already.
        return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

}  // namespace framework
