/*
 * Compiles an expression once with PCRE2 and runs it over UTF-8 text. Match and MatchAll both go
 * through MatchAt, which copies the groups out of PCRE2's offset table and reports where the match
 * ended; MatchAll uses that end as its next start. When compiling fails the code stays null, and
 * MatchAt then finds nothing.
 */
#include "framework/core/pattern.h"

#include "engine/scene/log.h"

// Must come before the include: it makes the unsuffixed pcre2 names mean the 8-bit library, which
// fits char strings.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace framework {

struct Pattern::Compiled {
    pcre2_code* code = nullptr;
    ~Compiled() { pcre2_code_free(code); }
};

Pattern::Pattern(std::string_view expression, bool multiLine) : compiled_(std::make_unique<Compiled>()) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    uint32_t options = PCRE2_UTF | (multiLine ? PCRE2_MULTILINE : 0);
    compiled_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.data()), expression.size(),
                                    options, &error, &offset, nullptr);
    if (!compiled_->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        engine::log::Error("regular expression '{}' does not compile at {}: {}", expression, offset,
                           reinterpret_cast<const char*>(message));
    }
}

// Defaulted here and not in the header, because unique_ptr needs the complete Compiled to delete
// it.
Pattern::~Pattern() = default;

std::optional<std::vector<std::string>> Pattern::Match(std::string_view subject) const {
    auto found = MatchAt(subject, 0);
    if (!found) return std::nullopt;
    return std::move(found->groups);
}

std::vector<std::vector<std::string>> Pattern::MatchAll(std::string_view subject) const {
    std::vector<std::vector<std::string>> matches;
    size_t start = 0;
    // The end itself is a valid start, since an empty match can lie there: "a*" on "baab" gives
    // "", "aa", "" and "", from starts 0, 1, 3 and 4.
    while (start <= subject.size()) {
        auto found = MatchAt(subject, start);
        if (!found) break;
        bool empty = found->groups.front().empty();
        start = found->end;
        matches.push_back(std::move(found->groups));
        if (empty) {
            // Step over one whole character so that an empty match cannot repeat.
            ++start;
            // Bytes of the form 10xxxxxx continue a character; PCRE2 refuses a start offset that
            // points at one.
            while (start < subject.size() && (static_cast<unsigned char>(subject[start]) & 0xC0) == 0x80)
                ++start;
        }
    }
    return matches;
}

std::optional<Pattern::Found> Pattern::MatchAt(std::string_view subject, size_t start) const {
    if (!compiled_->code) return std::nullopt;
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(compiled_->code, nullptr);
    // Text that is not valid UTF-8 simply does not match.
    int count = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                            start, 0, data, nullptr);
    std::optional<Found> found;
    if (count > 0) {
        uint32_t pairs = pcre2_get_ovector_count(data);
        const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data);
        found.emplace();
        found->end = vector[1];
        for (uint32_t i = 0; i < pairs; ++i) {
            // The table holds a begin and an end for each group, the whole match at 0 and 1, group
            // 1 at 2 and 3. An unset begin must not reach substr, which would throw.
            PCRE2_SIZE begin = vector[size_t(2) * i];
            PCRE2_SIZE end = vector[size_t(2) * i + 1];
            found->groups.push_back(begin == PCRE2_UNSET ? std::string()
                                                         : std::string(subject.substr(begin, end - begin)));
        }
    }
    pcre2_match_data_free(data);
    return found;
}

}  // namespace framework
