// The story's words as the story bundle carries them, one packed block of
// texts: it reads or throws a DataError naming the file, and a read block
// answers every key in every language, also from the copy kept for one
// language. A key given twice is logged as it is read; the log is kept quiet.
#include "story/data/story_text.h"

#include "engine/scene/log.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        auto texts =
            story::StoryText::FromBlock(std::string(reinterpret_cast<const char*>(data), size), "story.yaml");
        auto english = texts->Keeping({story::StoryText::LanguageSlot("en")});
        for (const auto& key : texts->Keys()) {
            (void)texts->Strings(key);
            for (size_t slot = 0; slot <= story::StoryText::kLanguages; ++slot) {
                (void)texts->Get(key, slot);
                (void)english->Get(key, slot);
            }
        }
    } catch (const engine::DataError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    return 0;
}
