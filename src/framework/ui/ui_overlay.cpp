#include "framework/ui/ui_overlay.h"

#include "engine/input/raycast.h"
#include "engine/render/render_texture.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/label_text.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_assets.h"
#include "framework/ui/ui_hooks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace framework::ui {

UIOverlay& UIOverlay::Instance() {
    static UIOverlay overlay;
    return overlay;
}

void UIOverlay::SetTopCanvas(engine::Canvas* canvas) {
    topCanvas_.Reset(canvas);
    if (!canvas) return;
    engine::Object* child = canvas->object().Find("ImageTips");
    if (child && UiHooks::addImageTips) imageTips_.Reset(UiHooks::addImageTips(*child));
}

engine::Tooltip* UIOverlay::SimpleTips() {
    if (simpleTips_) return simpleTips_.get();
    // One load at a time: reads while it is pending do not make more tooltips.
    if (loading_) return nullptr;
    loading_ = true;
    UiAssets::LoadTemplate(kBundle, kName, [this](TemplatePtr source) {
        loading_ = false;
        if (!source || simpleTips_) return;
        engine::Object* parent = topCanvas_ ? &topCanvas_->object() : nullptr;
        engine::Object* made = nullptr;
        engine::World::Guard("the text tip",
                             [&] { made = &engine::World::Current().Instantiate(*source, parent); });
        if (!made) return;
        if (parent) made->SetParent(parent, false);
        auto* tips = made->Get<engine::Tooltip>();
        if (!tips) tips = &made->Add<engine::Tooltip>();
        SetSimpleTips(tips);
    });
    return nullptr;
}

void UIOverlay::SetSimpleTips(engine::Tooltip* tips) {
    simpleTips_.Reset(tips);
    loading_ = false;
    widest_ = tips && tips->rect() ? tips->rect()->size() : glm::vec2(0);
}

float UIOverlay::RowOf(int anchor) {
    if (anchor >= 0 && anchor <= 2) return 0.775f;
    if (anchor >= 6 && anchor <= 8) return 0.275f;
    return 0.5f;
}

namespace {

constexpr std::string_view kTailDown = "tail_down", kTailUp = "tail_up", kTailRight = "tail_right",
                           kTailLeft = "tail_left";
// How far a tail's point reaches past the tip's rectangle, above, below and
// to either side (the body's shade makes its lower edge deeper), and a gap to
// the target.
constexpr float kReachAbove = 16, kReachBelow = 22, kReachRight = 20, kReachLeft = 22, kGap = 4;
// The tail keeps this far from the body's rounded ends, along its long and its short edges.
constexpr float kTailFromEnd = 40, kTailFromSideEnd = 30;
// The band along the screen's top that holds the money or the level's goals:
// a tip that would reach into it hangs below its target instead.
constexpr float kTopBand = 100;
// The notice's distance from the screen's lower edge, in the tip's units.
constexpr float kNoticeMargin = 6;
// How far apart, in pixels, the places are that a tip tries as it slides.
constexpr float kSlideStep = 6;
// How much further from its target than its tail reaches a tip may stand, and in what steps, in the tip's
// units.
constexpr float kFurthestAway = 32, kAwayStep = 8;
// A tip sized to its words leaves this much room beside them, besides the
// label's margins, and is never narrower than leaves a tail room between its
// rounded ends.
constexpr float kBesideWords = 40, kNarrowest = 2 * kTailFromEnd + 120;
// Words that wrap are set this much smaller than a tip's one line; and as
// lines break at words, each wants a little more than its share of the text.
constexpr float kWrappedSize = 0.75f, kWrapSlack = 1.12f;

}  // namespace

std::optional<PixelBox> ScreenBoxOf(const engine::Object& target) {
    const engine::RectTransform* box = target.rect();
    const auto* canvas = target.GetInParent<engine::Canvas>();
    if (!box || !canvas) return std::nullopt;
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : box->WorldCorners()) {
        glm::vec2 pixel = canvas->WorldToScreen(glm::vec2(corner));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return PixelBox{low, high};
}

namespace {

// Screen pixels per unit of the tip's parent.
float PixelsPerUnit(const engine::Object& parent) {
    float units =
        glm::length(engine::ScreenToLocal(parent, {0, 100}) - engine::ScreenToLocal(parent, {0, 0}));
    return units > 0 ? 100 / units : 1;
}

float Overlap(const PixelBox& a, const PixelBox& b) {
    glm::vec2 span = glm::min(a.high, b.high) - glm::max(a.low, b.low);
    return span.x > 0 && span.y > 0 ? span.x * span.y : 0;
}

// What a tip standing on `box` hides of what is to be kept in sight: what
// must be seen counts far above the rest.
float Hidden(const PixelBox& box, const InSight& seen) {
    float hidden = 0;
    for (const PixelBox& each : seen.must) hidden += 1000 * Overlap(box, each);
    for (const PixelBox& each : seen.rather) hidden += Overlap(box, each);
    return hidden;
}

// The sides of a target a tip may stand on, each with its tail.
enum class Side { Above, Below, Right, Left };

struct Spot {
    PixelBox box;  // the tip's, on the screen
    Side side = Side::Above;
    float hidden = 0;
};

// Where on `side` of `target` a tip of `size` pixels stands, whole on the
// screen and under the top band: just clear of the target by its tail's
// reach, and along the side as far as the tail still reaches the target's
// middle, the first place from that middle out that hides nothing of `seen`,
// else the one that hides the least. None where it does not fit.
std::optional<Spot> BestOnSide(Side side, const PixelBox& target, glm::vec2 size, float perUnit,
                               const InSight& seen, float away) {
    const glm::vec2 screen(engine::ScreenSize());
    const glm::vec2 middle = (target.low + target.high) / 2.0f;
    const bool upright = side == Side::Above || side == Side::Below;
    const int along = upright ? 0 : 1, across = 1 - along;
    const float top = kTopBand * perUnit;
    glm::vec2 centre(0);
    switch (side) {
        case Side::Above: centre.y = target.low.y - (kReachAbove + kGap + away) * perUnit - size.y / 2; break;
        case Side::Below:
            centre.y = target.high.y + (kReachBelow + kGap + away) * perUnit + size.y / 2;
            break;
        case Side::Right:
            centre.x = target.high.x + (kReachRight + kGap + away) * perUnit + size.x / 2;
            break;
        case Side::Left: centre.x = target.low.x - (kReachLeft + kGap + away) * perUnit - size.x / 2; break;
    }
    const float acrossLow = across == 1 ? top : 0;
    if (centre[across] - size[across] / 2 < acrossLow - 0.5f ||
        centre[across] + size[across] / 2 > screen[across] + 0.5f)
        return std::nullopt;
    const float lowest = (along == 1 ? top : 0) + size[along] / 2, highest = screen[along] - size[along] / 2;
    if (lowest > highest) return std::nullopt;
    const float room = std::max(
        (upright ? size.x / 2 - kTailFromEnd * perUnit : size.y / 2 - kTailFromSideEnd * perUnit), 0.0f);
    const float wanted = std::clamp(middle[along], lowest, highest);
    const float from = std::clamp(middle[along] - room, lowest, wanted);
    const float to = std::clamp(middle[along] + room, wanted, highest);
    std::optional<Spot> best;
    // From the wanted place out, one way and then the other.
    for (float offset = 0; wanted - offset >= from || wanted + offset <= to; offset += kSlideStep) {
        for (float at : {wanted + offset, wanted - offset}) {
            if (at < from || at > to) continue;
            centre[along] = at;
            Spot spot{{centre - size / 2.0f, centre + size / 2.0f}, side, 0};
            spot.hidden = Hidden(spot.box, seen);
            if (!best || spot.hidden < best->hidden) best = spot;
            if (spot.hidden <= 0) return best;
        }
    }
    return best;
}

}  // namespace

void UIOverlay::FitToWords(std::string_view text) {
    engine::Tooltip* tips = simpleTips_.get();
    engine::RectTransform* body = tips ? tips->rect() : nullptr;
    auto* label = tips ? dynamic_cast<engine::Text*>(tips->label.get()) : nullptr;
    if (!body || !label || !label->rect()) return;
    engine::SetLabelText(*label, text);
    const glm::vec2 margins = body->size() - label->rect()->size();
    const float widest = std::max(widest_.x, kNarrowest), room = widest - margins.x - kBesideWords;
    const float words = label->preferredWidth();
    if (words <= room || room <= 0) {
        body->SetSize({std::clamp(words + margins.x + kBesideWords, kNarrowest, widest), widest_.y});
        return;
    }
    // Too long for one line: as few lines as hold it at a slightly smaller
    // size, about equally long, on a body just tall enough for them, rather
    // than the widest board of shrunken words.
    const auto overflow = label->horizontalOverflow;
    label->horizontalOverflow = engine::HorizontalOverflow::Overflow;
    const float line = label->preferredHeight() * kWrappedSize;
    label->horizontalOverflow = overflow;
    const float lines = std::ceil(words * kWrappedSize / room);
    body->SetSize({std::min(words * kWrappedSize / lines * kWrapSlack + margins.x + kBesideWords, widest),
                   std::max(widest_.y, lines * line + margins.y)});
}

void UIOverlay::ShowCommonTips(std::string_view text, int anchor, float duration) {
    FitToWords(text);
    // Placed in screen pixels: the stages draw their canvases straight to the
    // screen, most of them with no camera at all.
    glm::ivec2 pixels = engine::ScreenSize();
    // Rows count from the bottom; the tooltip takes pixels from the top.
    float fromBottom = RowOf(anchor) * float(pixels.y);
    // NOLINTNEXTLINE(bugprone-integer-division): the tooltip centres on a whole pixel
    glm::vec2 point{float(pixels.x / 2), float(pixels.y) - fromBottom};
    int code = anchor >= 0 && anchor <= 8 ? anchor : int(engine::Alignment::MiddleCenter);
    engine::Tooltip* tips = simpleTips_.get();
    engine::Object* parent = tips ? tips->object().parent() : nullptr;
    InSight seen = ToKeepInSight();
    seen.rather.clear();  // a tip in a row stands in no one's way but the customers'
    if (parent && tips->rect() && !seen.must.empty()) {
        // Up or down, the nearest place that covers none of what must be seen, under the top band.
        float perUnit = PixelsPerUnit(*parent);
        glm::vec2 size = tips->rect()->size() * perUnit;
        float top = point.y - size.y * engine::AlignmentFraction(engine::Alignment(code), 1);
        for (float offset = 0; offset < float(pixels.y); offset += kSlideStep) {
            bool found = false;
            for (float move : {offset, -offset}) {
                PixelBox box{{point.x - size.x / 2, top + move}, {point.x + size.x / 2, top + move + size.y}};
                if (box.low.y < kTopBand * perUnit || box.high.y > float(pixels.y)) continue;
                if (Hidden(box, seen) <= 0) {
                    point.y += move;
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
    }
    ShowAt(text, point, engine::Alignment(code), duration);
}

void UIOverlay::ShowTipOver(std::string_view text, const engine::Object& place) {
    FitToWords(text);
    const engine::RectTransform* box = place.rect();
    const auto* canvas = place.GetInParent<engine::Canvas>();
    if (!box || !canvas) {
        ShowTip(text);
        return;
    }
    glm::vec4 r = box->rect();
    glm::vec3 centre = box->TransformPoint(glm::vec3(r.x + r.z / 2, r.y + r.w / 2, 0));
    ShowAt(text, canvas->WorldToScreen(glm::vec2(centre)), engine::Alignment::MiddleCenter, kTipSeconds);
}

void UIOverlay::ShowTipAt(std::string_view text, const engine::Object& target, const InSight& also) {
    FitToWords(text);
    auto box = ScreenBoxOf(target);
    engine::Tooltip* tips = simpleTips_.get();
    engine::Object* parent = tips ? tips->object().parent() : nullptr;
    if (!box || !parent || !tips->rect()) {
        ShowTip(text);
        return;
    }
    float perUnit = PixelsPerUnit(*parent);
    glm::vec2 size = tips->rect()->size() * perUnit;
    InSight seen = ToKeepInSight();
    seen.must.push_back(*box);
    seen.must.insert(seen.must.end(), also.must.begin(), also.must.end());
    seen.rather.insert(seen.rather.end(), also.rather.begin(), also.rather.end());
    // Over what lies low on the screen, under what lies high, where a tip
    // above would cover a title or a close button.
    float screenHeight = float(engine::ScreenSize().y);
    bool high = (box->low.y + box->high.y) / 2 < screenHeight / 3;
    Side first = high ? Side::Below : Side::Above, last = high ? Side::Above : Side::Below;
    std::optional<Spot> best;
    // Close to the target on each side first; where that hides what is to be
    // kept in sight, a little further off, the tail still pointing at it.
    for (float away = 0; away <= kFurthestAway && !(best && best->hidden <= 0); away += kAwayStep) {
        for (Side side : {first, last, Side::Right, Side::Left}) {
            auto spot = BestOnSide(side, *box, size, perUnit, seen, away);
            if (spot && (!best || spot->hidden < best->hidden)) best = spot;
            if (best && best->hidden <= 0) break;
        }
    }
    if (!best) {
        // Nowhere whole on the screen: under the target, and the tooltip slides it on.
        glm::vec2 centre{(box->low.x + box->high.x) / 2,
                         box->high.y + (kReachBelow + kGap) * perUnit + size.y / 2};
        best = Spot{{centre - size / 2.0f, centre + size / 2.0f}, Side::Below, 0};
    }
    if (!ShowAt(text, (best->box.low + best->box.high) / 2.0f, engine::Alignment::MiddleCenter, kTipSeconds))
        return;
    // The tip may have slid to stay on the screen: its tail points at the
    // target's middle from the edge facing it, as far along as it may go.
    glm::vec2 aim = engine::ScreenToLocal(*parent, (box->low + box->high) / 2.0f);
    glm::vec3 at = tips->transform().localPosition();
    bool upright = best->side == Side::Above || best->side == Side::Below;
    float reach = std::max(
        upright ? tips->rect()->size().x / 2 - kTailFromEnd : tips->rect()->size().y / 2 - kTailFromSideEnd,
        0.0f);
    std::string_view tail = best->side == Side::Above   ? kTailDown
                            : best->side == Side::Below ? kTailUp
                            : best->side == Side::Right ? kTailLeft
                                                        : kTailRight;
    ShowTail(tail, std::clamp(upright ? aim.x - at.x : aim.y - at.y, -reach, reach));
}

void UIOverlay::ShowNotice(std::string_view text, float seconds) {
    FitToWords(text);
    engine::Object* parent = simpleTips_ ? simpleTips_->object().parent() : nullptr;
    float margin = parent ? kNoticeMargin * PixelsPerUnit(*parent) : kNoticeMargin;
    glm::ivec2 pixels = engine::ScreenSize();
    // NOLINTNEXTLINE(bugprone-integer-division): the tooltip centres on a whole pixel
    ShowAt(text, {float(pixels.x / 2), float(pixels.y) - margin}, engine::Alignment::LowerCenter, seconds);
}

bool UIOverlay::ShowAt(std::string_view text, glm::vec2 point, engine::Alignment anchor, float duration) {
    if (text.empty()) {
        engine::log::Error("UIOverlay: asked to show an empty tip");
        return false;
    }
    engine::Tooltip* tips = simpleTips_.get();
    if (!tips) {
        engine::log::Warning("UIOverlay: tip not loaded yet, \"{}\" is not shown", text);
        SimpleTips();
        return false;
    }
    tips->object().SetAsLastSibling();
    tips->Show(text, point, anchor, duration);
    ShowTail({}, 0);
    return true;
}

void UIOverlay::ShowTail(std::string_view name, float along) {
    if (!simpleTips_) return;
    for (std::string_view each : {kTailDown, kTailUp, kTailRight, kTailLeft}) {
        engine::Object* tail = simpleTips_->object().Find(each);
        if (!tail) continue;
        tail->SetActive(each == name);
        if (each != name || !tail->rect()) continue;
        glm::vec2 at = tail->rect()->anchoredPosition();
        if (each == kTailDown || each == kTailUp)
            at.x = along;
        else
            at.y = along;
        tail->rect()->SetAnchoredPosition(at);
    }
}

void UIOverlay::HideCommonTips() {
    if (simpleTips_) simpleTips_->Hide();
}

void UIOverlay::KeepInSight(const void* owner, std::function<InSight()> source) {
    inSightOwner_ = owner;
    inSight_ = std::move(source);
}

void UIOverlay::StopKeepingInSight(const void* owner) {
    if (owner != inSightOwner_) return;
    inSightOwner_ = nullptr;
    inSight_ = nullptr;
}

InSight UIOverlay::ToKeepInSight() const { return inSight_ ? inSight_() : InSight{}; }

}  // namespace framework::ui
