/*
 * Converts loosely typed values by way of text. TextOf tries a fixed list of types to spell a
 * value, and ConvertTo parses that spelling into the wanted type. Input that cannot be parsed
 * raises MemberError, so a caller can tell bad text from a wanted type that has no conversion,
 * which yields an empty value.
 */
#include "framework/plugins/converter.h"

#include "engine/scene/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <typeindex>

namespace framework::plugins {
namespace {

template <class T>
bool TextOfKind(const Value& value, std::string& out) {
    // any_cast matches the exact stored type without numeric conversion, so a kind needs its own
    // entry in TextOf to get a text form.
    auto* v = std::any_cast<T>(&value);
    if (!v) return false;
    if constexpr (std::is_same_v<T, bool>) {
        out = *v ? "True" : "False";
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        out = fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", v->r, v->g, v->b, v->a);
    } else {
        out = fmt::format("{}", *v);
    }
    return true;
}

// The casts to unsigned char are needed because isspace is undefined for negative char values,
// which bytes of non-ASCII text can be.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The number the whole text spells, spaces and a plus sign aside; none when it spells none.
template <class T>
std::optional<T> NumberIn(std::string_view text) {
    std::string_view digits = Trimmed(text);
    // from_chars accepts a minus sign but not a plus.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    T out{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // The end check refuses partly read text: "12px" stops at "p", and "1.5" read as an int stops
    // at the point. Out-of-range numbers set the error, such as "70000" for int16_t.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return out;
}

template <class T>
T ParseNumber(const std::string& text) {
    if (std::optional<T> number = NumberIn<T>(text)) return *number;
    throw MemberError("'" + text + "' is not a number of the wanted kind");
}

}  // namespace

std::string TextOf(const Value& value) {
    if (!value.has_value()) return {};
    std::string out;
    if (TextOfKind<std::string>(value, out) || TextOfKind<bool>(value, out) || TextOfKind<int>(value, out) ||
        TextOfKind<float>(value, out) || TextOfKind<double>(value, out) || TextOfKind<int64_t>(value, out) ||
        TextOfKind<int16_t>(value, out) || TextOfKind<uint32_t>(value, out) ||
        TextOfKind<std::string_view>(value, out) || TextOfKind<const char*>(value, out) ||
        TextOfKind<engine::Color>(value, out)) {
        return out;
    }
    // SameValue compares against this same name to spot kinds without a text form, so the two must
    // change together.
    return value.type().name();
}

namespace ConverterHelper {

Value ConvertTo(const engine::ValueType* desiredType, const Value& paramater) {
    if (!paramater.has_value() || !desiredType || paramater.type() == desiredType->info) return paramater;
    const std::type_info& wanted = desiredType->info;
    // Since everything goes through text, a float 2.5 wanted as an int throws instead of being
    // rounded, as "2.5" is not a whole integer.
    std::string text = TextOf(paramater);
    if (desiredType->names) {
        // Names are tried before numbers. For an enumeration declaring 0 to 2, the text "1" gives
        // the value 1, while "7" parses but has no name and throws.
        std::optional<long long> number = desiredType->names->ValueOf(text);
        if (!number) number = NumberIn<long long>(text);
        // A number counts only when the enumeration declares it: any other makes a value no code handles.
        // The message is made only here, as most conversions succeed.
        if (!number || desiredType->names->NameOf(*number).empty())
            throw MemberError("'" + text + "' names no value of the enumeration");
        return desiredType->fromNumber(*number);
    }
    if (wanted == typeid(std::string)) return text;
    if (wanted == typeid(bool)) {
        // Case and outer spaces do not matter, so " TRUE" gives true; "1" and "0" are not accepted
        // as booleans and throw.
        std::string lower(Trimmed(text));
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == "true") return true;
        if (lower == "false") return false;
        throw MemberError("'" + text + "' is neither true nor false");
    }
    if (wanted == typeid(int)) return ParseNumber<int>(text);
    if (wanted == typeid(float)) return ParseNumber<float>(text);
    if (wanted == typeid(int64_t)) return ParseNumber<int64_t>(text);
    if (wanted == typeid(double)) return ParseNumber<double>(text);
    if (wanted == typeid(int16_t)) return ParseNumber<int16_t>(text);
    return {};
}

}  // namespace ConverterHelper
}  // namespace framework::plugins
