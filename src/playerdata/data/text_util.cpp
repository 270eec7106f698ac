#include "playerdata/data/text_util.h"

#include "playerdata/data/game_util.h"

#include "actions/effects/input_field_ex.h"
#include "engine/scene/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

#include <algorithm>

namespace playerdata {
namespace {

std::u16string ToUtf16(std::u32string_view codePoints) {
    std::u16string units;
    for (char32_t c : codePoints) {
        if (c <= 0xFFFF) {
            units += char16_t(c);
        } else {
            c -= 0x10000;
            units += char16_t(0xD800 + (c >> 10));
            units += char16_t(0xDC00 + (c & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::u32string codePoints;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        codePoints += c;
    }
    return engine::utf8::Encode(codePoints);
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

// The count walks the text's UTF-16 bytes, low byte first: every low byte
// counts 1 and a high byte counts 1 when it is not zero, so a unit above 255
// weighs 2. A walk that ends on a low byte keeps that unit only when its high
// byte is zero.
std::string CutSubstring(std::string_view text, int width) {
    std::u16string units = ToUtf16(engine::utf8::Decode(text));
    size_t bytes = units.size() * 2;
    if (units.empty() || units.size() <= size_t(std::max(width, 0) / 2) || int(bytes) <= width)
        return std::string(text);
    auto byteAt = [&](size_t i) { return i % 2 == 0 ? (units[i / 2] & 0xFF) : (units[i / 2] >> 8); };
    size_t walked = 0;
    for (int count = 0; walked < bytes && count < width; ++walked)
        if (walked % 2 == 0 || byteAt(walked) != 0) ++count;
    if (walked % 2 == 1) walked = byteAt(walked) != 0 ? walked - 1 : walked + 1;
    size_t kept = walked / 2;
    // Half of a surrogate pair is no character: the pair goes whole or not at all.
    if (kept > 0 && IsHighSurrogate(units[kept - 1])) --kept;
    return FromUtf16(std::u16string_view(units).substr(0, kept));
}

void CutStringByTextWidth(std::string_view text, engine::Text* label, std::string_view suffix) {
    if (!label) return;
    engine::RectTransform* rect = label->object().rect();
    float width = rect ? rect->size().x : 0;
    label->SetText(std::string(text));
    std::u32string characters = engine::utf8::Decode(text);
    if (characters.size() <= 1 || label->preferredWidth() <= width) return;
    for (size_t k = characters.size() - 1; k >= 1; --k) {
        label->SetText(engine::utf8::Encode(std::u32string_view(characters).substr(0, k)) + "..." +
                       std::string(suffix));
        if (label->preferredWidth() <= width) return;
    }
}

void SetLimitedInput(engine::InputField& field) {
    int limit = field.characterLimit;
    if (limit == 0) return;
    int maxWidth = 2 * limit;
    field.characterLimit = 0;
    auto before = std::move(field.validator);
    field.validator = [before, maxWidth](std::u32string_view text, size_t index, char32_t c) -> char32_t {
        if (before) c = before(text, index, c);
        if (!c) return 0;
        return GetStringLen(text) + GetCharLen(c) > maxWidth ? 0 : c;
    };
}

void SetMaskRemoji(engine::InputField& field) {
    if (dynamic_cast<effects::InputFieldEx*>(&field)) return;
    effects::InputFieldEx::AddEmojiFilter(field);
}

}  // namespace playerdata
