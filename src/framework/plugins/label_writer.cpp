/*
 * Connects text, colour and font bindings to a label graphic. Find must run first, directly or
 * through Bind, as it picks the label and remembers its font; after that the handlers installed by
 * Bind pass incoming values to the Show methods. Without a live label those methods do nothing.
 * Text goes through a small composite formatter that works on the value's TextOf form.
 */
#include "framework/plugins/label_writer.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/ui/label_text.h"
#include "framework/plugins/converter.h"
#include "framework/plugins/member_access.h"

#include <fmt/format.h>

#include <charconv>

namespace framework::plugins {
namespace {

// A label is recognised by having a "text" field, not by its class, so different label classes can
// serve.
bool IsLabel(const engine::Graphic& graphic) { return graphic.GetClass().FindField("text") != nullptr; }

engine::Graphic* FirstLabel(const std::vector<engine::Graphic*>& graphics) {
    for (auto* graphic : graphics) {
        if (IsLabel(*graphic)) return graphic;
    }
    return nullptr;
}

// Gives null when the label has no "font" member or it is not a plain field; ShowFont then leaves
// the label alone.
const MemberInfo* FontMember(engine::Graphic& label) {
    const MemberInfo* font = ReflectionCache::Get(ClassOfComponent(label.GetClass())).GetMember("font");
    return font && font->kind == MemberKind::Field ? font : nullptr;
}

// Kinds not listed, such as bool and uint32_t, keep their plain text whatever format letter is
// given.
std::optional<double> AsNumber(const Value& value) {
    if (auto* v = std::any_cast<int>(&value)) return *v;
    if (auto* v = std::any_cast<float>(&value)) return *v;
    if (auto* v = std::any_cast<double>(&value)) return *v;
    if (auto* v = std::any_cast<int64_t>(&value)) return double(*v);
    if (auto* v = std::any_cast<int16_t>(&value)) return *v;
    return std::nullopt;
}

// One "{0...}" item: the format letter and precision apply to numbers only.
std::string FormatItem(std::string_view spec, const Value& value) {
    int width = 0;
    std::string_view format;
    // The format is cut off first, so the comma search sees only the index and width: "0,5:F1"
    // splits into format "F1" and width 5.
    if (auto colon = spec.find(':'); colon != std::string_view::npos) {
        format = spec.substr(colon + 1);
        spec = spec.substr(0, colon);
    }
    if (auto comma = spec.find(','); comma != std::string_view::npos) {
        auto digits = spec.substr(comma + 1);
        // A width that does not parse leaves 0, which means no padding.
        std::from_chars(digits.data(), digits.data() + digits.size(), width);
    }
    std::string text = TextOf(value);
    auto number = AsNumber(value);
    if (!format.empty() && number) {
        char kind = char(std::toupper(static_cast<unsigned char>(format.front())));
        // -1 marks a missing precision, so that an explicit 0 as in "P0" can be told from the
        // default.
        int precision = -1;
        if (format.size() > 1) std::from_chars(format.data() + 1, format.data() + format.size(), precision);
        // 3.14159 gives "3.1" with F1 and "3.14" with plain F. N is handled the same way, without
        // digit grouping.
        if (kind == 'F' || kind == 'N') {
            text = fmt::format("{:.{}f}", *number, precision < 0 ? 2 : precision);
        } else if (kind == 'D') {
            // The precision is the least number of characters, filled with zeros: 7 with D3 gives
            // "007". A fraction is dropped, not rounded.
            text = fmt::format("{:0{}d}", static_cast<long long>(*number), precision < 0 ? 1 : precision);
        } else if (kind == 'P') {
            // The value is a ratio: 0.25 with P0 gives "25%".
            text = fmt::format("{:.{}f}%", *number * 100, precision < 0 ? 2 : precision);
        }
    }
    // Positive widths pad on the left and negative ones on the right, so "42" in width 5 gets
    // three spaces. Longer text is never cut, and the length counts bytes, not characters.
    if (width > 0 && int(text.size()) < width) text.insert(0, size_t(width) - text.size(), ' ');
    if (width < 0 && int(text.size()) < -width) text.append(size_t(-width) - text.size(), ' ');
    return text;
}

}  // namespace

std::string FormatWithValue(std::string_view format, const Value& value) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces must be tested before items, or "{{0}}" would be taken as an item instead
        // of giving "{0}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == '{') {
            auto end = format.find('}', i);
            // An item that is never closed is copied out as it stands, along with the rest of the
            // format.
            if (end == std::string_view::npos) {
                out += format.substr(i);
                break;
            }
            out += FormatItem(format.substr(i + 1, end - i - 1), value);
            i = end;
        } else {
            out += c;
        }
    }
    return out;
}

void LabelWriter::Find(engine::Object& own) {
    // The search through children comes first; the object's own graphics are asked only when it
    // finds no label.
    engine::Graphic* found = FirstLabel(own.GetAllInChildren<engine::Graphic>());
    if (!found) found = FirstLabel(own.GetAll<engine::Graphic>());
    label_.Reset(found);
    if (!found) {
        engine::log::Info("Text Not Found ({})", own.Path());
        return;
    }
    // Kept so that ShowFont can go back to it when a value is not a font.
    if (auto* font = FontMember(*found)) rawFont_ = font->get(*found);
}

void LabelWriter::Bind(engine::Object& own, BindingInfo& label, BindingInfo& color, BindingInfo& font,
                       const std::string& format, const bool& debugMode, bool onlyNamed) {
    Find(own);
    // The handler captures this writer and references to format and debugMode, so all three must
    // outlive the binding's use of it. In return, a format changed later applies to the next
    // value.
    label.Action = [this, &format, &debugMode](const Value& v) { ShowText(v, format, debugMode); };
    label.Filters = BindingFilter::Properties;
    // A binding left without an Action is skipped by DeliverToBindings and RefreshBindings, so an
    // unnamed colour or font does not react to announcements with an empty name.
    if (!onlyNamed || !color.MemberName.empty()) {
        color.Action = [this](const Value& v) { ShowColor(v); };
        color.Filters = BindingFilter::Properties;
        color.FilterTypes = {ValueTypeRef<engine::Color>::Get()};
    }
    if (!onlyNamed || !font.MemberName.empty()) {
        font.Action = [this](const Value& v) { ShowFont(v); };
        font.Filters = BindingFilter::Properties;
    }
}

void LabelWriter::ShowText(const Value& value, const std::string& format, bool debugMode) {
    std::string text = TextOf(value);
    auto* label = label_.get();
    if (!label) return;
    if (format.empty()) {
        if (debugMode) engine::log::Info("");
        engine::SetLabelText(*label, text);
    } else {
        engine::SetLabelText(*label, FormatWithValue(format, value));
    }
}

void LabelWriter::ShowColor(const Value& value) {
    auto* label = label_.get();
    if (!label) return;
    // The pointer form of any_cast gives null on another type or an empty value, where the
    // reference form would throw.
    if (auto* color = std::any_cast<engine::Color>(&value)) label->SetColor(*color);
}

void LabelWriter::ShowFont(const Value& value) {
    auto* label = label_.get();
    const MemberInfo* font = label ? FontMember(*label) : nullptr;
    if (!font) return;
    // The type must match the font field exactly, because the value is handed to the field's
    // setter without conversion.
    bool isFont = value.has_value() && value.type() == font->type->info;
    font->set(*label, isFont ? value : rawFont_);
    // Asks for the label's geometry to be rebuilt, since its vertices were made for the previous
    // font.
    label->SetVerticesDirty();
}

}  // namespace framework::plugins
