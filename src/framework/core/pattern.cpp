#include "framework/core/pattern.h"

#include "engine/scene/log.h"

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

Pattern::~Pattern() = default;

std::optional<std::vector<std::string>> Pattern::Match(std::string_view subject) const {
    if (!compiled_->code) return std::nullopt;
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(compiled_->code, nullptr);
    // Text that is not valid UTF-8 simply does not match.
    int count = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
                            0, data, nullptr);
    std::optional<std::vector<std::string>> groups;
    if (count > 0) {
        uint32_t pairs = pcre2_get_ovector_count(data);
        const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data);
        groups.emplace();
        for (uint32_t i = 0; i < pairs; ++i) {
            PCRE2_SIZE start = vector[2 * i];
            PCRE2_SIZE end = vector[2 * i + 1];
            groups->push_back(start == PCRE2_UNSET ? std::string()
                                                   : std::string(subject.substr(start, end - start)));
        }
    }
    pcre2_match_data_free(data);
    return groups;
}

}  // namespace framework
