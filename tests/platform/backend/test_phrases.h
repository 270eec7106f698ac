#pragma once
// A pass-phrase table for tests: "test-phrase-00000001" and so on.

#include "platform/backend/phrase_table.h"

#include <fmt/format.h>

namespace test {

inline platform::backend::PhraseTable TestPhrases() {
    platform::backend::PhraseTable::Phrases phrases;
    for (int i = 0; i < platform::backend::PhraseTable::kSize; ++i)
        phrases[i] = fmt::format("test-phrase-{:08d}", i + 1);
    return platform::backend::PhraseTable(phrases);
}

}  // namespace test
