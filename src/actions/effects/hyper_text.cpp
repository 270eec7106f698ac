/*
 * Shows text with tappable links. Process finds the link tags in the raw text, swaps each for a
 * colour tag and records where its words ended up. Each mesh build then turns those positions into
 * rectangles, which place the underlines a frame later and decide which link a press hits. A press
 * shows a second copy of the text with that link darkened, and a release while it is still dark
 * reports or opens the link.
 */
#include "actions/effects/hyper_text.h"

#include "actions/effects/web_link.h"
#include "engine/input/raycast.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/utf8.h"

// Must stand before the include: pcre2.h takes from it the code unit size that its function names
// stand for.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>

namespace effects {
namespace {

// A link: its kind, value, optional colour up to the tag's end, and its text;
// the closing tag repeats the kind. The colour stops at the first ">", so two
// coloured links on one line stay two links.
constexpr const char* kLinkPattern = R"(<\s*(url|msg)\s*=(.+?)\s*(color=([^>]+))*>(.*?)<\s*/\1\s*>)";
// 7 for "<color=", 9 for the colour and 1 for ">"; the closing tag adds 8 more.
constexpr int kOpenTag = 17;  // "<color=#RRGGBBAA>"
constexpr int kTags = 25;     // and "</color>"
constexpr float kDarken = 0.7f;

// Owns the compiled expression. If compiling fails, `code` stays null and Process shows the text
// with its link tags as they are.
struct Pattern {
    pcre2_code* code = nullptr;
    Pattern() {
        int error = 0;
        PCRE2_SIZE at = 0;
        code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kLinkPattern), PCRE2_ZERO_TERMINATED,
                             PCRE2_MULTILINE | PCRE2_UTF, &error, &at, nullptr);
    }
    ~Pattern() { pcre2_code_free(code); }
};

const Pattern& LinkPattern() {
    static const Pattern pattern;
    return pattern;
}

int CodePoints(std::string_view text) { return int(engine::utf8::Decode(text).size()); }

}  // namespace

// Fractions are cut off, so 0.5 becomes 127, written 7F. Channels must lie in 0 to 1: a larger one
// could take three digits and break the fixed tag length that kOpenTag counts on.
std::string HyperText::GetColorStr(engine::Color c) {
    auto channel = [](float v) { return int(v * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// Takes six digits, or eight with alpha, and falls back to Highlight for a short or unreadable
// text, so also for a link without a colour. "#FF8000" gives 1, about 0.5, 0 and alpha 1.
engine::Color HyperText::ParseColorStr(std::string_view text) const {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    while (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() < 6) return Highlight;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < 4; ++i) {
        if (i == 3 && text.size() < 8) break;
        int value = 0;
        auto [end, error] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, value, 16);
        if (error != std::errc() || end != text.data() + 2 * i + 2) return Highlight;  // not hexadecimal
        channels[i] = float(value) / 255;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

engine::Color HyperText::TintColor(engine::Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

void HyperText::OnCreate() {
    engine::Text::OnCreate();
    Process();
}

void HyperText::OnDestroy() {
    for (auto& image : _imageList) {
        if (image) world().Destroy(image->object());
    }
    _imageList.clear();
    engine::Text::OnDestroy();
}

void HyperText::SetText(std::string raw) {
    Text = std::move(raw);
    Process();
}

// Names the base's SetText on purpose: the one of this class would run Process again, which calls
// Show, without end.
void HyperText::Show(const std::string& shown) { engine::Text::SetText(shown); }

void HyperText::Process() {
    _infoList.clear();
    // This is an index into the list just cleared, so a press cannot last across a new text.
    _pointDown = -1;
    _focused = false;
    const Pattern& pattern = LinkPattern();
    // The edits go into this copy, counted in code points. Text itself stays unchanged, which
    // keeps the byte offsets of the matches valid.
    std::u32string working = engine::utf8::Decode(Text);
    if (pattern.code) {
        std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
            pcre2_match_data_create_from_pattern(pattern.code, nullptr), &pcre2_match_data_free);
        auto subject = reinterpret_cast<PCRE2_SPTR>(Text.data());
        PCRE2_SIZE from = 0;
        // Code points the copy has lost so far against Text, negative when it grew. In
        // "<url=a>go</url> <url=b>up</url>" the first link goes from 15 to 27, so shift is -12,
        // and the second, at 16 in Text, starts at 28 in the copy.
        int shift = 0;
        // Any negative result ends the search, whether nothing more matches or the text is not
        // valid UTF-8.
        while (from <= Text.size() &&
               pcre2_match(pattern.code, subject, Text.size(), from, 0, match.get(), nullptr) >= 0) {
            PCRE2_SIZE* at = pcre2_get_ovector_pointer(match.get());
            auto group = [&](size_t n) -> std::string {
                // An optional group that took no part in the match, such as a missing colour, has
                // no offsets to cut with.
                if (at[2 * n] == PCRE2_UNSET) return {};
                return Text.substr(at[2 * n], at[2 * n + 1] - at[2 * n]);
            };
            std::string whole = group(0), shownText = group(5);
            HyperTextInfo info;
            info.key = group(1);
            info.value = group(2);
            info.color = ParseColorStr(group(4));
            info.startIndex = CodePoints(std::string_view(Text).substr(0, at[0])) - shift;
            info.index = info.startIndex + kOpenTag;
            info.length = CodePoints(shownText);
            std::u32string replacement =
                engine::utf8::Decode("<color=" + GetColorStr(info.color) + ">" + shownText + "</color>");
            working.replace(size_t(info.startIndex), size_t(CodePoints(whole)), replacement);
            shift += CodePoints(whole) - info.length - kTags;
            _infoList.push_back(std::move(info));
            from = at[1] > at[0] ? at[1] : at[1] + 1;
        }
    }
    _originalText = engine::utf8::Encode(working);
    Show(_originalText);
}

void HyperText::SetFocus(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    Show(focused ? _highlightText : _originalText);
}

// ---- Link areas and underlines ----

void HyperText::PopulateMesh(engine::MeshBuilder& mesh) {
    engine::Text::PopulateMesh(mesh);
    for (auto& link : _infoList) {
        link.rectList = SpanRects(link.index, link.index + link.length);
        if (link.rectList.empty()) link.rectList.push_back(glm::vec4(0));
    }
    if (!object().activeInHierarchy()) return;
    // Several mesh builds within a frame leave just the last routine waiting, so the underlines
    // are rebuilt once.
    StopRoutine(rebuild_);
    rebuild_ = StartRoutine(RebuildUnderlinesNextFrame());
}

engine::Routine HyperText::RebuildUnderlinesNextFrame() {
    co_await engine::NextFrame();
    RebuildUnderlines();
}

// Reuses the images in order, whichever link they served before, and destroys the surplus. Going
// from three rectangles to two moves the first two images and drops the third; with Underline off
// all of them go.
void HyperText::RebuildUnderlines() {
    size_t used = 0;
    if (Underline) {
        for (size_t l = 0; l < _infoList.size(); ++l) {
            auto& link = _infoList[l];
            link.lineList.clear();
            bool pressed = _focused && _pointDown == int(l);
            for (auto& r : link.rectList) {
                // A link with no rectangles of its own was given one of zero size, which gets no
                // line.
                if (r.z <= 0) continue;
                if (used == _imageList.size() || !_imageList[used]) {
                    engine::Object& line = world().CreateObject("underline", &object(), true);
                    auto& image = line.Add<engine::Image>();
                    // Otherwise the line could catch presses meant for the text.
                    image.raycastTarget = false;
                    if (used == _imageList.size()) {
                        _imageList.emplace_back(&image);
                    } else {
                        _imageList[used] = &image;
                    }
                }
                engine::Image& image = *_imageList[used];
                image.SetColor(pressed ? TintColor(link.color, kDarken) : link.color);
                auto* rect = image.object().rect();
                rect->SetPivot({0, 0});
                rect->SetSizeDelta({r.z, 2});
                // With the pivot at the lower left, a rectangle whose bottom is at 10 gets a line
                // from 7 to 9.
                rect->SetLocalPosition({r.x, r.y - 3, 0});
                link.lineList.push_back(_imageList[used]);
                ++used;
            }
        }
    }
    for (size_t i = used; i < _imageList.size(); ++i) {
        if (_imageList[i]) world().Destroy(_imageList[i]->object());
    }
    _imageList.resize(used);
}

// ---- Presses ----

glm::vec2 HyperText::Local(const engine::PointerEvent& event) const {
    return engine::ScreenToLocal(object(), event.position);
}

// Adds the sideways and vertical gaps to the closest rectangle, 0 inside it, and returns the
// largest float when none is near enough. With Border 5, a point 3 to the right and 2 above is at
// distance 5, but one 5 to the right misses. Border must be above 0, or even points inside miss.
float HyperText::Distance(const HyperTextInfo& link, glm::vec2 p) const {
    float best = std::numeric_limits<float>::max();
    for (auto& r : link.rectList) {
        float left = std::max(r.x - p.x, 0.0f), right = std::max(p.x - (r.x + r.z), 0.0f);
        float bottom = std::max(r.y - p.y, 0.0f), top = std::max(p.y - (r.y + r.w), 0.0f);
        if (left >= Border || right >= Border || bottom >= Border || top >= Border) continue;
        best = std::min(best, left + right + bottom + top);
    }
    return best;
}

void HyperText::OnPointerDown(engine::PointerEvent& event) {
    glm::vec2 p = Local(event);
    if (_pointDown >= 0 && _focused) Show(_originalText);
    _pointDown = -1;
    _focused = false;
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _infoList.size(); ++i) {
        float d = Distance(_infoList[i], p);
        // Being strict, this keeps the earlier link on a tie and rejects the largest float that
        // stands for a miss.
        if (d < nearest) {
            nearest = d;
            _pointDown = int(i);
        }
    }
    if (_pointDown < 0) return;
    const auto& link = _infoList[size_t(_pointDown)];
    std::u32string original = engine::utf8::Decode(_originalText);
    // Cuts out the nine characters of the colour after "<color=": for a startIndex of 28, those
    // from 35 up to 44. The darker colour is just as long, so the positions of the links stay
    // right.
    size_t head = size_t(link.startIndex) + 7, tail = size_t(link.startIndex) + 16;
    if (tail > original.size()) return;
    _highlightText = engine::utf8::Encode(original.substr(0, head)) +
                     GetColorStr(TintColor(link.color, kDarken)) +
                     engine::utf8::Encode(original.substr(tail));
    SetFocus(true);
}

// Sliding off the pressed link lifts its highlight and sliding back restores it; the link itself
// stays chosen until the release. Scroll gets the drag in either case.
void HyperText::OnDrag(engine::PointerEvent& event) {
    if (_pointDown >= 0) {
        float d = Distance(_infoList[size_t(_pointDown)], Local(event));
        SetFocus(d < std::numeric_limits<float>::max());
    }
    if (Scroll) Scroll->OnDrag(event);
}

void HyperText::OnBeginDrag(engine::PointerEvent& event) {
    if (Scroll) Scroll->OnBeginDrag(event);
}

void HyperText::OnEndDrag(engine::PointerEvent& event) {
    if (Scroll) Scroll->OnEndDrag(event);
}

void HyperText::OnPointerUp(engine::PointerEvent&) {
    if (_pointDown >= 0 && _focused) {
        // A copy, since a handler may set a new text and so clear the list. The press is also
        // ended before the handler runs.
        HyperTextInfo link = _infoList[size_t(_pointDown)];
        Show(_originalText);
        _focused = false;
        _pointDown = -1;
        if (link.key == "url") {
            if (NotifyUrl) {
                NotifyUrl(link.value);
            } else {
                OpenWebLink(link.value);
            }
        } else if (link.key == "msg" && NotifyMsg) {
            NotifyMsg(link.value);
        }
    }
    _pointDown = -1;
    _focused = false;
}

DEFINE_COMPONENT(HyperText);

}  // namespace effects
