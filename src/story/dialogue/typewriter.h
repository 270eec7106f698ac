#pragma once
// The story's typewriter. A line is first laid out whole but transparent, so
// that its characters keep their places while they appear; then one more
// character shows after each delay. It steps by whole characters (code
// points), so a Chinese or accented character never shows half-written.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Text;
}

namespace story {

inline constexpr std::string_view kHiddenOpen = "<color=#00000000>";
inline constexpr std::string_view kHiddenClose = "</color>";

// The whole text, present but invisible.
std::string HiddenText(std::string_view text);
// The first `shown` characters visible, the rest present but invisible.
std::string RevealedText(std::string_view text, size_t shown);
// Characters (code points) in the text: the length the typing speed is measured by.
int CharacterCount(std::string_view text);

// Types `content` into the label, waiting `delay` scaled seconds after each
// character. Before each character `hurry` is asked; when it answers true the
// whole line shows at once and typing ends.
engine::Routine TypeOut(engine::Ref<engine::Text> label, std::string content, double delay,
                        std::function<bool()> hurry);
// TypeOut at the story's typing speed for the line's length (and whether it goes on by itself).
engine::Routine TypeLine(engine::Ref<engine::Text> label, std::string content, bool autoPlay,
                         std::function<bool()> hurry);

// A hurry that takes (and clears) the owner's "show the rest at once" flag.
template <class Owner>
std::function<bool()> HurryBy(Owner& owner, bool Owner::* flag) {
    return
        [self = engine::Ref<Owner>(&owner), flag] { return self && std::exchange(self.get()->*flag, false); };
}

}  // namespace story
