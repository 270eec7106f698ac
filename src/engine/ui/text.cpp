/*
 * Lays out a label and answers where its characters stand. Place is the centre: it compares the
 * current Shape with the one last placed and, on a change, refreshes the cached markup, layout and
 * line origins that the queries read. In the layout phase CheckChanges compares shape and look
 * with those of the mesh, and marks the vertices dirty if either differs. Layout coordinates run
 * down from the top while the rectangle's run up; Local converts from the first to the second.
 */
#include "engine/ui/text.h"

#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_cache.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFitSlack = 0.01f;  // design units a fitted text may exceed its box by (rounding)
constexpr float kSmallestSize = 1;

// Where an anchor puts the text: 0, 0.5 or 1 across and down the rectangle.
glm::vec2 AnchorFraction(TextAnchor anchor) {
    // Anchors are numbered row by row, three to a row: number 5 is column 2, row 1, so {1, 0.5}.
    int column = int(anchor) % 3, row = int(anchor) / 3;
    return {0.5f * float(column), 0.5f * float(row)};
}

const bool kTextKey = [] {
    RegisterTemplateKey("text", [](Object& object, const Json& value, LoadContext& context) {
        object.MakeRect();
        // An object that already has a label keeps it and only gets the new text.
        Text* label = object.Get<Text>();
        if (!label) label = &object.Add<Text>();
        FieldTraits<std::string>::Load(label->text, value, context);
        label->SetVerticesDirty();
    });
    return true;
}();

}  // namespace

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    SetVerticesDirty();
}

void Text::OnEnable() {
    layoutPhase_ = world().layoutPhase.Connect([this] { CheckChanges(); });
    atlasMoved_ = GlyphCache::Shared().moved.Connect([this] { SetVerticesDirty(); });
    SetVerticesDirty();
}

void Text::OnDisable() {
    layoutPhase_.Disconnect();
    atlasMoved_.Disconnect();
}

// Fields can be written directly, and the rectangle or the language can
// change under the label: compare with what the mesh was built from.
void Text::CheckChanges() {
    if (meshShape_ != CurrentShape() || meshLook_ != CurrentLook()) SetVerticesDirty();
}

Text::Shape Text::CurrentShape() const {
    Shape shape;
    shape.text = text;
    shape.rich = richText;
    shape.fontSize = std::max(fontSize, kSmallestSize);
    shape.bold = fontStyle == FontStyle::Bold;
    shape.lineSpacing = lineSpacing;
    shape.letterSpacing = letterSpacing;
    shape.alignment = alignment;
    shape.horizontal = horizontalOverflow;
    shape.vertical = verticalOverflow;
    shape.bestFit = bestFit;
    shape.minSize = std::max(minSize, kSmallestSize);
    shape.maxSize = std::max(maxSize, shape.minSize);
    if (RectTransform* r = rect()) shape.rect = r->rect();
    // A new font version counts as a change of shape, so the text is laid out again even if its
    // fields stay the same.
    shape.fonts = FontLibrary::Get().version();
    return shape;
}

// Colours, outline and shadow stand apart from Shape: a change here needs a new mesh but no new
// layout.
Text::Look Text::CurrentLook() const {
    return {color, outlineColor, shadowColor, outlineWidth, shadowOffset};
}

// Reads the cached markup, so Place must have parsed the current text first. Letter spacing grows
// with the size: at font size 20, laying out at 30 scales by 1.5 and turns a spacing of 2 into 3.
std::unique_ptr<TextLayout> Text::LayOut(float size, float wrapWidth) const {
    LayoutOptions options;
    options.fontSize = size;
    options.sizeScale = size / std::max(fontSize, kSmallestSize);
    options.bold = fontStyle == FontStyle::Bold;
    options.lineSpacing = lineSpacing;
    options.letterSpacing = letterSpacing * options.sizeScale;
    options.wrapWidth = wrapWidth;
    return std::make_unique<TextLayout>(placement_.markup, options);
}

// The largest whole size that fits; sizes between the limits are tried by halving.
float Text::BestFitSize(const glm::vec4& box, float wrapWidth) const {
    int low = int(std::ceil(std::max(minSize, kSmallestSize)));
    int high = std::max(low, int(std::floor(maxSize)));
    auto fits = [&](int size) {
        glm::vec2 extent = LayOut(float(size), wrapWidth)->size();
        return extent.x <= box.z + kFitSlack && extent.y <= box.w + kFitSlack;
    };
    if (fits(high)) return float(high);
    // From here high is known not to fit, and low is the answer if nothing larger fits, even when
    // low itself is too big. Between 10 and 40, 25 is tried first, then 17 or 32.
    while (high - low > 1) {
        int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return float(low);
}

// The const queries share this cache, so the reference returned describes the same placement only
// until a later call finds another shape.
const Text::Placement& Text::Place() const {
    Shape shape = CurrentShape();
    if (placedShape_ == shape) return placement_;
    Placement& p = placement_;
    // Parsing depends on the text and the rich flag alone, so a resized box keeps its markup.
    if (!placedShape_ || placedShape_->text != shape.text || placedShape_->rich != shape.rich)
        p.markup = ParseMarkup(shape.text, shape.rich);
    placedShape_ = shape;
    p.preferred.reset();

    const glm::vec4& box = shape.rect;
    float wrapWidth = horizontalOverflow == HorizontalOverflow::Wrap && box.z > 0 ? box.z : 0;
    // A box without width or height cannot be fitted to, so best fit then falls back to the font
    // size.
    float size = bestFit && box.z > 0 && box.w > 0 ? BestFitSize(box, wrapWidth) : shape.fontSize;
    p.layout = LayOut(size, wrapWidth);

    const auto& lines = p.layout->lines();
    p.lineCount = int(lines.size());
    if (verticalOverflow == VerticalOverflow::Truncate && box.w > 0) {
        // Lines that do not fit are cut, but the first one always shows.
        while (p.lineCount > 1 &&
               lines[size_t(p.lineCount) - 1].bottom - lines.front().top > box.w + kFitSlack)
            --p.lineCount;
    }
    float blockHeight = lines[size_t(p.lineCount) - 1].bottom - lines.front().top;
    glm::vec2 anchor = AnchorFraction(alignment);
    // Origins snap to whole pixels at the text density, where the glyphs were drawn.
    auto snap = [](float units) { return std::round(units * kTextPixelsPerUnit) / kTextPixelsPerUnit; };
    // In a box from y 0 with height 100, a block of 40 anchored in the middle starts at 100 - 60 *
    // 0.5 = 70. Adding the first line's top makes up for Local subtracting it again.
    float top = snap(box.y + box.w - (box.w - blockHeight) * anchor.y) + lines.front().top;
    p.lineOrigins.clear();
    for (int i = 0; i < p.lineCount; ++i) {
        float left = box.x + (box.z - lines[size_t(i)].width) * anchor.x;
        p.lineOrigins.push_back({snap(left), top});
    }
    return p;
}

glm::vec2 Text::Local(const Placement& placement, int line, glm::vec2 layoutPoint) const {
    glm::vec2 origin = placement.lineOrigins[size_t(line)];
    return {origin.x + layoutPoint.x, origin.y - layoutPoint.y};
}

Texture* Text::mainTexture() const { return &GlyphCache::Shared().texture(); }

float Text::preferredWidth() const {
    const Placement& p = Place();
    if (!p.preferred) {
        float size = bestFit ? std::max(maxSize, kSmallestSize) : std::max(fontSize, kSmallestSize);
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Place() has just set the shape
        float wrapWidth = horizontalOverflow == HorizontalOverflow::Wrap ? placedShape_->rect.z : 0;
        // The width is measured unwrapped and the height at the wrap width: how wide the text
        // would like to be, and how tall it gets in its present box.
        p.preferred = glm::vec2(LayOut(size, 0)->size().x, LayOut(size, wrapWidth)->size().y);
    }
    return p.preferred->x;
}

float Text::preferredHeight() const {
    // Called for its side effect: it brings the placement up to date and fills preferred.
    preferredWidth();
    return placement_.preferred->y;  // NOLINT(bugprone-unchecked-optional-access): set by preferredWidth
}

int Text::length() const { return Place().markup.sourceLength(); }

const Markup& Text::markup() const { return Place().markup; }

float Text::shownFontSize() const { return Place().layout->options().fontSize; }

int Text::shownLineCount() const { return Place().lineCount; }

std::optional<glm::vec4> Text::CharacterRect(int index) const {
    const Placement& p = Place();
    if (index < 0 || index >= p.markup.sourceLength() || !p.markup.shown[size_t(index)]) return std::nullopt;
    int byte = p.markup.byteOfSource[size_t(index)];
    int line = p.layout->LineOf(byte);
    // Lines cut by truncation have no origin, so Local could not place them.
    if (line >= p.lineCount) return std::nullopt;
    glm::vec4 box = p.layout->CharacterBox(byte);
    glm::vec2 topLeft = Local(p, line, {box.x, box.y});
    return glm::vec4{topLeft.x, topLeft.y - box.w, box.z, box.w};
}

std::vector<glm::vec4> Text::SpanRects(int begin, int end) const {
    std::vector<glm::vec4> rects;
    float lastTop = 0;
    for (int i = std::max(begin, 0); i < std::min(end, length()); ++i) {
        auto r = CharacterRect(i);
        if (!r) continue;
        // Neighbours with the same top edge merge into one rectangle; a different top, as on the
        // next line, starts another.
        float top = r->y + r->w;
        if (!rects.empty() && std::abs(top - lastTop) < kFitSlack) {
            glm::vec4& span = rects.back();
            float right = std::max(span.x + span.z, r->x + r->z);
            span.x = std::min(span.x, r->x);
            span.z = right - span.x;
        } else {
            rects.push_back(*r);
            lastTop = top;
        }
    }
    return rects;
}

template const FieldOps& OpsFor<TextAnchor>();
template const FieldOps& OpsFor<FontStyle>();
template const FieldOps& OpsFor<HorizontalOverflow>();
template const FieldOps& OpsFor<VerticalOverflow>();

DEFINE_COMPONENT(Text);

}  // namespace engine
