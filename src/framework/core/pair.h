#pragma once
// Two values kept together, used as a dictionary key or a small result. Two
// pairs are equal when both halves are; the hash mixes both halves so that
// (a, b) and (b, a) land apart.

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>

namespace framework {

template <class T1, class T2>
class Pair {
public:
    Pair() = default;
    Pair(T1 a, T2 b) : m_A(std::move(a)), m_B(std::move(b)) {}

    const T1& A() const { return m_A; }
    T1& A() { return m_A; }
    const T2& B() const { return m_B; }
    T2& B() { return m_B; }

    static constexpr int32_t HashWidth = 64536;

    // hash(A) + HashWidth * hash(B), wrapping in 32 bits.
    uint32_t GetHashCode() const {
        auto a = static_cast<uint32_t>(std::hash<T1>{}(m_A));
        auto b = static_cast<uint32_t>(std::hash<T2>{}(m_B));
        return a + static_cast<uint32_t>(HashWidth) * b;
    }

    // "(a, b)".
    std::string ToString() const { return fmt::format("({}, {})", m_A, m_B); }

    friend bool operator==(const Pair&, const Pair&) = default;

private:
    T1 m_A{};
    T2 m_B{};
};

}  // namespace framework

template <class T1, class T2>
struct std::hash<framework::Pair<T1, T2>> {
    size_t operator()(const framework::Pair<T1, T2>& pair) const { return pair.GetHashCode(); }
};
