#pragma once
// Enumerations whose values form stored keys or appear in data files convert
// to and from their names through one table, declared with the enumeration:
//
//   NAMED_ENUM(Grade, int, One = 1, Two, Three)
//
// EnumName(Grade::Two) is "Two"; ParseEnum<Grade>("Three") is Grade::Three.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Names and values of one enumeration, parsed once from its declaration text.
class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    std::string_view NameOf(long long value) const;  // empty when the value has no name
    std::optional<long long> ValueOf(std::string_view name) const;
    const std::vector<std::pair<std::string, long long>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, long long>> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* e) {
    { EnumTableOf(e) } -> std::same_as<const EnumTable&>;
};

template <NamedEnum E>
const EnumTable& TableOf() {
    return EnumTableOf(static_cast<E*>(nullptr));
}

template <NamedEnum E>
std::string_view EnumName(E value) {
    return TableOf<E>().NameOf(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    auto value = TableOf<E>().ValueOf(name);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}

}  // namespace engine

#define NAMED_ENUM(Name, Underlying, ...)                                   \
    enum class Name : Underlying { __VA_ARGS__ };                           \
    [[maybe_unused]] inline const ::engine::EnumTable& EnumTableOf(Name*) { \
        static const ::engine::EnumTable table(#__VA_ARGS__);               \
        return table;                                                       \
    }
