/*
 * Splits a label's source into visible text, style runs and boxes, and records where each source
 * code point lands. ParseMarkup decodes the source to code points, has FindTags list the tags, and
 * then walks the text once, keeping a stack for each style. FindTags reads each candidate with
 * ParseTag and drops those without a partner, so the walk can pop its stacks without checking
 * them. With `rich` off the list is empty and the same walk copies every character.
 */
#include "engine/text/markup.h"

#include "engine/ui/utf8.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t kBoxPlaceholder = 0xFFFC;
constexpr int kLongestTag = 128;  // code points between '<' and '>'
// Limits sizes and percentages alike, as both go through ParseSize.
constexpr float kLargestSize = 1000;

// The first three values index the stacks in FindTags, so Box has to stay after them.
enum class TagKind { Bold, Color, Size, Box };

struct Tag {
    int begin = 0, end = 0;  // code points, '<' to one past '>'
    TagKind kind = TagKind::Bold;
    bool closing = false;
    bool matched = false;
    Color color;
    float size = 0;
    InlineBox box;
};

// Strips one pair of equal quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Without `percent` a trailing '%' is left in the text and fails the parse, so "50%" works for a
// box but not for a size tag. `out` may be written even when the result is false.
bool ParseSize(std::string_view text, float& out, bool* percent = nullptr) {
    text = Unquote(text);
    if (percent) {
        *percent = !text.empty() && text.back() == '%';
        if (*percent) text.remove_suffix(1);
    }
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The number must use up the whole text, which refuses "30px". The range test also turns away
    // the "nan" and "inf" that from_chars accepts.
    return error == std::errc() && end == text.data() + text.size() && out > 0 && out <= kLargestSize;
}

// A self-closing box tag: "quad sprite=NAME size=N/".
bool ParseBox(std::string_view body, InlineBox& box) {
    if (body.size() < 2 || body.back() != '/') return false;
    body.remove_suffix(1);
    bool hasSize = false;
    while (!body.empty()) {
        while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
        if (body.empty()) break;
        // An attribute runs to the next space, even inside quotes, so a sprite name cannot contain
        // one.
        std::string_view attribute = body.substr(0, body.find(' '));
        body.remove_prefix(attribute.size());
        auto equals = attribute.find('=');
        if (equals == std::string_view::npos) return false;
        std::string_view key = attribute.substr(0, equals), value = attribute.substr(equals + 1);
        if (key == "sprite" && !Unquote(value).empty()) {
            box.sprite = std::string(Unquote(value));
        } else if (key == "size" && ParseSize(value, box.size, &box.percent)) {
            hasSize = true;
        } else {
            // An unknown key, an empty sprite name or a bad size rejects the whole tag, which is
            // then shown as text.
            return false;
        }
    }
    // The size is required, the sprite is not. If an attribute is repeated, the last one counts.
    return hasSize;
}

// Reads the text between '<' and '>' as a tag, if it is one.
bool ParseTag(std::string_view body, Tag& tag) {
    tag.closing = !body.empty() && body.front() == '/';
    if (tag.closing) {
        body.remove_prefix(1);
        if (body == "b")
            tag.kind = TagKind::Bold;
        else if (body == "color")
            tag.kind = TagKind::Color;
        else if (body == "size")
            tag.kind = TagKind::Size;
        else
            return false;
        return true;
    }
    if (body == "b") {
        tag.kind = TagKind::Bold;
        return true;
    }
    if (body.starts_with("color=")) {
        tag.kind = TagKind::Color;
        return Color::FromHex(Unquote(body.substr(6)), tag.color);
    }
    if (body.starts_with("size=")) {
        tag.kind = TagKind::Size;
        return ParseSize(body.substr(5), tag.size);
    }
    if (body.starts_with("quad ")) {
        tag.kind = TagKind::Box;
        tag.matched = true;  // closes itself
        return ParseBox(body.substr(5), tag.box);
    }
    return false;
}

std::vector<Tag> FindTags(const std::u32string& text) {
    std::vector<Tag> tags;
    for (int i = 0; i < int(text.size()); ++i) {
        if (text[i] != '<') continue;
        std::string body;
        int j = i + 1;
        // Stopping at another '<' lets a real tag follow a stray sign: in "1 <2 <b>x</b>" the
        // first '<' is given up and "<b>" is still found. The length limit keeps a stray '<' from
        // scanning the whole text.
        for (; j < int(text.size()) && j - i <= kLongestTag && text[j] != '>' && text[j] != '<'; ++j)
            utf8::Append(body, text[j]);
        if (j >= int(text.size()) || text[j] != '>') continue;
        Tag tag;
        if (!ParseTag(body, tag)) continue;
        tag.begin = i;
        tag.end = j + 1;
        tags.push_back(std::move(tag));
        // Goes on after the '>', which the loop's own step skips.
        i = j;
    }
    // A closing tag ends the latest open tag of its kind; what stays unpaired is plain text.
    std::array<std::vector<size_t>, 3> open;
    for (size_t t = 0; t < tags.size(); ++t) {
        Tag& tag = tags[t];
        if (tag.kind == TagKind::Box) continue;
        auto& stack = open[size_t(tag.kind)];
        if (!tag.closing) {
            stack.push_back(t);
        } else if (!stack.empty()) {
            // In "<b><b>x</b>" the second "<b>" is paired and the first is shown as text. As each
            // kind has its own stack, tags of different kinds may overlap without nesting.
            tags[stack.back()].matched = tag.matched = true;
            stack.pop_back();
        }
    }
    // Keeps the tags in source order, which the walk in ParseMarkup relies on.
    std::erase_if(tags, [](const Tag& tag) { return !tag.matched; });
    return tags;
}

}  // namespace

Markup ParseMarkup(std::string_view source, bool rich) {
    std::u32string text = utf8::DecodeReplacing(source);
    std::vector<Tag> tags = rich ? FindTags(text) : std::vector<Tag>{};

    Markup out;
    out.byteOfSource.reserve(text.size() + 1);
    out.shown.reserve(text.size());
    // Only the depth matters here; the values are never read.
    std::vector<bool> boldStack;
    std::vector<Color> colorStack;
    std::vector<float> sizeStack;
    // The innermost open tag of each kind wins, and closing it brings back the one around it.
    auto current = [&] {
        TextStyle style;
        style.bold = !boldStack.empty();
        if (!colorStack.empty()) style.color = colorStack.back();
        if (!sizeStack.empty()) style.size = sizeStack.back();
        return style;
    };
    auto addVisible = [&](char32_t cp) {
        int begin = int(out.visible.size());
        utf8::Append(out.visible, cp);
        TextStyle style = current();
        // Extends the last run while the style stays the same, so "a<b></b>c" gives one run. As
        // visible text is added only here, the runs cover it without gaps.
        if (!out.runs.empty() && out.runs.back().style == style && out.runs.back().end == begin) {
            out.runs.back().end = int(out.visible.size());
        } else {
            out.runs.push_back({begin, int(out.visible.size()), style});
        }
    };

    size_t nextTag = 0;
    for (int i = 0; i < int(text.size());) {
        if (nextTag < tags.size() && tags[nextTag].begin == i) {
            const Tag& tag = tags[nextTag++];
            int at = int(out.visible.size());
            // Tag characters map to the byte where the next visible character will start. For
            // "a<b>é</b>" the offsets are 0, then 1 four times, then 3 for the closing tag and the
            // end.
            for (int k = tag.begin; k < tag.end; ++k) {
                out.byteOfSource.push_back(at);
                out.shown.push_back(false);
            }
            if (tag.kind == TagKind::Box) {
                // The placeholder stands for the whole tag; its first code point carries it.
                out.shown[size_t(tag.begin)] = true;
                out.boxes.push_back(tag.box);
                // Uses the offset taken before the placeholder is added. The placeholder is styled
                // like any other character.
                out.boxes.back().byte = at;
                addVisible(kBoxPlaceholder);
            } else if (tag.kind == TagKind::Bold) {
                // A closing tag finds its opener on the stack, because FindTags kept only pairs.
                tag.closing ? boldStack.pop_back() : boldStack.push_back(true);
            } else if (tag.kind == TagKind::Color) {
                tag.closing ? colorStack.pop_back() : colorStack.push_back(tag.color);
            } else {
                tag.closing ? sizeStack.pop_back() : sizeStack.push_back(tag.size);
            }
            i = tag.end;
            continue;
        }
        out.byteOfSource.push_back(int(out.visible.size()));
        out.shown.push_back(true);
        addVisible(text[size_t(i)]);
        ++i;
    }
    // The entry for one past the end, which makes this list one longer than `shown`.
    out.byteOfSource.push_back(int(out.visible.size()));
    return out;
}

}  // namespace engine
