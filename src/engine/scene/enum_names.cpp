/*
 * Builds a table of enumerator names and values from the text of an enum's declaration, then
 * answers lookups in both directions by scanning it in declaration order.
 */
#include "engine/scene/enum_names.h"

#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

long long ParseLiteral(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    int base = 10;
    // from_chars takes no 0x prefix, so it is cut off here: "-0x10" loses its sign, then its
    // prefix, and comes back as -16.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be read, so "1 << 2" throws instead of passing as 1.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::logic_error("enumerator value is not an integer literal: " + std::string(text));
    }
    return negative ? -value : value;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    long long next = 0;
    while (!declaration.empty()) {
        auto comma = declaration.find(',');
        auto item = Trim(declaration.substr(0, comma));
        declaration = comma == std::string_view::npos ? std::string_view() : declaration.substr(comma + 1);
        // Skips what a trailing comma leaves behind.
        if (item.empty()) continue;
        auto equals = item.find('=');
        std::string name(Trim(item.substr(0, equals)));
        // Later names count on from an explicit value: "A, B = 5, C" gives 0, 5 and 6.
        if (equals != std::string_view::npos) next = ParseLiteral(Trim(item.substr(equals + 1)));
        entries_.emplace_back(std::move(name), next++);
    }
}

std::string_view EnumTable::NameOf(long long value) const {
    // Where names share a value, the first one declared is given.
    for (auto& [name, v] : entries_) {
        if (v == value) return name;
    }
    return {};
}

std::optional<long long> EnumTable::ValueOf(std::string_view name) const {
    for (auto& [n, v] : entries_) {
        if (n == name) return v;
    }
    return std::nullopt;
}

}  // namespace engine
