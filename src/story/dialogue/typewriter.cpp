/*
 * Types text into a label by setting the full string again at each step, with a growing visible
 * part and the rest wrapped in a transparent colour tag. TypeLine works out the delay and TypeOut
 * runs the loop.
 */
#include "story/dialogue/typewriter.h"

#include "story/data/npc_data_mgr.h"

#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace story {

std::string HiddenText(std::string_view text) {
    return std::string(kHiddenOpen) + std::string(text) + std::string(kHiddenClose);
}

std::string RevealedText(std::string_view text, size_t shown) {
    std::u32string chars = engine::utf8::Decode(text);
    // Once all is shown the plain text comes back without tags. For "abc" with 2 shown, "ab" stays
    // plain and "c" is wrapped.
    if (shown >= chars.size()) return std::string(text);
    std::u32string_view all(chars);
    return engine::utf8::Encode(all.substr(0, shown)) + HiddenText(engine::utf8::Encode(all.substr(shown)));
}

int CharacterCount(std::string_view text) { return int(engine::utf8::Decode(text).size()); }

engine::Routine TypeOut(engine::Ref<engine::Text> label, std::string content, double delay,
                        std::function<bool()> hurry) {
    int count = CharacterCount(content);
    for (int i = 0; i < count; ++i) {
        // The label can go away during a wait, so it is tested at every step.
        if (!label) co_return;
        if (hurry && hurry()) {
            label->SetText(content);
            co_return;
        }
        label->SetText(RevealedText(content, size_t(i) + 1));
        co_await engine::Wait(delay);
    }
}

engine::Routine TypeLine(engine::Ref<engine::Text> label, std::string content, bool autoPlay,
                         std::function<bool()> hurry) {
    // The delay is taken first, because the next statement moves content away.
    double delay = NpcDataMgr::GetStoryWordDeltaTime(CharacterCount(content), autoPlay);
    co_await TypeOut(std::move(label), std::move(content), delay, std::move(hurry));
}

}  // namespace story
