#pragma once
// A compiled regular expression (Perl syntax) and its first match in a text,
// with capture groups. An expression that does not compile is a programming
// error: it is logged with the expression and then matches nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class Pattern {
public:
    explicit Pattern(std::string_view expression, bool multiLine = false);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // The whole match first, then each group (empty for a group that took no part).
    std::optional<std::vector<std::string>> Match(std::string_view subject) const;
    // Every match, left to right, each as Match gives it; a search goes on
    // after the end of the previous match.
    std::vector<std::vector<std::string>> MatchAll(std::string_view subject) const;

private:
    struct Found {
        std::vector<std::string> groups;
        size_t end = 0;  // where the whole match ends
    };
    std::optional<Found> MatchAt(std::string_view subject, size_t start) const;

    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

}  // namespace framework
